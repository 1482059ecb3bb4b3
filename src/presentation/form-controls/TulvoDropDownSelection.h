#pragma once

#include "presentation/form-controls/EditModeParams.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/startup/TrText.h"
#include "presentation/startup/TulvoWidget.h"

#include <QVariant>
#include <functional>
#include <optional>

class SelectionListOverlay;

// A list picker whose text cannot be typed: a form field with the drop-down
// arrow; while the field has the keyboard focus, a list of every entry but
// the selected one shows under it.
//
//   auto *type = new TulvoDropDownSelection({.items = {"Type A", "Type B"},
//                                            .value = step.deviationType,
//                                            .onSelected = [&](const QVariant &entry) {
//                                                step.deviationType = entry.toString(); },
//                                            .labelText = "iq.LBLDeviationType",
//                                            .isMandatory = true,
//                                            .width = 300, .listHeight = 160});
//
// Entries may be of any kind: each is shown by its text form
// (QVariant::toString; register a converter to QString for own types), and
// onSelected receives the entry itself. Items are taken when the control is
// created; to offer another list, create the control anew.
// Fixed entries given as `options` (in place of items) are offered in the
// current language, also after a language change, and a value that is an
// option's text in any shipped language shows as that option (its text in
// the current language, left out of the list); the value itself is left as
// it is.
// Opening and closing: focus in opens the list, focus out closes it, a press
// outside the list (on the transparent layer over the window) or Escape
// removes the focus and closes it. Pressing an entry (mouse press, or
// Up/Down then Enter in the field) removes the focus, shows the entry's text
// in the field and reports the entry. A read-only drop-down does not take the
// focus and so never opens, unless it is being edited through its edit icon.
// The signal selected(entry) accompanies onSelected.
class TulvoDropDownSelection : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        QVariantList items;
        QList<ChoiceOption> options;         // fixed entries: items are their texts
        QString value;                       // text of the selected entry
        std::function<void(const QVariant &entry)> onSelected;
        FieldValidator validator;
        TrText labelText;
        bool isMandatory = false;
        int width = 300;                     // width of the control and of the field
        std::optional<int> height;           // height of the control; also where the list starts
        int listHeight = 150;
        bool isReadOnly = false;
        std::optional<QColor> backgroundColor;
        EditModeParams edit;
    };

    explicit TulvoDropDownSelection(Params params, QWidget *parent = nullptr);
    ~TulvoDropDownSelection() override;

    // New value from the parent: taken as the selected text, shown in the
    // field once the current event has been handled.
    void setValue(const QString &value);
    void setReadOnly(bool isReadOnly);
    void setEditModeParams(EditModeParams edit);

    const QString &selectedText() const { return _selectedText; }
    const QVariantList &allItems() const { return _allItems; }
    bool isListOpen() const;
    TulvoFormTextBox *textBox() const { return _box; }
    SelectionListOverlay *overlay() const { return _overlay; }

signals:
    void selected(const QVariant &entry);

protected:
    void retranslate() override;

private:
    void _createOverlayLayout();
    void _removeOverlayLayout();
    void pick(int entry);
    QStringList texts() const;
    QString shownText(const QString &value) const;

    Params _params;
    QVariantList _allItems;
    QString _selectedText;
    TulvoFormTextBox *_box = nullptr;
    SelectionListOverlay *_overlay = nullptr;
};

#pragma once

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/startup/TrText.h"
#include "presentation/startup/TulvoWidget.h"

#include <QVariant>
#include <functional>
#include <optional>

class SelectionListOverlay;

// A type-ahead field: while it has the keyboard focus, a list under it shows
// the entries whose text contains the typed text (case-insensitive), or
// "No records found" when none does.
//
//   auto *maker = new TulvoSelectionBox({.items = manufacturerNames,
//                                        .onSelected = [&](const std::optional<QVariant> &entry) {
//                                            if (entry) loadTypes(entry->toString()); },
//                                        .onSaved = [&](const QString &text) { form.manufacturer = text; },
//                                        .labelText = "LogBook.LBLEquipmentmanufacturername",
//                                        .hintText = "LogBook.LBLEnterEquipmentmanufacturername",
//                                        .width = 400});
//
// Entries may be of any kind, shown by their text form (QVariant::toString);
// onSelected receives the entry itself, or nothing when the field is emptied.
// Items are taken when the control is created; to offer another list, create
// the control anew. The label always carries the red star.
// Opening and closing: focus in opens the list, focus out closes it; every
// typed change closes it, filters, and opens it again; Escape closes it (the
// focus and the text stay). The list covers the fields below: a press on it
// beside its entries closes it and reaches the field beneath, which takes the
// focus (SelectionListOverlay). Pressing an entry
// (mouse press, or Up/Down then Enter in the field) removes the focus,
// puts the entry's text into the field and reports the entry; the chosen
// entry is then left out of the list. Enter without a current entry, and the
// form's save, hand the text to onSaved.
// The signal selected(entry) accompanies onSelected.
class TulvoSelectionBox : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        QVariantList items;
        std::function<void(const std::optional<QVariant> &entry)> onSelected;
        TextCallback onSaved;               // the form's save, and the Enter key
        FieldValidator validator;
        TrText labelText;
        TextStyleFn labelStyle = labelTextStyle;
        TrText hintText;
        TextStyleFn inputTextStyle = ::inputTextStyle;
        int width = 300;
    };

    explicit TulvoSelectionBox(Params params, QWidget *parent = nullptr);
    ~TulvoSelectionBox() override;

    QString text() const;
    const QString &selectedText() const { return _selectedText; }
    const QVariantList &allItems() const { return _allItems; }
    const QVariantList &filteredItems() const { return _filteredItems; }
    bool isListOpen() const;
    TulvoFormTextBox *textBox() const { return _box; }
    SelectionListOverlay *overlay() const { return _overlay; }

signals:
    void selected(const std::optional<QVariant> &entry);

private:
    void _createOverlayLayout();
    void _removeOverlayLayout();
    void filter(const QString &typed);
    void pick(int entry);
    void report(const std::optional<QVariant> &entry);

    Params _params;
    QVariantList _allItems;
    QVariantList _filteredItems;
    QString _selectedText;
    TulvoFormTextBox *_box = nullptr;
    SelectionListOverlay *_overlay = nullptr;
};

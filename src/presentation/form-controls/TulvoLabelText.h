#pragma once

#include "presentation/form-controls/EditModeParams.h"
#include "presentation/startup/TrLabel.h"

class TulvoIconButton;
class QBoxLayout;
class QLabel;

// The label above a form field: the text, a red star when mandatory, and the
// edit-mode icons (edit / save / history) with which a completed
// qualification is changed field by field.
class TulvoLabelText : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        bool isMandatory = false;
        TrText labelText;
        TextStyleFn labelStyle = labelTextStyle;
        EditModeParams edit;
    };

    explicit TulvoLabelText(Params params, QWidget *parent = nullptr);

    // A form field's label is at least this high, its text in the middle:
    // the labels of fields side by side (text boxes, option groups) line up.
    static constexpr int fieldLabelHeight = 28;

    // New parameters from the parent: a changed isEditMode ends editing.
    void setEditModeParams(EditModeParams edit);
    const EditModeParams &editModeParams() const { return _params.edit; }
    void setLabelText(TrText text);

    bool isEditing() const { return _isEditing; }

    // The edit-mode icons (made when first asked for or shown).
    TulvoIconButton *editIcon() const;
    TulvoIconButton *saveIcon() const;
    TulvoIconButton *historyIcon() const;
    QLabel *textLabel() const { return _label; }

signals:
    void editingChanged(bool isEditing);

protected:
    // The grid label lays the same parts out in one row without wrapping.
    TulvoLabelText(Params params, bool wraps, QWidget *parent);
    void retranslate() override;
    void restyle() override;

private:
    void build(bool wraps);
    void ensureIcons();
    void updateIcons();
    void onEditTapped();
    void onSaveTapped();

    Params _params;
    bool _isEditing = false;
    TrLabel *_label = nullptr;
    QBoxLayout *_row = nullptr;
    TulvoIconButton *_editIcon = nullptr;
    TulvoIconButton *_saveIcon = nullptr;
    TulvoIconButton *_historyIcon = nullptr;
};

// The label above a grid or a group of inputs: the same text, star and
// edit-mode icons in one row.
class TulvoGridLabelText : public TulvoLabelText {
    Q_OBJECT
public:
    explicit TulvoGridLabelText(Params params, QWidget *parent = nullptr) : TulvoLabelText(std::move(params), false, parent) {}
};

#pragma once

#include "domain/model/dq/AccessoriesStep.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepRowEditor.h"

// The accessories of the DQ (the balance of step 2, the decision of step 5):
// the four built-in accessories (printer, second display, hand or foot
// switch, density set) lead the list, carry the grid's check box, cannot be
// deleted, keep their name and need a type once edited. A row the user adds
// needs a name only. An accessory saved in its dialog counts as chosen.
//
// The dialog holds the name and the type side by side; Clear empties the
// type, and for a new row the name as well.
class AccessoryRowEditor : public RowEditorOf<AccessoriesStep> {
public:
    // The built-in accessories are rows 0 to 3 (the rows the user adds follow them).
    static constexpr int defaultRows = 4;

    // The built-in accessories, named in the current language, unselected and without type.
    static std::vector<AccessoriesStep> defaultAccessories();
    // Row i is one of the built-in accessories.
    static bool isDefaultRow(int row) { return row >= 0 && row < defaultRows; }

    using RowEditorOf::RowEditorOf;

    bool isDeletable(int row) const override;
    void buildFields(QWidget *content, const Dialog &dialog) override;
    void clearFields(const Dialog &dialog) override;

    TulvoFormTextBox *nameField() const { return _name; }
    TulvoFormTextBox *typeField() const { return _type; }

protected:
    void writeFields(AccessoriesStep &row, const Dialog &dialog) override;
    void forgetFields() override;

private:
    QPointer<TulvoFormTextBox> _name;
    QPointer<TulvoFormTextBox> _type;
};

// The accessories list of a DQ step over the step's rows: its texts, its two
// columns and the accessory editor. A dialog opened from a row closes with
// Escape, as Cancel.
StepEntryList::Params accessoryListParams(std::vector<AccessoriesStep> &rows, bool isReadOnly);

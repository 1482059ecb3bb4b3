#pragma once

#include "domain/model/oq/OperationQualificationStep1.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepRowEditor.h"

// The special functions of the OQ's test of basic functions: per row the
// function's name, its description and whether it is in good working
// condition (Yes, No or N/A). Every row is one the user added. Clear empties
// all three; the condition reaches the row only with Done, like the texts.
class SpecialFunctionRowEditor : public RowEditorOf<SpecialFunctions> {
public:
    using RowEditorOf::RowEditorOf;

    // Every row but a predefined one.
    bool isDeletable(int row) const override;
    void buildFields(QWidget *content, const Dialog &dialog) override;
    bool check(QWidget *content, const Dialog &dialog) override;
    void clearFields(const Dialog &dialog) override;

    TulvoFormTextBox *nameField() const { return _name; }
    TulvoFormTextBox *descriptionField() const { return _description; }
    TulvoRadioButton *conditionField() const { return _condition; }
    // The condition as the user picks it in the open dialog.
    void choose(const QString &condition);

protected:
    SpecialFunctions newRow() const override;
    void writeFields(SpecialFunctions &row, const Dialog &dialog) override;
    void forgetFields() override;

private:
    QPointer<TulvoFormTextBox> _name;
    QPointer<TulvoFormTextBox> _description;
    QPointer<TulvoRadioButton> _condition;
    QString _chosen;
};

// The special-functions list of OQ step 1 over the step's rows.
StepEntryList::Params specialFunctionListParams(std::vector<SpecialFunctions> &rows, bool isReadOnly, StepView *view);

#pragma once

#include "domain/model/iq/InstallationQualificationStep6.h"
#include "presentation/screens/common/StepForm.h"

#include <vector>

class StepEntryList;
class TulvoFormTextBox;
class WorkInstructionRowEditor;

// IQ step 6: the work instructions that exist for the instrument, each with
// its PDF document, and free remarks. Nothing is required: the step may be
// completed with no instruction and no remarks.
class IQWorkInstructionStep6Widget : public StepForm {
    Q_OBJECT
public:
    explicit IQWorkInstructionStep6Widget(StepView *view);

    Json body(const StepBodyValues &values) override;
    // Save and next checks nothing.
    bool checkBeforeSave() override { return true; }

    const std::vector<WorkInstructions> &instructions() const { return _instructions; }
    StepEntryList *instructionList() const { return _list; }
    WorkInstructionRowEditor *rowEditor() const;
    TulvoFormTextBox *remarksField() const { return _remarks; }

    // A document name as a read-only step shows it: the part before its first
    // ".pdf", the translated "LBLNA" when there is none.
    static QString shownDocumentName(const QString &documentName);

private:
    // The rows the form saves, and in a read-only step the rows as shown
    // (document names shortened, never saved).
    std::vector<WorkInstructions> _instructions;
    std::vector<WorkInstructions> _shownInstructions;
    StepEntryList *_list = nullptr;
    TulvoFormTextBox *_remarks = nullptr;
};

#pragma once

#include "domain/model/oq/OperationQualificationStep5.h"
#include "presentation/screens/common/StepForm.h"

class StepEntryList;
class TulvoFormTextBox;

// OQ step 5: the error messages. The provoked situations with the message
// the balance must show and whether it works (overload and underload
// predefined) and remarks. Nothing is required.
class OQErrorMessageStep5Widget : public StepForm {
    Q_OBJECT
public:
    explicit OQErrorMessageStep5Widget(StepView *view);

    Json body(const StepBodyValues &values) override;

    // The two predefined situations, described in the current language.
    static std::vector<ErrorMessages> defaultMessages();

    StepEntryList *messages() const { return _messages; }
    TulvoFormTextBox *remarks() const { return _remarks; }
    const std::vector<ErrorMessages> &rows() const { return _rows; }

private:
    std::vector<ErrorMessages> _rows;
    StepEntryList *_messages = nullptr;
    TulvoFormTextBox *_remarks = nullptr;
};

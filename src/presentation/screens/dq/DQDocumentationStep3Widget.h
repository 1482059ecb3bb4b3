#pragma once

#include "presentation/screens/common/ChoiceListStepForm.h"

// DQ step 3: the documentation the balance comes with. At least one of five
// fixed documents is required; further documents are typed in.
class DQDocumentationStep3Widget : public ChoiceListStepForm {
    Q_OBJECT
public:
    explicit DQDocumentationStep3Widget(StepView *view);

    Json body(const StepBodyValues &values) override;

    static ChoiceListSpec spec();
};

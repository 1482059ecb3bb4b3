#pragma once

#include "presentation/screens/common/ChoiceListSection.h"
#include "presentation/screens/common/StepForm.h"

// DQ step 3: the documentation the balance comes with. At least one of five
// fixed documents is required; further documents are typed in.
class DQDocumentationStep3Widget : public StepForm {
    Q_OBJECT
public:
    explicit DQDocumentationStep3Widget(StepView *view);

    Json body(const StepBodyValues &values) override;
    bool checkBeforeSave() override;

    ChoiceListSection *choiceList() const { return _choiceList; }

    static ChoiceListSpec spec();

private:
    ChoiceListSection *_choiceList = nullptr;
};

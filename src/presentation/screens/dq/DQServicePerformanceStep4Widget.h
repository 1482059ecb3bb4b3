#pragma once

#include "presentation/screens/common/ChoiceListSection.h"
#include "presentation/screens/common/StepForm.h"

// DQ step 4: the services the supplier is to perform. Any of ten fixed
// services and further services typed in; nothing is required.
class DQServicePerformanceStep4Widget : public StepForm {
    Q_OBJECT
public:
    explicit DQServicePerformanceStep4Widget(StepView *view);

    Json body(const StepBodyValues &values) override;
    bool checkBeforeSave() override;

    ChoiceListSection *choiceList() const { return _choiceList; }

    static ChoiceListSpec spec();

private:
    ChoiceListSection *_choiceList = nullptr;
};

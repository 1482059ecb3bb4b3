#pragma once

#include "presentation/screens/common/ChoiceListStepForm.h"

// DQ step 4: the services the supplier is to perform. Any of ten fixed
// services and further services typed in; nothing is required.
class DQServicePerformanceStep4Widget : public ChoiceListStepForm {
    Q_OBJECT
public:
    explicit DQServicePerformanceStep4Widget(StepView *view);

    Json body(const StepBodyValues &values) override;

    static ChoiceListSpec spec();
};

#pragma once

#include "presentation/screens/common/DeviationsStepForm.h"

// IQ step 8: the deviations found during the installation, each numbered,
// described, referenced to a page and signed, and the step's remarks.
class IQDeviationsStep8Widget : public DeviationsStepForm {
    Q_OBJECT
public:
    explicit IQDeviationsStep8Widget(StepView *view);
};

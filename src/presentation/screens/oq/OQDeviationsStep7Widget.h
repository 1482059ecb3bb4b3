#pragma once

#include "presentation/screens/common/DeviationsStepForm.h"

// OQ step 7: the deviations found during the operational qualification, each
// numbered, described, referenced to a paragraph and signed, and the step's
// remarks. Step 8 assesses them.
class OQDeviationsStep7Widget : public DeviationsStepForm {
    Q_OBJECT
public:
    explicit OQDeviationsStep7Widget(StepView *view);
};

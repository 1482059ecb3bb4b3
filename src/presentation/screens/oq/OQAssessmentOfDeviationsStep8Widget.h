#pragma once

#include "presentation/screens/common/DeviationAssessmentStepForm.h"

// OQ step 8: the assessment of step 7's deviations.
class OQAssessmentOfDeviationsStep8Widget : public DeviationAssessmentStepForm {
    Q_OBJECT
public:
    explicit OQAssessmentOfDeviationsStep8Widget(StepView *view) : DeviationAssessmentStepForm(view) {}
};

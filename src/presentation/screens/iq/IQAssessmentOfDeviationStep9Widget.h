#pragma once

#include "presentation/screens/common/DeviationAssessmentStepForm.h"

// IQ step 9: the assessment of step 8's deviations.
class IQAssessmentOfDeviationStep9Widget : public DeviationAssessmentStepForm {
    Q_OBJECT
public:
    explicit IQAssessmentOfDeviationStep9Widget(StepView *view) : DeviationAssessmentStepForm(view) {}
};

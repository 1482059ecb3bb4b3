#pragma once

// The design qualification as the step-screen frame sees it: the core's
// description of QualificationType::DQ (qualificationSpec: its keys and
// services) with its step routes and stepper, and the description of each
// DQ step.

#include "presentation/screens/common/AcceptanceStepForm.h"
#include "presentation/screens/common/StepDescription.h"

const QualificationSteps &dqSteps();

// The descriptions of the DQ steps.
const StepDescription &dqDescriptionStep1();
const StepDescription &dqBalanceWeighingSystemStep2();
const StepDescription &dqDocumentationStep3();
const StepDescription &dqServicePerformanceStep4();
const StepDescription &dqDecisionForBalanceStep5();
const StepDescription &dqAcceptanceStep6();
// DQ step 6 as the shared acceptance step sees it.
const AcceptanceStep &dqAcceptance();

#pragma once

// The performance qualification as the step-screen frame sees it: the core's
// description of QualificationType::PQ (qualificationSpec: its keys and
// services) with its step routes and stepper, and the description of each
// PQ step.

#include "presentation/screens/common/AcceptanceStepForm.h"
#include "presentation/screens/common/StepDescription.h"

const QualificationSteps &pqSteps();

// The descriptions of the PQ steps.
const StepDescription &pqBasicFunctionsStep1();
const StepDescription &pqAcceptanceStep2();
// PQ step 2 as the shared acceptance step sees it.
const AcceptanceStep &pqAcceptance();

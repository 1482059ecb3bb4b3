#pragma once

// The routine checks by the user as the step-screen frame sees them: type
// 1005, their keys, their services online (RCRepo) and offline (RCData), their
// two step routes and their stepper; and the description of each RC step.

#include "presentation/screens/common/AcceptanceStepForm.h"
#include "presentation/screens/common/StepDescription.h"

const QualificationSteps &rcSteps();

// The descriptions of the RC steps.
const StepDescription &rcRoutineChecksByUserStep1();
const StepDescription &rcAcceptanceStep2();
// RC step 2 as the shared acceptance step sees it.
const AcceptanceStep &rcAcceptance();

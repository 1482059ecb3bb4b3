#pragma once

// The routine checks by the user as the step-screen frame sees them: the core's
// description of QualificationType::RC (qualificationSpec: their keys and
// services) with their step routes and stepper, and the description of each
// RC step.

#include "presentation/screens/common/AcceptanceStepForm.h"
#include "presentation/screens/common/StepDescription.h"

const QualificationSteps &rcSteps();

// The descriptions of the RC steps.
const StepDescription &rcRoutineChecksByUserStep1();
const StepDescription &rcAcceptanceStep2();
// RC step 2 as the shared acceptance step sees it.
const AcceptanceStep &rcAcceptance();

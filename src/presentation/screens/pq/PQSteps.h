#pragma once

// The performance qualification as the step-screen frame sees it: type 1004,
// its keys, its services online (PQRepo) and offline (PQData), its two step
// routes and its stepper; and the description of each PQ step.

#include "presentation/screens/common/AcceptanceStepForm.h"
#include "presentation/screens/common/StepDescription.h"

const QualificationSteps &pqSteps();

// The descriptions of the PQ steps.
const StepDescription &pqBasicFunctionsStep1();
const StepDescription &pqAcceptanceStep2();
// PQ step 2 as the shared acceptance step sees it.
const AcceptanceStep &pqAcceptance();

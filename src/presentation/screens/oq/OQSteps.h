#pragma once

// The operational qualification as the step-screen frame sees it: type 1003,
// its keys, its services online (OQRepo) and offline (OQData), its ten step
// routes and its stepper; and the description of each OQ step built so far.

#include "presentation/screens/common/StepDescription.h"

const QualificationSteps &oqSteps();

// The descriptions of the OQ steps.
const StepDescription &oqTestBasicFunctionStep1();
const StepDescription &oqAdjustmentStep2();
const StepDescription &oqMetrologicalTestStep3();
const StepDescription &oqTestProtocolStep4();
const StepDescription &oqErrorMessageStep5();
const StepDescription &oqBriefingOfUsersStep6();
const StepDescription &oqDeviationsStep7();
const StepDescription &oqAssessmentOfDeviationsStep8();
const StepDescription &oqFinalReportStep9();
const StepDescription &oqSignatureIdentificationStep10();

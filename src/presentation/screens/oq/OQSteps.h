#pragma once

// The operational qualification as the step-screen frame sees it: the core's
// description of QualificationType::OQ (qualificationSpec: its keys and
// services) with its step routes and stepper, and the description of each
// OQ step.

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

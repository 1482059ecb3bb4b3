#pragma once

// The installation qualification as the step-screen frame sees it: the core's
// description of QualificationType::IQ (qualificationSpec: its keys and
// services) with its step routes and stepper, and the description of each
// IQ step.

#include "presentation/screens/common/StepDescription.h"

const QualificationSteps &iqSteps();

// The descriptions of the IQ steps.
const StepDescription &iqVisualCheckStep1();
const StepDescription &iqPlaceOfInstallationStep2();
const StepDescription &iqHardwareInstallationStep3();
const StepDescription &iqEquipmentSettingsStep4();
const StepDescription &iqInitialCleaningStep5();
const StepDescription &iqWorkInstructionStep6();
const StepDescription &iqGenericRiskAnalysisStep7();
const StepDescription &iqDeviationsStep8();
const StepDescription &iqAssessmentOfDeviationStep9();
const StepDescription &iqFinalReportStep10();
const StepDescription &iqSignatureIdentificationStep11();

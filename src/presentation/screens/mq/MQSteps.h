#pragma once

// The maintenance qualification as the step-screen frame sees it: the core's
// description of QualificationType::MQ (qualificationSpec: its keys and
// services) with its step routes and stepper, and the description of each
// MQ step.

#include "presentation/screens/common/StepDescription.h"

const QualificationSteps &mqSteps();

const StepDescription &mqServiceProviderStep1();
const StepDescription &mqMaintenanceFrequencyStep2();
const StepDescription &mqMaintenanceProtocolStep3();

#pragma once

// The maintenance qualification as the step-screen frame sees it: type 1006,
// its keys, its services online (MQRepo) and offline (MQData), its three step
// routes and its stepper; and the description of each MQ step.

#include "presentation/screens/common/StepDescription.h"

const QualificationSteps &mqSteps();

const StepDescription &mqServiceProviderStep1();
const StepDescription &mqMaintenanceFrequencyStep2();
const StepDescription &mqMaintenanceProtocolStep3();

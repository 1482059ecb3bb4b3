#pragma once

// The maintenance qualification as the step-screen frame sees it: type 1006,
// its keys, its services online (MQRepo) and offline (MQData), its three step
// routes and its stepper; and the description of each MQ step.

#include "presentation/screens/common/StepDescription.h"

const QualificationSteps &mqSteps();

const StepDescription &mqServiceProviderStep1();
const StepDescription &mqMaintenanceFrequencyStep2();
const StepDescription &mqMaintenanceProtocolStep3();

namespace mqsteps {

// The offline progress of an MQ after a save of step stepNo: status and
// stepStatus 1 while in progress, 3 once step 3 is submitted.
struct MQProgress {
    qint64 status = 1;
    qint64 stepNo = 0;
};
MQProgress offlineProgress(qint64 stepNo, bool isSavedForLater);

// The running number of an MQ of the logbook: "LB-7" and "3" give "LB-7_MQ3".
QString mqNumber(const QString &logBookNumber, const QString &mqNo);

} // namespace mqsteps

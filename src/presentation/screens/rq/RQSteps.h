#pragma once

// The repair qualification as the step-screen frame sees it: the core's
// description of QualificationType::RQ (qualificationSpec: its keys and
// services) with its step routes and stepper, and the description of each
// RQ step.

#include "presentation/screens/common/StepDescription.h"

const QualificationSteps &rqSteps();

const StepDescription &rqProtocolsoffailuresandrepairStep1();
const StepDescription &rqFinalDecommissioningStep2();

namespace rqsteps {

// Step 1 offline: a new local RQ under the route's identifier and number,
// holding step 1, written with the logbook's raised RQ reference counter in
// one transaction. Fails without stored common values (no counter to raise).
QCoro::Task<std::optional<TulvoResponse>> createRQOffline(Json body, QString logBookID, QString userID,
                                                          StepCreateContext context);

} // namespace rqsteps

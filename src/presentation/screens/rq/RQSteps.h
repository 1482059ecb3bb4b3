#pragma once

// The repair qualification as the step-screen frame sees it: type 1007, its
// keys, its services online (RQRepo) and offline (RQData), its two step
// routes and its stepper; and the description of each RQ step.

#include "presentation/screens/common/StepDescription.h"

const QualificationSteps &rqSteps();

const StepDescription &rqProtocolsoffailuresandrepairStep1();
const StepDescription &rqFinalDecommissioningStep2();

namespace rqsteps {

// The offline progress of an RQ after a save of step stepNo: status and
// stepStatus 1 while in progress, 3 once step 2 is submitted.
struct RQProgress {
    qint64 status = 1;
    qint64 stepNo = 0;
};
RQProgress offlineProgress(qint64 stepNo, bool isSavedForLater);

// The running number of an RQ of the logbook: "LB7" and "3" give "LB7_RQ3".
QString rqNumber(const QString &logBookNumber, const QString &rqNo);

// Step 1 offline: a new local RQ under the route's identifier and number,
// holding step 1, written with the logbook's raised RQ reference counter in
// one transaction. Fails without stored common values (no counter to raise).
QCoro::Task<std::optional<TulvoResponse>> createRQOffline(Json body, QString logBookID, QString userID,
                                                          StepCreateContext context);

} // namespace rqsteps

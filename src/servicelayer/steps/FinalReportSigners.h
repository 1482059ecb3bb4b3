#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/Executor.h"
#include "domain/model/common/Reviewer.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// Who signs the final report of an installation or operation qualification
// saved offline, draft or not: the user becomes the step's executor, and a
// reviewer who signed in the step's own dialog becomes the qualification's
// and the logbook's default reviewer. The prefilled default reviewer comes
// without signature and agreement and changes nothing.
struct FinalReportSigners {
    CommonValues values;                     // the logbook's, with that reviewer as its default
    Executor executor;                       // the user, now
    std::optional<Reviewer> signedReviewer;  // the step's reviewer, when signed here

    // Reads the logbook's common values (a LocalStoreError when it has none)
    // and the user's details; without these the executor carries the user's
    // identifier only.
    static QCoro::Task<FinalReportSigners> read(QString logBookID, QString userID,
                                                std::optional<Reviewer> stepReviewer);
};

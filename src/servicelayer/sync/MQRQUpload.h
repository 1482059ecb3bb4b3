#pragma once

#include "domain/model/common/QualificationType.h"
#include "servicelayer/sync/UploadOutcome.h"

#include <QCoro/QCoroTask>

// The upload of one recurring qualification (a maintenance or a repair
// qualification) kept offline, through its kind's synchroniser. The
// synchroniser removes an accepted one from the local store itself; a
// refused or failed one stays there for a retry.
class MQRQUpload {
public:
    // True for the type identifier of a recurring kind (MQ, RQ).
    static bool isRecurringType(qint64 qualificationTypeID);

    // Uploads the recurring qualification of the logbook; a type of no
    // recurring kind is refused unsent.
    static QCoro::Task<UploadOutcome> upload(qint64 qualificationTypeID, qint64 logBookID, qint64 qualificationID);
};

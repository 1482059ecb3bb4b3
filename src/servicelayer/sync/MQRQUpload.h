#pragma once

#include "domain/model/common/QualificationType.h"
#include "servicelayer/sync/UploadOutcome.h"

#include <QCoro/QCoroTask>
#include <memory>

// The upload of one maintenance (type 1006) or repair qualification (type
// 1007) kept offline. The synchroniser removes an accepted one from the local
// store itself; a refused or failed one stays there for a retry.
class MQRQUpload {
public:
    static constexpr qint64 maintenanceType = qualificationtype::mq;
    static constexpr qint64 repairType = qualificationtype::rq;

    MQRQUpload();
    ~MQRQUpload();

    // Uploads the maintenance or repair qualification of the logbook; a type
    // of neither is refused unsent. `upload` is held until the upload ends,
    // whoever else lets go of it.
    static QCoro::Task<UploadOutcome> upload(std::shared_ptr<MQRQUpload> upload, qint64 qualificationTypeID,
                                             qint64 logBookID, qint64 qualificationID);

private:
    struct Synchronisers;

    std::unique_ptr<Synchronisers> m_sync;
};

#include "servicelayer/sync/MQRQUpload.h"

#include "servicelayer/sync/MQSync.h"
#include "servicelayer/sync/RQSync.h"

struct MQRQUpload::Synchronisers {
    MQSync mq;
    RQSync rq;
};

MQRQUpload::MQRQUpload() : m_sync(std::make_unique<Synchronisers>()) {}

MQRQUpload::~MQRQUpload() = default;

QCoro::Task<UploadOutcome> MQRQUpload::upload(std::shared_ptr<MQRQUpload> upload, qint64 qualificationTypeID,
                                              qint64 logBookID, qint64 qualificationID)
{
    UploadOutcome outcome;
    if (qualificationTypeID != maintenanceType && qualificationTypeID != repairType) {
        outcome.cause = QStringLiteral("unknown qualification type %1").arg(qualificationTypeID);
        co_return outcome;
    }
    const bool repair = qualificationTypeID == repairType;
    try {
        // The synchroniser removes an accepted MQ or RQ from the local store itself.
        if (repair)
            outcome.accepted = co_await upload->m_sync->rq.upload(logBookID, qualificationID);
        else
            outcome.accepted = co_await upload->m_sync->mq.upload(logBookID, qualificationID);
        if (!outcome.accepted)
            outcome.cause = QStringLiteral("the server did not accept the %1 %2 of logbook %3")
                                .arg(repair ? QStringLiteral("RQ") : QStringLiteral("MQ"))
                                .arg(qualificationID)
                                .arg(logBookID);
    } catch (...) {
        outcome.failure = std::current_exception();
        outcome.accepted = false;
    }
    co_return outcome;
}

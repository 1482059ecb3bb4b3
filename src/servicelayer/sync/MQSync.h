#pragma once

#include "domain/model/common/QualificationType.h"
#include "repository/MQRepo.h"
#include "servicelayer/sync/RecurringQualificationSync.h"

// Uploads one maintenance qualification recorded offline (as
// RecurringQualificationSync tells), its metrological tests' documents from
// maintenanceQualificationStep3 / maintenanceLog, its edit history under
// "mqEditedFields".
class MQSync : public RecurringQualificationSync {
public:
    static constexpr qint64 qualificationTypeID = qualificationtype::mq;

    MQSync();

    // True when the server accepted the upload.
    QCoro::Task<bool> callMQAPI(qint64 logBookID, qint64 maintenanceQualificationID)
    {
        return upload(logBookID, maintenanceQualificationID);
    }
    const Json &mqSyncRequest() const { return request(); }

private:
    QCoro::Task<TulvoResponse> send(Json body) override { return m_repository.syncMQ(std::move(body)); }

    MQRepo m_repository;
};

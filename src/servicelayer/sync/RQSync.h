#pragma once

#include "domain/model/common/QualificationType.h"
#include "repository/RQRepo.h"
#include "servicelayer/sync/RecurringQualificationSync.h"

// Uploads one repair qualification recorded offline (as
// RecurringQualificationSync tells), its metrological tests' documents from
// repairQualificationStep1 / faultDetection, its edit history under
// "rqEditedFields".
class RQSync : public RecurringQualificationSync {
public:
    static constexpr qint64 qualificationTypeID = qualificationtype::rq;

    RQSync();

    // True when the server accepted the upload.
    QCoro::Task<bool> callRQAPI(qint64 logBookID, qint64 repairQualificationID)
    {
        return upload(logBookID, repairQualificationID);
    }
    const Json &rqSyncRequest() const { return request(); }

private:
    QCoro::Task<TulvoResponse> send(Json body) override { return m_repository.syncRQ(std::move(body)); }

    RQRepo m_repository;
};

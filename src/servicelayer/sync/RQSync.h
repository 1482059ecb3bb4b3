#pragma once

#include "domain/model/common/QualificationType.h"
#include "repository/RQRepo.h"
#include "servicelayer/sync/SyncSupport.h"

// Uploads one repair qualification recorded offline: its stored record with
// every field edited offline sent at its value from before the first edit, the
// documents of its metrological tests (repairQualificationStep1 / faultDetection) embedded in
// their tests, and its own edit history under "rqEditedFields". Only after the server
// has accepted it is the local copy removed: its row, its edit rows and the
// attachments it sent. A refused or failed upload leaves everything for a retry.
// One upload at a time per object; failures are thrown to the caller.
class RQSync {
public:
    static constexpr qint64 qualificationTypeID = qualificationtype::rq;

    // True when the server accepted the upload.
    QCoro::Task<bool> callRQAPI(qint64 logBookID, qint64 repairQualificationID);

    // The body of the last upload.
    const Json &rqSyncRequest() const { return m_rqSyncRequest; }

private:
    QCoro::Task<> getRQDetails(QString logBookID, qint64 repairQualificationID);
    QCoro::Task<> uploadAttacment();

    RQRepo m_repository;
    Json m_rqSyncRequest;
    QString m_language;
    syncsupport::SyncAttachments m_attachments;
    LogBookData m_logBookData;
};

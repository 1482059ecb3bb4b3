#pragma once

#include "domain/model/common/QualificationType.h"
#include "repository/MQRepo.h"
#include "servicelayer/sync/SyncSupport.h"

// Uploads one maintenance qualification recorded offline: its stored record with
// every field edited offline sent at its value from before the first edit, the
// documents of its metrological tests (maintenanceQualificationStep3 / maintenanceLog) embedded in
// their tests, and its own edit history under "mqEditedFields". Only after the server
// has accepted it is the local copy removed: its row, its edit rows and the
// attachments it sent. A refused or failed upload leaves everything for a retry.
// One upload at a time per object; failures are thrown to the caller.
class MQSync {
public:
    static constexpr qint64 qualificationTypeID = qualificationtype::mq;

    // True when the server accepted the upload.
    QCoro::Task<bool> callMQAPI(qint64 logBookID, qint64 maintenanceQualificationID);

    // The body of the last upload.
    const Json &mqSyncRequest() const { return m_mqSyncRequest; }

private:
    QCoro::Task<> getMQDetails(QString logBookID, qint64 maintenanceQualificationID);
    QCoro::Task<> uploadAttacment();

    MQRepo m_repository;
    Json m_mqSyncRequest;
    QString m_language;
    syncsupport::SyncAttachments m_attachments;
    LogBookData m_logBookData;
};

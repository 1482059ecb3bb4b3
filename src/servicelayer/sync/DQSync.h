#pragma once

#include "domain/model/common/QualificationType.h"
#include "repository/DQRepo.h"
#include "servicelayer/sync/SyncSupport.h"

// Uploads a logbook's design qualification recorded offline: the stored record
// with its fields as they were before the first offline edit, its service
// document embedded, the further-entry lists as plain texts and the edit
// history under "dqEditedFields". The local copy stays; the logbook's
// synchronisation removes the whole logbook once its report is uploaded.
// One upload at a time per object; failures are thrown to the caller.
class DQSync {
public:
    static constexpr QualificationType type = QualificationType::DQ;

    // True when the server accepted the upload, sent with the key.
    QCoro::Task<bool> callDQAPI(QString logBookID, RequestKey key);

    // The body of the last upload.
    const Json &dqSyncRequest() const { return m_dqSyncRequest; }

private:
    QCoro::Task<> getDQDetails(QString logBookID);
    QCoro::Task<> uploadAttacment();

    DQRepo m_repository;
    Json m_dqSyncRequest;
    QString m_language;
    syncsupport::SyncAttachments m_attachments;
    bool m_isSkipped = false;
    Json m_dqEditedFields = Json::array();
};

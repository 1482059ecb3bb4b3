#pragma once

#include "domain/model/common/QualificationType.h"
#include "repository/IQRepo.h"
#include "servicelayer/sync/SyncSupport.h"

// Uploads a logbook's installation qualification recorded offline: every field
// edited offline at its value from before the first edit, the cleaning document
// (step 5) and the work instructions' documents (step 6) embedded, and the edit
// history under "iqEditedFields". The local copy stays; the logbook's
// synchronisation removes the whole logbook once its report is uploaded. One
// upload at a time per object; failures are thrown to the caller.
class IQSync {
public:
    static constexpr QualificationType type = QualificationType::IQ;

    // True when the server accepted the upload, sent with the key.
    QCoro::Task<bool> callIQAPI(QString logBookID, RequestKey key);

    // The body of the last upload.
    const Json &iqSyncRequest() const { return m_iqSyncRequest; }

private:
    QCoro::Task<> getIQDetails(QString logBookID);
    QCoro::Task<> uploadAttacment();

    IQRepo m_repository;
    Json m_iqSyncRequest;
    QString m_language;
    syncsupport::SyncAttachments m_attachments;
};

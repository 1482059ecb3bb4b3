#pragma once

#include "domain/model/common/QualificationType.h"
#include "repository/OQRepo.h"
#include "servicelayer/sync/SyncSupport.h"

// Uploads a logbook's operational qualification recorded offline: every field
// edited offline at its value from before the first edit, each metrological
// test's document (step 3) embedded in its test, and the edit history under
// "oqEditedFields". The local copy stays; the logbook's synchronisation removes
// the whole logbook once its report is uploaded. One upload at a time per
// object; failures are thrown to the caller.
class OQSync {
public:
    static constexpr QualificationType type = QualificationType::OQ;

    // True when the server accepted the upload, sent with the key.
    QCoro::Task<bool> callOQAPI(QString logBookID, RequestKey key);

    // The body of the last upload.
    const Json &oqSyncRequest() const { return m_oqSyncRequest; }

private:
    QCoro::Task<> getOQDetails(QString logBookID);
    QCoro::Task<> uploadAttacment();

    OQRepo m_repository;
    Json m_oqSyncRequest;
    QString m_language;
    syncsupport::SyncAttachments m_attachments;
};

#pragma once

#include "domain/model/common/QualificationType.h"
#include "repository/RCRepo.h"
#include "servicelayer/sync/SyncSupport.h"

// Uploads a logbook's routine check recorded offline: its user-defined test
// description (step 1) embedded and the edit history under "rcEditedFields"
// (routine-check fields have no place rule, so the record is sent as stored).
// The local copy stays; the logbook's synchronisation removes the whole logbook
// once its report is uploaded. One upload at a time per object; failures are
// thrown to the caller.
class RCSync {
public:
    static constexpr QualificationType type = QualificationType::RC;

    // True when the server accepted the upload, sent with the key.
    QCoro::Task<bool> callRCAPI(QString logBookID, RequestKey key);

    // The body of the last upload.
    const Json &rcSyncRequest() const { return m_rcSyncRequest; }

private:
    QCoro::Task<> getRCDetails(QString logBookID);
    QCoro::Task<> uploadAttacment();

    RCRepo m_repository;
    Json m_rcSyncRequest;
    QString m_language;
    syncsupport::SyncAttachments m_attachments;
};

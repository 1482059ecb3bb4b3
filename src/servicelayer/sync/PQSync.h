#pragma once

#include "domain/model/common/QualificationType.h"
#include "repository/PQRepo.h"
#include "servicelayer/sync/SyncSupport.h"

// Uploads a logbook's performance qualification recorded offline (it has no
// attachments): every field edited offline at its value from before the first
// edit, and the edit history under "pqEditedFields". The local copy stays; the
// logbook's synchronisation removes the whole logbook once its report is
// uploaded. One upload at a time per object; failures are thrown to the caller.
class PQSync {
public:
    static constexpr QualificationType type = QualificationType::PQ;

    // True when the server accepted the upload, sent with the key.
    QCoro::Task<bool> callPQAPI(QString logBookID, RequestKey key);

    // The body of the last upload.
    const Json &pqSyncRequest() const { return m_pqSyncRequest; }

private:
    QCoro::Task<> getPQDetails(QString logBookID);

    PQRepo m_repository;
    Json m_pqSyncRequest;
    QString m_language;
};

#pragma once

#include "domain/model/common/QualificationType.h"
#include "repository/QRRepo.h"
#include "servicelayer/sync/SyncSupport.h"

// Uploads a logbook's qualification report recorded offline (it has no
// attachments): every field edited offline at its value from before the first
// edit, and the edit history under "qrEditedFields" in the interface language
// of the moment (the report keeps no language). The local copy stays; the
// logbook's synchronisation removes the whole logbook once its report is
// uploaded. One upload at a time per object; failures are thrown to the caller.
class QRSync {
public:
    static constexpr QualificationType type = QualificationType::QR;

    // True when the server accepted the upload, sent with the key.
    QCoro::Task<bool> callQRAPI(QString logBookID, RequestKey key);

    // The body of the last upload.
    const Json &qrSyncRequest() const { return m_qrSyncRequest; }

private:
    QCoro::Task<> getQRDetails(QString logBookID);

    QRRepo m_repository;
    Json m_qrSyncRequest;
};

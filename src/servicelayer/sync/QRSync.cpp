/*
 * Loads the stored record, adds its edit history and sends both as one body.
 */
#include "servicelayer/sync/QRSync.h"

#include "servicelayer/data/DBHelper.h"
#include "servicelayer/edit/EditDataManager.h"

QCoro::Task<bool> QRSync::callQRAPI(QString logBookID, RequestKey key)
{
    co_await getQRDetails(logBookID);
    m_qrSyncRequest["qrEditedFields"] =
        co_await EditDataManager::syncEditedValue(logBookID, qualificationtype::id(type), QString());
    const TulvoResponse answer = co_await m_repository.syncQR(m_qrSyncRequest, std::move(key));
    co_return syncsupport::isAccepted(answer);
}

QCoro::Task<> QRSync::getQRDetails(QString logBookID)
{
    // Replaces the whole body, so nothing of an earlier upload by the same object is left in it.
    m_qrSyncRequest = co_await syncsupport::loadForUpload(type, logBookID);
}

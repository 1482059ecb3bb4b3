#include "servicelayer/sync/QRSync.h"

#include "servicelayer/networking/RequestKey.h"

#include "servicelayer/data/DBHelper.h"
#include "servicelayer/edit/EditDataManager.h"

QCoro::Task<bool> QRSync::callQRAPI(QString logBookID, QString requestKey)
{
    co_await getQRDetails(logBookID);
    m_qrSyncRequest["qrEditedFields"] =
        co_await EditDataManager::syncEditedValue(logBookID, qualificationTypeID, QString());
    const auto start = [this] { return m_repository.syncQR(m_qrSyncRequest); };
    const TulvoResponse answer = co_await RequestKey::sending(requestKey, start);
    co_return syncsupport::isAccepted(answer);
}

QCoro::Task<> QRSync::getQRDetails(QString logBookID)
{
    m_qrSyncRequest = co_await syncsupport::loadForUpload(
        QStringLiteral("SELECT qr FROM TulvoLogBook WHERE logBookID = ?"),
        sqlParams(syncsupport::logBookNumber(logBookID)), QStringLiteral("qr"), logBookID, qualificationTypeID);
}

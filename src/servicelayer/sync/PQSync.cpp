#include "servicelayer/sync/PQSync.h"

#include "servicelayer/networking/RequestKey.h"

#include "servicelayer/data/DBHelper.h"
#include "servicelayer/edit/EditDataManager.h"

QCoro::Task<bool> PQSync::callPQAPI(QString logBookID, QString requestKey)
{
    co_await getPQDetails(logBookID);
    m_pqSyncRequest["pqEditedFields"] =
        co_await EditDataManager::syncEditedValue(logBookID, qualificationTypeID, m_language);
    const auto start = [this] { return m_repository.syncPQ(m_pqSyncRequest); };
    const TulvoResponse answer = co_await RequestKey::sending(requestKey, start);
    co_return syncsupport::isAccepted(answer);
}

QCoro::Task<> PQSync::getPQDetails(QString logBookID)
{
    m_pqSyncRequest = co_await syncsupport::loadForUpload(
        QStringLiteral("SELECT pq FROM TulvoLogBook WHERE logBookID = ?"),
        sqlParams(syncsupport::logBookNumber(logBookID)), QStringLiteral("pq"), logBookID, qualificationTypeID);
    m_language = syncsupport::recordLanguage(m_pqSyncRequest);
}

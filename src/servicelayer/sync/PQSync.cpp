/*
 * Loads the request from the local store first, because that step also sets the language handed to
 * the edit history; the history must be in the body before the repository sends it.
 */
#include "servicelayer/sync/PQSync.h"

#include "servicelayer/data/DBHelper.h"
#include "servicelayer/edit/EditDataManager.h"

QCoro::Task<bool> PQSync::callPQAPI(QString logBookID, RequestKey key)
{
    co_await getPQDetails(logBookID);
    m_pqSyncRequest["pqEditedFields"] =
        co_await EditDataManager::syncEditedValue(logBookID, qualificationtype::id(type), m_language);
    const TulvoResponse answer = co_await m_repository.syncPQ(m_pqSyncRequest, std::move(key));
    co_return syncsupport::isAccepted(answer);
}

QCoro::Task<> PQSync::getPQDetails(QString logBookID)
{
    m_pqSyncRequest = co_await syncsupport::loadForUpload(type, logBookID);
    m_language = syncsupport::recordLanguage(m_pqSyncRequest);
}

/*
 * Loads the stored operational qualification, embeds the test documents, adds the edit history and
 * sends the body. Loading comes first because it replaces the shared request member and supplies
 * the language for the edit history.
 */
#include "servicelayer/sync/OQSync.h"

#include "servicelayer/data/DBHelper.h"
#include "servicelayer/edit/EditDataManager.h"

QCoro::Task<bool> OQSync::callOQAPI(QString logBookID, RequestKey key)
{
    // Empties the attachment state first, so that an object used again starts this upload without
    // that of the previous one.
    m_attachments.clear();
    co_await getOQDetails(logBookID);
    co_await uploadAttacment();
    m_oqSyncRequest["oqEditedFields"] =
        co_await EditDataManager::syncEditedValue(logBookID, qualificationtype::id(type), m_language);
    const TulvoResponse answer = co_await m_repository.syncOQ(m_oqSyncRequest, std::move(key));
    co_return syncsupport::isAccepted(answer);
}

QCoro::Task<> OQSync::getOQDetails(QString logBookID)
{
    m_oqSyncRequest = co_await syncsupport::loadForUpload(type, logBookID);
    m_language = syncsupport::recordLanguage(m_oqSyncRequest);
}

QCoro::Task<> OQSync::uploadAttacment()
{
    co_await m_attachments.attachEach(m_oqSyncRequest, QStringLiteral("operationQualificationStep3"),
                                      QStringLiteral("metrologicalTests"), QStringLiteral("documentID"),
                                      QStringLiteral("metrologicalTestDocuments"));
}

/*
 * Loads the record, embeds its one document, adds the edit history and sends the result; the
 * embedding looks into the loaded body, so the load must come first.
 */
#include "servicelayer/sync/RCSync.h"

#include "servicelayer/data/DBHelper.h"
#include "servicelayer/edit/EditDataManager.h"

QCoro::Task<bool> RCSync::callRCAPI(QString logBookID, RequestKey key)
{
    m_attachments.clear();
    co_await getRCDetails(logBookID);
    co_await uploadAttacment();
    m_rcSyncRequest["rcEditedFields"] =
        co_await EditDataManager::syncEditedValue(logBookID, qualificationtype::id(type), m_language);
    const TulvoResponse answer = co_await m_repository.syncRC(m_rcSyncRequest, std::move(key));
    co_return syncsupport::isAccepted(answer);
}

QCoro::Task<> RCSync::getRCDetails(QString logBookID)
{
    m_rcSyncRequest = co_await syncsupport::loadForUpload(type, logBookID);
    m_language = syncsupport::recordLanguage(m_rcSyncRequest);
}

QCoro::Task<> RCSync::uploadAttacment()
{
    // A record without this step, or without an integer ID in it, goes out with no document and
    // raises no failure.
    co_await m_attachments.attachOne(m_rcSyncRequest, QStringLiteral("routineCheckStep1"),
                                     QStringLiteral("userDefinedTestDocumentID"),
                                     QStringLiteral("testDescriptionDocument"));
}

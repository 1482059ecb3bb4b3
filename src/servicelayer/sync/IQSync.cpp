/*
 * Loads the stored installation qualification, embeds its documents, adds the edit history and
 * sends the result. The steps share one request member and depend on their order: the edit history
 * needs the language that loading takes from the record.
 */
#include "servicelayer/sync/IQSync.h"

#include "servicelayer/data/DBHelper.h"
#include "servicelayer/edit/EditDataManager.h"

QCoro::Task<bool> IQSync::callIQAPI(QString logBookID, RequestKey key)
{
    m_attachments.clear();
    co_await getIQDetails(logBookID);
    co_await uploadAttacment();
    m_iqSyncRequest["iqEditedFields"] =
        co_await EditDataManager::syncEditedValue(logBookID, qualificationtype::id(type), m_language);
    const TulvoResponse answer = co_await m_repository.syncIQ(m_iqSyncRequest, std::move(key));
    co_return syncsupport::isAccepted(answer);
}

QCoro::Task<> IQSync::getIQDetails(QString logBookID)
{
    // Replaces the whole body, so nothing of an earlier upload stays in it, and anything added
    // before this point would be lost.
    m_iqSyncRequest = co_await syncsupport::loadForUpload(type, logBookID);
    m_language = syncsupport::recordLanguage(m_iqSyncRequest);
}

QCoro::Task<> IQSync::uploadAttacment()
{
    co_await m_attachments.attachOne(m_iqSyncRequest, QStringLiteral("installationQualificationStep5"),
                                     QStringLiteral("cleaningDocumentID"), QStringLiteral("cleaningDocument"));
    co_await m_attachments.attachEach(m_iqSyncRequest, QStringLiteral("installationQualificationStep6"),
                                      QStringLiteral("instructions"), QStringLiteral("documentNumber"),
                                      QStringLiteral("workInstruction"));
}

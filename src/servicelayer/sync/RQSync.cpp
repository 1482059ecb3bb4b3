#include "servicelayer/sync/RQSync.h"

#include "presentation/helpers/DBHelper.h"
#include "servicelayer/edit/EditDataManager.h"

QCoro::Task<bool> RQSync::callRQAPI(qint64 logBookID, qint64 repairQualificationID)
{
    const QString logBookText = QString::number(logBookID);
    m_attachments.clear();
    co_await getRQDetails(logBookText, repairQualificationID);
    co_await uploadAttacment();
    m_rqSyncRequest["rqEditedFields"] =
        co_await EditDataManager::syncEditedValue(logBookText, qualificationTypeID, m_language, repairQualificationID);
    const TulvoResponse answer = co_await m_repository.syncRQ(m_rqSyncRequest);
    if (!syncsupport::isAccepted(answer))
        co_return false;
    // The row and its edits go first: a file left behind by a failure here is
    // only an orphan, while a row without its files could not be sent again.
    co_await DBHelper::deleteRQ(logBookID, repairQualificationID);
    co_await m_logBookData.deleteAttachments(m_attachments.embedded());
    co_return true;
}

QCoro::Task<> RQSync::getRQDetails(QString logBookID, qint64 repairQualificationID)
{
    m_rqSyncRequest = co_await syncsupport::loadForUpload(
        QStringLiteral("SELECT rq FROM TulvoRQLogBookDetails WHERE logBookID = ? AND repairQualificationID = ?"),
        sqlParams(syncsupport::logBookNumber(logBookID), repairQualificationID), QStringLiteral("rq"), logBookID,
        qualificationTypeID, repairQualificationID);
    m_language = syncsupport::recordLanguage(m_rqSyncRequest);
}

QCoro::Task<> RQSync::uploadAttacment()
{
    co_await m_attachments.attachEach(m_rqSyncRequest, syncsupport::rqAttachments);
}

#include "servicelayer/sync/MQSync.h"

#include "presentation/helpers/DBHelper.h"
#include "servicelayer/edit/EditDataManager.h"

QCoro::Task<bool> MQSync::callMQAPI(qint64 logBookID, qint64 maintenanceQualificationID)
{
    const QString logBookText = QString::number(logBookID);
    m_attachments.clear();
    co_await getMQDetails(logBookText, maintenanceQualificationID);
    co_await uploadAttacment();
    m_mqSyncRequest["mqEditedFields"] =
        co_await EditDataManager::syncEditedValue(logBookText, qualificationTypeID, m_language,
                                                  maintenanceQualificationID);
    const TulvoResponse answer = co_await m_repository.syncMQ(m_mqSyncRequest);
    if (!syncsupport::isAccepted(answer))
        co_return false;
    // The row and its edits go first: a file left behind by a failure here is
    // only an orphan, while a row without its files could not be sent again.
    co_await DBHelper::deleteMQ(logBookID, maintenanceQualificationID);
    co_await m_logBookData.deleteAttachments(m_attachments.embedded());
    co_return true;
}

QCoro::Task<> MQSync::getMQDetails(QString logBookID, qint64 maintenanceQualificationID)
{
    m_mqSyncRequest = co_await syncsupport::loadForUpload(
        QStringLiteral("SELECT mq FROM TulvoMQLogBookDetails WHERE logBookID = ? AND maintenanceQualificationID = ?"),
        sqlParams(syncsupport::logBookNumber(logBookID), maintenanceQualificationID), QStringLiteral("mq"), logBookID,
        qualificationTypeID, maintenanceQualificationID);
    m_language = syncsupport::recordLanguage(m_mqSyncRequest);
}

QCoro::Task<> MQSync::uploadAttacment()
{
    co_await m_attachments.attachEach(m_mqSyncRequest, syncsupport::mqAttachments);
}

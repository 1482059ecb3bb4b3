#include "servicelayer/sync/MQSync.h"

#include "presentation/helpers/DBHelper.h"
#include "presentation/helpers/Errorlog.h"
#include "servicelayer/edit/EditDataManager.h"

QCoro::Task<bool> MQSync::callMQAPI(qint64 logBookID, qint64 maintenanceQualificationID)
{
    const QString acceptedKey = syncsupport::AcceptedUploads::key(QStringLiteral("MQ"), logBookID, maintenanceQualificationID);
    if (const auto sent = syncsupport::AcceptedUploads::pending(acceptedKey)) {
        // Already accepted: only the local clean-up is left, never a second upload.
        co_await DBHelper::deleteMQ(logBookID, maintenanceQualificationID, *sent);
        syncsupport::AcceptedUploads::remove(acceptedKey);
        co_return true;
    }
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
    // The server has the MQ: from here on the outcome is success. The row, its
    // edit rows and the files it sent leave the local store together; should
    // that fail, the next try of this MQ only finishes the clean-up.
    const QList<qint64> sent = m_attachments.embedded();
    syncsupport::AcceptedUploads::add(acceptedKey, sent);
    try {
        // Named: coroutine rule 2 (CoroutineRules.h).
        const std::function<QCoro::Task<>()> removeLocally = [&]() {
            return DBHelper::deleteMQ(logBookID, maintenanceQualificationID, sent);
        };
        co_await syncsupport::retryLocalWrite(removeLocally);
        syncsupport::AcceptedUploads::remove(acceptedKey);
    } catch (...) {
        Errorlog::capture(QStringLiteral("MQSync"), QStringLiteral("callMQAPI"), QStringLiteral("mqsync"),
                          Errorlog::currentErrorText(), QString());
    }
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

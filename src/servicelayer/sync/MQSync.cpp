#include "servicelayer/sync/MQSync.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/networking/RequestKey.h"

QCoro::Task<bool> MQSync::callMQAPI(qint64 logBookID, qint64 maintenanceQualificationID)
{
    const QString logBookText = QString::number(logBookID);
    m_attachments.clear();
    co_await getMQDetails(logBookText, maintenanceQualificationID);
    co_await uploadAttacment();
    m_mqSyncRequest["mqEditedFields"] =
        co_await EditDataManager::syncEditedValue(logBookText, qualificationTypeID, m_language, maintenanceQualificationID);
    const QString createdDate = syncsupport::recordText(m_mqSyncRequest, "createdDate");

    syncsupport::OnceOnlyUpload upload;
    upload.action = RequestKeyStore::uploadAction(qualificationTypeID, logBookID, maintenanceQualificationID);
    upload.snapshot = [logBookID]() { return syncsupport::recurringListSnapshot(QStringLiteral("MQ"), logBookID); };
    upload.send = [this](QString key) -> QCoro::Task<bool> {
        const auto start = [this] { return m_repository.syncMQ(m_mqSyncRequest); };
        const TulvoResponse answer = co_await RequestKey::sending(key, start);
        co_return syncsupport::isAccepted(answer);
    };
    upload.heldBy = [logBookID, createdDate](Json snapshot) {
        return syncsupport::recurringListHolds(QStringLiteral("MQ"), logBookID, std::move(snapshot), createdDate);
    };
    const bool held = co_await syncsupport::uploadOnce(std::move(upload));
    if (!held)
        co_return false;
    // The server has the MQ: from here on the outcome is success. The row, its
    // edit rows, the files it sent and its upload's key leave the local store
    // together; should that fail, the next try of this MQ (also after a
    // restart) finds the server holding it and only finishes the clean-up.
    const QList<qint64> sent = m_attachments.embedded();
    try {
        // Named: coroutine rule 2 (CoroutineRules.h).
        const std::function<QCoro::Task<>()> removeLocally = [&]() {
            return DBHelper::deleteMQ(logBookID, maintenanceQualificationID, sent);
        };
        co_await syncsupport::retryLocalWrite(removeLocally);
        syncsupport::AcceptedUploads::remove(RequestKeyStore::uploadAction(qualificationTypeID, logBookID, maintenanceQualificationID));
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

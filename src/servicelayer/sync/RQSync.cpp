#include "servicelayer/sync/RQSync.h"

#include "presentation/helpers/DBHelper.h"
#include "presentation/helpers/Errorlog.h"
#include "servicelayer/edit/EditDataManager.h"

QCoro::Task<bool> RQSync::callRQAPI(qint64 logBookID, qint64 repairQualificationID)
{
    const QString acceptedKey = syncsupport::AcceptedUploads::key(QStringLiteral("RQ"), logBookID, repairQualificationID);
    if (const auto sent = syncsupport::AcceptedUploads::pending(acceptedKey)) {
        // Already accepted: only the local clean-up is left, never a second upload.
        co_await DBHelper::deleteRQ(logBookID, repairQualificationID, *sent);
        syncsupport::AcceptedUploads::remove(acceptedKey);
        co_return true;
    }
    const QString logBookText = QString::number(logBookID);
    m_attachments.clear();
    co_await getRQDetails(logBookText, repairQualificationID);
    co_await uploadAttacment();
    m_rqSyncRequest["rqEditedFields"] =
        co_await EditDataManager::syncEditedValue(logBookText, qualificationTypeID, m_language, repairQualificationID);
    const TulvoResponse answer = co_await m_repository.syncRQ(m_rqSyncRequest);
    if (!syncsupport::isAccepted(answer))
        co_return false;
    // The server has the RQ: from here on the outcome is success. The row, its
    // edit rows and the files it sent leave the local store together; should
    // that fail, the next try of this RQ only finishes the clean-up.
    const QList<qint64> sent = m_attachments.embedded();
    syncsupport::AcceptedUploads::add(acceptedKey, sent);
    try {
        // Named: coroutine rule 2 (CoroutineRules.h).
        const std::function<QCoro::Task<>()> removeLocally = [&]() {
            return DBHelper::deleteRQ(logBookID, repairQualificationID, sent);
        };
        co_await syncsupport::retryLocalWrite(removeLocally);
        syncsupport::AcceptedUploads::remove(acceptedKey);
    } catch (...) {
        Errorlog::capture(QStringLiteral("RQSync"), QStringLiteral("callRQAPI"), QStringLiteral("rqsync"),
                          Errorlog::currentErrorText(), QString());
    }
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

#include "servicelayer/sync/RQSync.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/networking/RequestKey.h"

QCoro::Task<bool> RQSync::callRQAPI(qint64 logBookID, qint64 repairQualificationID)
{
    const QString logBookText = QString::number(logBookID);
    m_attachments.clear();
    co_await getRQDetails(logBookText, repairQualificationID);
    co_await uploadAttacment();
    m_rqSyncRequest["rqEditedFields"] =
        co_await EditDataManager::syncEditedValue(logBookText, qualificationTypeID, m_language, repairQualificationID);
    const QString createdDate = syncsupport::recordText(m_rqSyncRequest, "createdDate");

    syncsupport::OnceOnlyUpload upload;
    upload.action = RequestKeyStore::uploadAction(qualificationTypeID, logBookID, repairQualificationID);
    upload.snapshot = [logBookID]() { return syncsupport::recurringListSnapshot(QStringLiteral("RQ"), logBookID); };
    upload.send = [this](QString key) -> QCoro::Task<bool> {
        const auto start = [this] { return m_repository.syncRQ(m_rqSyncRequest); };
        const TulvoResponse answer = co_await RequestKey::sending(key, start);
        co_return syncsupport::isAccepted(answer);
    };
    upload.heldBy = [logBookID, createdDate](Json snapshot) {
        return syncsupport::recurringListHolds(QStringLiteral("RQ"), logBookID, std::move(snapshot), createdDate);
    };
    const bool held = co_await syncsupport::uploadOnce(std::move(upload));
    if (!held)
        co_return false;
    // The server has the RQ: from here on the outcome is success. The row, its
    // edit rows, the files it sent and its upload's key leave the local store
    // together; should that fail, the next try of this RQ (also after a
    // restart) finds the server holding it and only finishes the clean-up.
    const QList<qint64> sent = m_attachments.embedded();
    try {
        // Named: coroutine rule 2 (CoroutineRules.h).
        const std::function<QCoro::Task<>()> removeLocally = [&]() {
            return DBHelper::deleteRQ(logBookID, repairQualificationID, sent);
        };
        co_await syncsupport::retryLocalWrite(removeLocally);
        syncsupport::AcceptedUploads::remove(RequestKeyStore::uploadAction(qualificationTypeID, logBookID, repairQualificationID));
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

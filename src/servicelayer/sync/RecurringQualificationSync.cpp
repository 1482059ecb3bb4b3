#include "servicelayer/sync/RecurringQualificationSync.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/writes/OnceOnlyWrite.h"

QCoro::Task<bool> RecurringQualificationSync::upload(qint64 logBookID, qint64 qualificationID)
{
    const QString logBookText = QString::number(logBookID);
    m_attachments.clear();
    co_await load(logBookText, qualificationID);
    co_await m_attachments.attachEach(m_request, m_kind.attachments);
    const QString code = m_kind.table.code;
    // The key is named before the await (CoroutineRules.h).
    const std::string editedFieldsKey = (code.toLower() + QStringLiteral("EditedFields")).toStdString();
    m_request[editedFieldsKey] =
        co_await EditDataManager::syncEditedValue(logBookText, m_kind.typeID, m_language, qualificationID);
    const QString createdDate = syncsupport::recordText(m_request, "createdDate");

    OnceOnlyWrite once;
    once.action = RequestKeyStore::uploadAction(m_kind.typeID, logBookID, qualificationID);
    once.owner = {logBookID, m_kind.typeID};
    once.keepUntilRecorded = true;
    once.takes = syncsupport::isAccepted;
    once.snapshot = [code, logBookID]() { return syncsupport::recurringListSnapshot(code, logBookID); };
    once.send = [this](RequestKey key) { return send(m_request, std::move(key)); };
    once.found = [code, logBookID, createdDate](Json snapshot) {
        return syncsupport::heldAsUploaded(syncsupport::recurringListHolds(code, logBookID, std::move(snapshot), createdDate));
    };
    const WriteOutcome outcome = co_await OnceOnlyWrite::run(std::move(once));
    if (!outcome.found && !syncsupport::isAccepted(outcome.answer))
        co_return false;
    // The server has the qualification: from here on the outcome is success.
    // The row, its edit rows, the files it sent and its upload's key leave the
    // local store together; should that fail, the next try of this
    // qualification (also after a restart) finds the server holding it and
    // only finishes the clean-up.
    const QList<qint64> sent = m_attachments.embedded();
    try {
        // Named: no lambda made inside an await (CoroutineRules.h).
        const std::function<QCoro::Task<>()> removeLocally = [&]() {
            return m_kind.removeLocally(logBookID, qualificationID, sent);
        };
        co_await syncsupport::retryLocalWrite(removeLocally);
        AcceptedWrites::remove(RequestKeyStore::uploadAction(m_kind.typeID, logBookID, qualificationID));
    } catch (...) {
        Errorlog::capture(code + QStringLiteral("Sync"), QStringLiteral("call%1API").arg(code),
                          code.toLower() + QStringLiteral("sync"), Errorlog::currentErrorText(), QString());
    }
    co_return true;
}

QCoro::Task<> RecurringQualificationSync::load(QString logBookID, qint64 qualificationID)
{
    const RecurringQualificationTable &table = m_kind.table;
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE logBookID = ? AND %3 = ?")
                            .arg(table.recordColumn, table.table, table.idColumn);
    m_request = co_await syncsupport::loadForUpload(sql, sqlParams(syncsupport::logBookNumber(logBookID), qualificationID),
                                                    table.recordColumn, logBookID, m_kind.typeID, qualificationID);
    m_language = syncsupport::recordLanguage(m_request);
}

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
    const qint64 typeID = qualificationtype::id(m_kind.type);
    const QString code = qualificationtype::code(m_kind.type);
    // The key is named before the await (CoroutineRules.h).
    const std::string editedFieldsKey = (code.toLower() + QStringLiteral("EditedFields")).toStdString();
    m_request[editedFieldsKey] =
        co_await EditDataManager::syncEditedValue(logBookText, typeID, m_language, qualificationID);
    const QString createdDate = syncsupport::recordText(m_request, "createdDate");

    OnceOnlyWrite once;
    once.action = RequestKeyStore::uploadAction(typeID, logBookID, qualificationID);
    once.owner = {logBookID, typeID};
    once.keepUntilRecorded = true;
    once.takes = syncsupport::isAccepted;
    const QualificationType type = m_kind.type;
    once.snapshot = [type, logBookID]() { return syncsupport::recurringListSnapshot(type, logBookID); };
    once.send = [this](RequestKey key) { return send(m_request, std::move(key)); };
    once.found = [type, logBookID, createdDate](Json snapshot) {
        return syncsupport::heldAsUploaded(syncsupport::recurringListHolds(type, logBookID, std::move(snapshot), createdDate));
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
        AcceptedWrites::remove(RequestKeyStore::uploadAction(typeID, logBookID, qualificationID));
    } catch (...) {
        Errorlog::capture(code + QStringLiteral("Sync"), QStringLiteral("call%1API").arg(code),
                          code.toLower() + QStringLiteral("sync"), Errorlog::currentErrorText(), QString());
    }
    co_return true;
}

QCoro::Task<> RecurringQualificationSync::load(QString logBookID, qint64 qualificationID)
{
    m_request = co_await syncsupport::loadForUpload(m_kind.type, logBookID, qualificationID);
    m_language = syncsupport::recordLanguage(m_request);
}

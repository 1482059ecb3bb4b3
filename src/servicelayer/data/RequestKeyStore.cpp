/*
 * Keeps the request key of each pending action in TulvoRequestKey, found again by the action's
 * text. The action functions build that text, start stores a fresh key under it, find reads it
 * back, updateDetail and markAccepted change the row, and forget deletes it. A row also names its
 * owner, the logbook and qualification type, so that forgetLogbookCommand can delete by logbook.
 * maintain must have run on a table of the earlier form before start or forgetLogbookCommand is
 * used, since both name columns it adds; it also removes expired keys that were not accepted.
 */
#include "servicelayer/data/RequestKeyStore.h"

#include "domain/model/common/QualificationType.h"
#include "servicelayer/data/SqliteDatabase.h"

#include <QCryptographicHash>
#include <QDateTime>

namespace {

// Only an object with members is stored. Anything else becomes NULL, which storedDetail reads back
// as an empty object.
QVariant detailColumn(const Json &detail)
{
    return detail.is_object() && !detail.empty() ? QVariant(json::toQString(detail)) : QVariant();
}

qint64 secondsNow()
{
    return QDateTime::currentSecsSinceEpoch();
}

// The owner an action names, for rows written before keys kept their owner:
// "upload/chain/<logbook>/<type>", "<verb>/<type>/<logbook>/...",
// "save/schedule/<logbook>"; nothing for the others.
RequestKeyOwner ownerOfAction(const QString &action)
{
    const QStringList parts = action.split(QLatin1Char('/'));
    // A part that is missing or not a number counts as 0, the same value the owner columns have by
    // default.
    const auto number = [&parts](int i) { return i < parts.size() ? parts[i].toLongLong() : 0; };
    // Tested before the general form because the chain has logbook and type the other way round:
    // "upload/chain/42/3" gives logbook 42 and type 3, while the general form would take "chain"
    // for the type and get 0.
    if (parts.value(0) == QLatin1String("upload") && parts.value(1) == QLatin1String("chain"))
        return {number(2), number(3)};
    if (parts.value(1) == QLatin1String("schedule"))
        return {number(2), qualificationtype::id(QualificationType::QR)};
    // "save/3/42/0/2" gives logbook 42 and type 3. "create/logbook" has only two parts and falls
    // through to the default owner.
    if (parts.size() >= 3)
        return {number(2), number(1)};
    return {};
}

// A detail written before keys kept only digests and counts: the logbook
// create's clear company name and serial number become their digest, its
// list of the company's logbooks a count and the largest identifier; an
// upload's bare snapshot moves under "before".
Json currentFormOf(const QString &action, Json detail)
{
    if (!detail.is_object())
        return Json::object();
    if (action == RequestKeyStore::logBookCreateAction()) {
        Json reduced = Json::object();
        // Starts from an empty object, so members other than identity and before are dropped. An
        // identity that is already a string is kept, as digesting it again would change it.
        if (detail.contains("identity"))
            reduced["identity"] = detail["identity"].is_string() ? detail["identity"]
                                                                 : Json(RequestKeyStore::digest(detail["identity"]));
        const Json before = detail.value("before", Json());
        if (before.is_object() && before.value("ids", Json()).is_array()) {
            // The identifiers 3, 9 and 5 become count 3 and largest 9. An entry that is not an
            // integer still counts but leaves the largest alone, and an empty list gives 0 for
            // both.
            qint64 largest = 0;
            for (const Json &id : before["ids"])
                largest = std::max(largest, id.is_number_integer() ? id.get<qint64>() : 0);
            reduced["before"] = Json{{"count", before["ids"].size()}, {"largest", largest}};
        } else if (before.is_object()) {
            reduced["before"] = before;
        }
        return reduced;
    }
    // Attachment uploads share the prefix but keep their detail as it is. A detail that already
    // has "before" is not wrapped a second time.
    const bool upload = action.startsWith(QLatin1String("upload/")) && !action.startsWith(QLatin1String("upload/attachment/"));
    if (upload && !detail.empty() && !detail.contains("before"))
        return Json{{"before", std::move(detail)}};
    return detail;
}

bool hasColumn(SqliteDatabase &db, const QString &column)
{
    for (const SqlRow &row : db.query(QStringLiteral("PRAGMA table_info(TulvoRequestKey)")))
        if (row.value(QStringLiteral("name")).toString() == column)
            return true;
    return false;
}

} // namespace

// The hash covers the serialised bytes, so digests can be compared only between values serialised
// the same way. The result is 64 lowercase hex characters.
std::string RequestKeyStore::digest(const Json &value)
{
    return QCryptographicHash::hash(json::dumpBytes(value), QCryptographicHash::Sha256).toHex().toStdString();
}

// NULL, unreadable text and JSON other than an object all give an empty object, so callers can
// look up members without checking the kind first.
Json RequestKeyStore::storedDetail(const QVariant &stored)
{
    if (stored.isNull())
        return Json::object();
    const std::optional<Json> detail = json::tryParse(stored.toString().toStdString());
    return detail && detail->is_object() ? *detail : Json::object();
}

// Type comes before logbook here and logbook before type in chainUploadAction; ownerOfAction
// relies on both orders. Changing an action's text also means that keys stored under the old text
// are no longer found.
QString RequestKeyStore::uploadAction(qint64 qualificationTypeID, qint64 logBookID, qint64 qualificationID)
{
    return QStringLiteral("upload/%1/%2/%3").arg(qualificationTypeID).arg(logBookID).arg(qualificationID);
}

QString RequestKeyStore::chainUploadAction(qint64 logBookID, qint64 qualificationTypeID)
{
    return QStringLiteral("upload/chain/%1/%2").arg(logBookID).arg(qualificationTypeID);
}

QString RequestKeyStore::saveAction(qint64 qualificationTypeID, const QString &logBookID, qint64 qualificationID,
                                    qint64 stepNo)
{
    // The logbook's identifier is trimmed, so " 42" and "42" lead to the same stored key.
    return QStringLiteral("save/%1/%2/%3/%4").arg(qualificationTypeID).arg(logBookID.trimmed()).arg(qualificationID).arg(stepNo);
}

QString RequestKeyStore::reviewAction(qint64 qualificationTypeID, const QString &logBookID, qint64 qualificationID)
{
    return QStringLiteral("review/%1/%2/%3").arg(qualificationTypeID).arg(logBookID.trimmed()).arg(qualificationID);
}

QString RequestKeyStore::dqStartAction(const QString &logBookID)
{
    return QStringLiteral("start/%1/%2").arg(qualificationtype::id(QualificationType::DQ)).arg(logBookID.trimmed());
}

QString RequestKeyStore::dqSkipAction(const QString &logBookID)
{
    return QStringLiteral("skip/%1/%2").arg(qualificationtype::id(QualificationType::DQ)).arg(logBookID.trimmed());
}

QString RequestKeyStore::logBookCreateAction()
{
    return QStringLiteral("create/logbook");
}

QString RequestKeyStore::attachmentAction(const QString &fileName, const QByteArray &contents)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(fileName.toUtf8());
    // The zero byte marks where the name ends. Without it, name "a" with contents "bc" and name
    // "ab" with contents "c" would share one digest and so one key.
    digest.addData(QByteArrayView("\0", 1));
    digest.addData(contents);
    return QStringLiteral("upload/attachment/%1").arg(QString::fromLatin1(digest.result().toHex()));
}

QString RequestKeyStore::scheduleAction(const QString &logBookID)
{
    return QStringLiteral("save/schedule/%1").arg(logBookID.trimmed());
}

QString RequestKeyStore::fieldEditAction(qint64 qualificationTypeID, qint64 logBookID, qint64 qualificationID,
                                         qint64 stepNo, const QString &fieldKey)
{
    return QStringLiteral("edit/%1/%2/%3/%4/%5")
        .arg(qualificationTypeID)
        .arg(logBookID)
        .arg(qualificationID)
        .arg(stepNo)
        .arg(fieldKey);
}

// Answers nothing when the action has no row, which tells the caller that no key is being kept for
// it.
QCoro::Task<std::optional<PendingRequest>> RequestKeyStore::find(QString action)
{
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT requestKey, accepted, detail FROM TulvoRequestKey WHERE action = ?"), sqlParams(action));
    if (rows.isEmpty())
        co_return std::nullopt;
    const SqlRow &row = rows.first();
    co_return PendingRequest{RequestKey::kept(row.value(QStringLiteral("requestKey")).toString()),
                             row.value(QStringLiteral("accepted")).toLongLong() != 0,
                             storedDetail(row.value(QStringLiteral("detail")))};
}

QCoro::Task<PendingRequest> RequestKeyStore::start(QString action, RequestKeyOwner owner, Json detail)
{
    // The caller gets the same key and detail that are written below; a detail that is not an
    // object is replaced by an empty one.
    PendingRequest pending{RequestKey::generate(), false, detail.is_object() ? std::move(detail) : Json::object()};
    QList<SqlCommand> commands;
    // Deleting and inserting in one transaction leaves a single row for the action, and a failed
    // insert keeps the earlier key. The key is returned only after the transaction has gone
    // through.
    commands << forgetCommand(action)
             << SqlCommand{QStringLiteral("INSERT INTO TulvoRequestKey (action, requestKey, accepted, detail, logBookID, "
                                          "qualificationTypeID, createdOn) VALUES (?, ?, 0, ?, ?, ?, ?)"),
                           sqlParams(action, pending.key.text(), detailColumn(pending.detail), owner.logBookID,
                                     owner.qualificationTypeID, secondsNow())};
    co_await DBHelper::executeInTransaction(std::move(commands));
    co_return pending;
}

// Leaves the key and its accepted mark alone; an empty detail clears the column.
QCoro::Task<> RequestKeyStore::updateDetail(QString action, Json detail)
{
    co_await DBHelper::updateRawQuery(QStringLiteral("UPDATE TulvoRequestKey SET detail = ? WHERE action = ?"),
                                      sqlParams(detailColumn(detail), action));
}

// An accepted key no longer expires, since removeExpired deletes only rows with accepted 0. It
// stays until it is forgotten or replaced.
QCoro::Task<> RequestKeyStore::markAccepted(QString action)
{
    co_await DBHelper::updateRawQuery(QStringLiteral("UPDATE TulvoRequestKey SET accepted = 1 WHERE action = ?"),
                                      sqlParams(action));
}

QCoro::Task<> RequestKeyStore::forgetQuietly(QString action)
{
    // A failed delete is swallowed and the row stays, so the caller's own result is not lost to
    // it.
    try {
        co_await forget(action);
    } catch (...) {
    }
}

QCoro::Task<> RequestKeyStore::forget(QString action)
{
    const SqlCommand command = forgetCommand(action);
    co_await DBHelper::updateRawQuery(command.sql, command.params);
}

SqlCommand RequestKeyStore::forgetCommand(const QString &action)
{
    return SqlCommand{QStringLiteral("DELETE FROM TulvoRequestKey WHERE action = ?"), sqlParams(action)};
}

SqlCommand RequestKeyStore::forgetLogbookCommand(qint64 logBookID)
{
    // The recurring kinds' keys stay: their qualifications are uploaded on their own.
    QVariantList params{logBookID};
    // One placeholder per recurring kind, in the order the ids are appended after the logbook's:
    // two kinds give "NOT IN (?, ?)" with three parameters.
    QStringList placeholders;
    for (const qualificationtype::Entry &kind : qualificationtype::recurring()) {
        params.append(kind.id());
        placeholders.append(QStringLiteral("?"));
    }
    return SqlCommand{QStringLiteral("DELETE FROM TulvoRequestKey WHERE logBookID = ? AND qualificationTypeID NOT IN (%1)")
                          .arg(placeholders.join(QStringLiteral(", "))),
                      params};
}

void RequestKeyStore::maintain(SqliteDatabase &db)
{
    // One column is enough to tell the form, because all three are added in the same transaction.
    const bool earlierForm = !hasColumn(db, QStringLiteral("createdOn"));
    if (earlierForm) {
        SqliteTransaction transaction(db);
        // SQLite adds a NOT NULL column to an existing table only with a default, which also fills
        // the rows already there.
        for (const char *column : {"logBookID INT NOT NULL DEFAULT 0", "qualificationTypeID INT NOT NULL DEFAULT 0",
                                   "createdOn INT NOT NULL DEFAULT 0"})
            db.execute(QStringLiteral("ALTER TABLE TulvoRequestKey ADD COLUMN %1").arg(QLatin1String(column)));
        // Rows carried over count as created now. Left at the default 0, those not accepted would
        // be deleted by removeExpired just below.
        const qint64 now = secondsNow();
        for (const SqlRow &row : db.query(QStringLiteral("SELECT id, action, detail FROM TulvoRequestKey"))) {
            const QString action = row.value(QStringLiteral("action")).toString();
            const RequestKeyOwner owner = ownerOfAction(action);
            const Json detail = currentFormOf(action, storedDetail(row.value(QStringLiteral("detail"))));
            db.execute(QStringLiteral("UPDATE TulvoRequestKey SET detail = ?, logBookID = ?, qualificationTypeID = ?, "
                                      "createdOn = ? WHERE id = ?"),
                       {detailColumn(detail), owner.logBookID, owner.qualificationTypeID, now,
                        row.value(QStringLiteral("id"))});
        }
        transaction.commit();
    }
    removeExpired(db, secondsNow());
}

void RequestKeyStore::removeExpired(SqliteDatabase &db, qint64 now)
{
    // The limit is in seconds, like createdOn. A key exactly as old as the lifetime is still kept,
    // as the comparison is strict.
    db.execute(QStringLiteral("DELETE FROM TulvoRequestKey WHERE accepted = 0 AND createdOn < ?"),
               {now - qint64(keyLifetimeDays) * 24 * 3600});
}

/*
 * Holds the steps the qualification uploads share: reading a stored record with its edited fields
 * put back, embedding its attachments, judging the server's answer and repeating a local write
 * that failed. The rest settles whether the server already holds an upload. A snapshot of the
 * server's IDs is taken before the first send, and a later check compares it with what the server
 * reports then. An ID of 0 means none throughout, so the checks accept positive IDs only.
 */
#include "servicelayer/sync/SyncSupport.h"

#include "repository/LogBookRepo.h"
#include "repository/RepositoryAnswer.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/writes/OnceOnlyWrite.h"

#include <QCoro/QCoroTimer>
#include <chrono>

namespace syncsupport {

namespace {

// The object at the path of keys below the record; nullptr when a part is absent.
Json *objectAt(Json &record, const QString &path)
{
    Json *at = &record;
    // Empty parts are skipped, so an empty path gives the record itself and "a/b" steps into "a",
    // then "b".
    for (const QString &key : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!at->is_object())
            return nullptr;
        const auto next = at->find(key.toStdString());
        if (next == at->end())
            return nullptr;
        at = &*next;
    }
    return at->is_object() ? at : nullptr;
}

qint64 attachmentID(const Json &object, const QString &idKey)
{
    const auto id = object.find(idKey.toStdString());
    // A missing or non-integer ID gives 0, which the callers read as no attachment.
    return id != object.end() && id->is_number_integer() ? id->get<qint64>() : 0;
}

const Json *objectAt(const Json &record, const QString &path)
{
    // The cast lets both versions share one walk; it only looks keys up and never inserts, so the
    // const record stays unchanged.
    return objectAt(const_cast<Json &>(record), path);
}

// A stored name may carry the folder it was picked from; the server gets the name alone.
QString baseName(const QString &fileName)
{
    // Without a separator both searches give -1 and the whole name is kept; for "docs\a.pdf" the
    // cut is 4 and "a.pdf" remains.
    const qsizetype cut = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    return fileName.mid(cut + 1);
}

} // namespace

qint64 logBookNumber(const QString &logBookID)
{
    bool ok = false;
    const qint64 number = logBookID.trimmed().toLongLong(&ok);
    // Text that is not a whole number gives 0, while spaces around a number are ignored: " 42 "
    // gives 42.
    return ok ? number : 0;
}

QCoro::Task<Json> loadStoredRecord(QualificationType type, QString logBookID, qint64 qualificationID)
{
    // Fixed names of the registry, never a text from outside.
    const qualificationtype::Entry &kind = qualificationtype::entry(type);
    const QString column = QString::fromLatin1(kind.column);
    // SQL cannot bind table and column names, so these go into the text; the IDs are bound as
    // parameters.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE logBookID = ?").arg(column, QLatin1String(kind.table));
    QVariantList params = sqlParams(logBookNumber(logBookID));
    // A logbook may hold several rows of a recurring kind, so the row's own ID must narrow the
    // query. For the other kinds qualificationID is not used here.
    if (kind.isRecurring()) {
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(kind.idKey));
        params.append(qualificationID);
    }
    const std::optional<QByteArray> stored = co_await DBHelper::getStoredText(sql, params);
    co_return localstore::decryptedStoredObject(stored, QStringLiteral("the upload"), column);
}

QCoro::Task<Json> loadForUpload(QualificationType type, QString logBookID, qint64 qualificationID)
{
    Json record = co_await loadStoredRecord(type, logBookID, qualificationID);
    co_return co_await EditDataManager::restoreInitialFieldValues(std::move(record), logBookID,
                                                                  qualificationtype::id(type), qualificationID);
}

QString recordLanguage(const Json &record)
{
    const auto language = record.find("language");
    return language != record.end() && language->is_string() ? QString::fromStdString(language->get<std::string>())
                                                             : QString();
}

// Gives an empty text when the record is no object or the key is absent or not text;
// recurringListHolds treats an empty creation date as no match.
QString recordText(const Json &record, const char *key)
{
    const auto it = record.is_object() ? record.find(key) : record.end();
    return it != record.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

bool isAccepted(const TulvoResponse &answer)
{
    // A plain "no" is no acceptance either: the local copy goes only after a real one.
    return !answer.data.is_null() && answer.data != Json(0) && answer.data != Json(false);
}

QCoro::Task<std::optional<Json>> SyncAttachments::attachmentObject(qint64 attachmentID)
{
    TulvoResponse stored = co_await m_store.callAttachmentAPI(attachmentID);
    if (!stored.data.is_object())
        co_return std::nullopt;
    Json object = std::move(stored.data);
    if (const auto name = object.find("fileName"); name != object.end() && name->is_string())
        *name = baseName(QString::fromStdString(name->get<std::string>())).toStdString();
    // Noted only once the object has been read: the recurring upload hands the noted IDs to its
    // local removal, so a file that was not embedded must stay off the list.
    m_embedded << attachmentID;
    co_return object;
}

QCoro::Task<> SyncAttachments::attachOne(Json &record, QString path, QString idKey, QString targetKey)
{
    const Json *owner = objectAt(record, path);
    const qint64 id = owner ? attachmentID(*owner, idKey) : 0;
    if (id == 0)
        co_return;
    std::optional<Json> attachment = co_await attachmentObject(id);
    // The place is looked up again instead of keeping a pointer across the await. The record is
    // held by reference, so the caller must keep it alive and this path in place until the task
    // ends.
    if (attachment)
        (*objectAt(record, path))[targetKey.toStdString()] = std::move(*attachment);
}

// Collects the IDs without reading the files. A missing path or list gives an empty result, and
// entries without an ID are left out, so positions here need not match those in the record.
QList<qint64> attachmentIDs(const Json &record, const AttachmentList &where)
{
    QList<qint64> ids;
    const Json *owner = objectAt(record, QString::fromLatin1(where.path));
    if (!owner)
        return ids;
    const auto list = owner->find(where.listKey);
    if (list == owner->end() || !list->is_array())
        return ids;
    for (const Json &entry : *list) {
        const qint64 id = entry.is_object() ? attachmentID(entry, QString::fromLatin1(where.idKey)) : 0;
        if (id != 0)
            ids << id;
    }
    return ids;
}

QCoro::Task<> SyncAttachments::attachEach(Json &record, AttachmentList where)
{
    co_await attachEach(record, QString::fromLatin1(where.path), QString::fromLatin1(where.listKey),
                        QString::fromLatin1(where.idKey), QString::fromLatin1(where.targetKey));
}

QCoro::Task<> SyncAttachments::attachEach(Json &record, QString path, QString listKey, QString idKey,
                                          QString targetKey)
{
    // One file at a time; the list is found afresh after every read.
    for (std::size_t i = 0;; ++i) {
        const Json *owner = objectAt(record, path);
        if (!owner)
            co_return;
        const auto list = owner->find(listKey.toStdString());
        // Also the normal end of the loop: the index is tested against the list as it stands now,
        // after the last read.
        if (list == owner->end() || !list->is_array() || i >= list->size())
            co_return;
        const Json &entry = (*list)[i];
        const qint64 id = entry.is_object() ? attachmentID(entry, idKey) : 0;
        if (id == 0)
            continue;
        std::optional<Json> attachment = co_await attachmentObject(id);
        // The index still names the entry the ID came from, so each document lands beside its own
        // reference; entries skipped above keep their position.
        if (attachment)
            (*objectAt(record, path))[listKey.toStdString()][i][targetKey.toStdString()] = std::move(*attachment);
    }
}

// Turns a yes into an answer whose data is true, which isAccepted takes as an acceptance; a no
// becomes an empty optional, the sign that the server does not hold the write.
QCoro::Task<std::optional<TulvoResponse>> heldAsUploaded(QCoro::Task<bool> check)
{
    const bool held = co_await std::move(check);
    std::optional<TulvoResponse> answer;
    if (held) {
        answer.emplace();
        answer->data = true;
    }
    co_return answer;
}

// Calls the write up to three times, waiting 200 ms after the first failure and 400 ms after the
// second; the third failure is thrown to the caller. The write is started anew each time, so it
// must bear being repeated after a failed try.
QCoro::Task<> retryLocalWrite(std::function<QCoro::Task<>()> write)
{
    constexpr int attempts = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            co_await write();
            co_return;
        } catch (...) {
            if (attempt == attempts)
                throw;
        }
        // The wait stands outside the handler because C++ allows no co_await inside a catch block.
        co_await QCoro::sleepFor(std::chrono::milliseconds(200 * attempt));
    }
}

namespace {

QString syncAnswerText(const Json &object, const char *key)
{
    const auto it = object.is_object() ? object.find(key) : object.end();
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

qint64 syncAnswerInteger(const Json &object, const char *key)
{
    const auto it = object.is_object() ? object.find(key) : object.end();
    return it != object.end() && it->is_number_integer() ? it->get<qint64>() : 0;
}

const char *recurringIdKey(QualificationType type)
{
    return qualificationtype::entry(type).idKey;
}

QCoro::Task<Json> recurringList(QualificationType type, qint64 logBookID)
{
    const TulvoResponse answer = co_await repository::getWithLanguageFor<TulvoResponse>(
        QStringLiteral("api/v1/") + QLatin1String(qualificationtype::entry(type).area), QString::number(logBookID));
    // Thrown rather than taken as an empty list: an empty snapshot would make every entry listed
    // later look new.
    if (!answer.data.is_array())
        throw std::runtime_error("the server's list of the logbook holds no entries");
    co_return answer.data;
}

} // namespace

QCoro::Task<Json> recurringListSnapshot(QualificationType type, qint64 logBookID)
{
    const Json list = co_await recurringList(type, logBookID);
    Json ids = Json::array();
    // A row without a usable ID enters as 0, which does no harm because the comparisons skip such
    // rows.
    for (const Json &row : list)
        ids.push_back(syncAnswerInteger(row, recurringIdKey(type)));
    co_return Json{{"ids", std::move(ids)}};
}

QCoro::Task<bool> recurringListHolds(QualificationType type, qint64 logBookID, Json snapshot, QString createdDate)
{
    // Without a creation date nothing tells this record from another one.
    if (createdDate.isEmpty() || !snapshot.is_object() || !snapshot.value("ids", Json()).is_array())
        co_return false;
    const Json list = co_await recurringList(type, logBookID);
    for (const Json &row : list) {
        const qint64 id = syncAnswerInteger(row, recurringIdKey(type));
        // With 4 and 7 in the snapshot and 4, 7 and 9 listed now, only 9 is new. Being new is not
        // enough, since another record may have been added meanwhile; the creation date must match
        // as exact text too.
        const bool isNew = id > 0 && std::find(snapshot["ids"].begin(), snapshot["ids"].end(), Json(id)) == snapshot["ids"].end();
        if (isNew && syncAnswerText(row, "createdDate") == createdDate)
            co_return true;
    }
    co_return false;
}

// Gives the ID of the one entry added since the snapshot, or 0 when that cannot be told. With 4
// and 7 known, a list of 4, 7 and 9 gives 9, but 4, 7, 9 and 10 gives 0, as either new entry could
// be the one sought.
QCoro::Task<qint64> recurringListNewEntry(QualificationType type, qint64 logBookID, Json snapshot)
{
    if (!snapshot.is_object() || !snapshot.value("ids", Json()).is_array())
        co_return 0;
    const Json &known = snapshot["ids"];
    const Json list = co_await recurringList(type, logBookID);
    qint64 found = 0;
    int count = 0;
    for (const Json &row : list) {
        const qint64 id = syncAnswerInteger(row, recurringIdKey(type));
        if (id > 0 && std::find(known.begin(), known.end(), Json(id)) == known.end()) {
            found = id;
            ++count;
        }
    }
    co_return count == 1 ? found : 0;
}

QCoro::Task<Json> chainStatusSnapshot(qint64 logBookID, qint64 qualificationTypeID)
{
    const std::optional<TulvoResponse> status =
        co_await LogBookRepo().getQualificationStatus(QString::number(logBookID), QString::number(qualificationTypeID));
    // A status that could not be read must not pass for one without an ID: that is stored as 0,
    // and any positive ID found later would then count as new.
    if (!status)
        throw std::runtime_error("the server's status of the logbook could not be read");
    co_return Json{{"id", syncAnswerInteger(status->data, "id")}};
}

QCoro::Task<bool> chainStatusHolds(qint64 logBookID, qint64 qualificationTypeID, Json snapshot)
{
    if (!snapshot.is_object() || !snapshot.contains("id"))
        co_return false;
    const std::optional<TulvoResponse> status =
        co_await LogBookRepo().getQualificationStatus(QString::number(logBookID), QString::number(qualificationTypeID));
    const qint64 id = status ? syncAnswerInteger(status->data, "id") : 0;
    // Held means the status now names another qualification than before: 0 then and 12 now is a
    // yes, 12 both times is a no. A status that could not be read leaves the ID at 0 and gives a
    // no.
    co_return id > 0 && id != syncAnswerInteger(snapshot, "id");
}

QCoro::Task<> recordChainUpload(qint64 next, QString logBookID, QString action)
{
    // The new sync status and the removal of the request key go in one transaction, so the store
    // never shows the step as done with its key still kept, or the key gone with the step still
    // open.
    QList<SqlCommand> commands;
    commands << SqlCommand{QStringLiteral("UPDATE TulvoLogBook SET qualificationsyncstatus = ? WHERE logBookID = ?"),
                           sqlParams(next, logBookIdParam(logBookID))}
             << RequestKeyStore::forgetCommand(action);
    co_await DBHelper::executeInTransaction(std::move(commands));
    // Reached only when the transaction succeeded; if it throws, the entry for this action stays.
    AcceptedWrites::remove(action);
}

} // namespace syncsupport

#include "servicelayer/sync/SyncSupport.h"

#include "repository/LogBookRepo.h"
#include "repository/RepositoryAnswer.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/networking/APIException.h"
#include "servicelayer/networking/NetworkErrors.h"

#include <QCoro/QCoroTimer>
#include <QSet>
#include <chrono>

namespace syncsupport {

namespace {

// The object at the path of keys below the record; nullptr when a part is absent.
Json *objectAt(Json &record, const QString &path)
{
    Json *at = &record;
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
    return id != object.end() && id->is_number_integer() ? id->get<qint64>() : 0;
}

const Json *objectAt(const Json &record, const QString &path)
{
    return objectAt(const_cast<Json &>(record), path);
}

// A stored name may carry the folder it was picked from; the server gets the name alone.
QString baseName(const QString &fileName)
{
    const qsizetype cut = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    return fileName.mid(cut + 1);
}

} // namespace

qint64 logBookNumber(const QString &logBookID)
{
    bool ok = false;
    const qint64 number = logBookID.trimmed().toLongLong(&ok);
    return ok ? number : 0;
}

QCoro::Task<Json> loadStoredRecord(QString sql, QVariantList params, QString column)
{
    const std::optional<QByteArray> stored = co_await DBHelper::getStoredText(sql, params);
    co_return localstore::decryptedStoredObject(stored, QStringLiteral("the upload"), column);
}

QCoro::Task<Json> loadForUpload(QString sql, QVariantList params, QString column, QString logBookID,
                                qint64 qualificationTypeID, qint64 qualificationID)
{
    Json record = co_await loadStoredRecord(sql, params, column);
    co_return co_await EditDataManager::restoreInitialFieldValues(std::move(record), logBookID, qualificationTypeID,
                                                                  qualificationID);
}

QString recordLanguage(const Json &record)
{
    const auto language = record.find("language");
    return language != record.end() && language->is_string() ? QString::fromStdString(language->get<std::string>())
                                                             : QString();
}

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
    if (attachment)
        (*objectAt(record, path))[targetKey.toStdString()] = std::move(*attachment);
}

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
        if (list == owner->end() || !list->is_array() || i >= list->size())
            co_return;
        const Json &entry = (*list)[i];
        const qint64 id = entry.is_object() ? attachmentID(entry, idKey) : 0;
        if (id == 0)
            continue;
        std::optional<Json> attachment = co_await attachmentObject(id);
        if (attachment)
            (*objectAt(record, path))[listKey.toStdString()][i][targetKey.toStdString()] = std::move(*attachment);
    }
}

namespace {

QSet<QString> &acceptedUploads()
{
    static QSet<QString> uploads;
    return uploads;
}

} // namespace

void AcceptedUploads::add(const QString &action)
{
    acceptedUploads().insert(action);
}

bool AcceptedUploads::pending(const QString &action)
{
    return acceptedUploads().contains(action);
}

void AcceptedUploads::remove(const QString &action)
{
    acceptedUploads().remove(action);
}

void AcceptedUploads::forgetAll()
{
    acceptedUploads().clear();
}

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
        co_await QCoro::sleepFor(std::chrono::milliseconds(200 * attempt));
    }
}

bool isLostAnswer(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const TimeoutException &) {
        return true;
    } catch (const DataException &e) {
        // The texts APIProvider gives a connection that was lost or closed.
        return e.message() == QLatin1String("No Internet connection")
               || e.message().startsWith(QLatin1String("The connection was closed by the"));
    } catch (...) {
        return false;
    }
}

namespace {

// Whether the server holds the upload; nothing when the check failed and so
// cannot tell.
QCoro::Task<std::optional<bool>> serverHolds(const OnceOnlyUpload &upload, Json snapshot)
{
    try {
        co_return co_await upload.heldBy(std::move(snapshot));
    } catch (...) {
        co_return std::nullopt;
    }
}

// The server has it: a retry in this run or after a restart only finishes
// the local write. The mark in the store is best effort (the store may be
// what failed); without it the next run asks the server first.
QCoro::Task<> noteAccepted(const QString &action)
{
    AcceptedUploads::add(action);
    try {
        co_await RequestKeyStore::markAccepted(action, nullptr);
    } catch (...) {
    }
}

} // namespace

QCoro::Task<bool> uploadOnce(OnceOnlyUpload upload)
{
    if (AcceptedUploads::pending(upload.action))
        co_return true;
    std::optional<PendingRequest> kept = co_await RequestKeyStore::find(upload.action);
    if (kept && kept->accepted) {
        AcceptedUploads::add(upload.action);
        co_return true;
    }
    // A key kept from an earlier try: that request may have reached the server.
    // Coroutine rule 6 (CoroutineRules.h).
    // Sent again only when the server says it does not hold it.
    // When the server cannot be asked, its failure ends the try unsent.
    if (kept) {
        const bool held = co_await upload.heldBy(kept->detail);
        if (held) {
            co_await noteAccepted(upload.action);
            co_return true;
        }
    } else {
        Json snapshot = co_await upload.snapshot();
        kept = co_await RequestKeyStore::start(upload.action, std::move(snapshot));
    }
    bool accepted = false;
    std::exception_ptr failure;
    try {
        accepted = co_await upload.send(kept->key);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (!isLostAnswer(failure))
            std::rethrow_exception(failure);
        const std::optional<bool> held = co_await serverHolds(upload, kept->detail);
        if (!held.value_or(false))
            std::rethrow_exception(failure);
        accepted = true;
    }
    if (accepted) {
        co_await noteAccepted(upload.action);
        co_return true;
    }
    // Refused: nothing was applied, and a later try is a request of its own.
    try {
        co_await RequestKeyStore::forget(upload.action);
    } catch (...) {
    }
    co_return false;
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

const char *recurringIdKey(const QString &area)
{
    return area == QLatin1String("RQ") ? "repairQualificationID" : "maintenanceQualificationID";
}

QCoro::Task<Json> recurringList(QString area, qint64 logBookID)
{
    const TulvoResponse answer = co_await repository::getWithLanguageFor<TulvoResponse>(
        QStringLiteral("api/v1/") + area, QString::number(logBookID));
    if (!answer.data.is_array())
        throw std::runtime_error("the server's list of the logbook holds no entries");
    co_return answer.data;
}

} // namespace

QCoro::Task<Json> recurringListSnapshot(QString area, qint64 logBookID)
{
    const Json list = co_await recurringList(area, logBookID);
    Json ids = Json::array();
    for (const Json &row : list)
        ids.push_back(syncAnswerInteger(row, recurringIdKey(area)));
    co_return Json{{"ids", std::move(ids)}};
}

QCoro::Task<bool> recurringListHolds(QString area, qint64 logBookID, Json snapshot, QString createdDate)
{
    // Without a creation date nothing tells this record from another one.
    if (createdDate.isEmpty() || !snapshot.is_object() || !snapshot.value("ids", Json()).is_array())
        co_return false;
    const Json list = co_await recurringList(area, logBookID);
    for (const Json &row : list) {
        const qint64 id = syncAnswerInteger(row, recurringIdKey(area));
        const bool isNew = id > 0 && std::find(snapshot["ids"].begin(), snapshot["ids"].end(), Json(id)) == snapshot["ids"].end();
        if (isNew && syncAnswerText(row, "createdDate") == createdDate)
            co_return true;
    }
    co_return false;
}

QCoro::Task<qint64> recurringListNewEntry(QString area, qint64 logBookID, Json snapshot)
{
    if (!snapshot.is_object() || !snapshot.value("ids", Json()).is_array())
        co_return 0;
    const Json &known = snapshot["ids"];
    const Json list = co_await recurringList(area, logBookID);
    qint64 found = 0;
    int count = 0;
    for (const Json &row : list) {
        const qint64 id = syncAnswerInteger(row, recurringIdKey(area));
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
    co_return id > 0 && id != syncAnswerInteger(snapshot, "id");
}

QCoro::Task<> recordChainUpload(qint64 next, QString logBookID, QString action)
{
    QList<SqlCommand> commands;
    commands << SqlCommand{QStringLiteral("UPDATE TulvoLogBook SET qualificationsyncstatus = ? WHERE logBookID = ?"),
                           sqlParams(next, logBookIdParam(logBookID))}
             << RequestKeyStore::forgetCommand(action);
    co_await DBHelper::executeInTransaction(std::move(commands));
    AcceptedUploads::remove(action);
}

} // namespace syncsupport

#include "servicelayer/sync/SyncSupport.h"

#include "presentation/helpers/DBHelper.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/edit/EditDataManager.h"

#include <QCoro/QCoroTimer>
#include <QHash>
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
    const SqlRows rows = co_await DBHelper::getRawQueryResult(sql, params);
    co_return localstore::decryptedObject(localstore::firstRow(rows, QStringLiteral("the upload")), column);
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

bool isAccepted(const TulvoResponse &answer)
{
    // A plain "no" is no acceptance either: the local copy goes only after a real one.
    return !answer.data.is_null() && answer.data != Json(0) && answer.data != Json(false);
}

QCoro::Task<std::optional<Json>> SyncAttachments::attachmentObject(qint64 attachmentID)
{
    const TulvoResponse stored = co_await m_store.callAttachmentAPI(attachmentID);
    if (!stored.data.is_object())
        co_return std::nullopt;
    Json object = stored.data;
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

QHash<QString, QList<qint64>> &acceptedUploads()
{
    static QHash<QString, QList<qint64>> uploads;
    return uploads;
}

} // namespace

QString AcceptedUploads::key(const QString &kind, qint64 logBookID, qint64 qualificationID)
{
    return QStringLiteral("%1/%2/%3").arg(kind).arg(logBookID).arg(qualificationID);
}

void AcceptedUploads::add(const QString &key, QList<qint64> attachments)
{
    acceptedUploads().insert(key, std::move(attachments));
}

std::optional<QList<qint64>> AcceptedUploads::pending(const QString &key)
{
    const auto found = acceptedUploads().constFind(key);
    if (found == acceptedUploads().constEnd())
        return std::nullopt;
    return *found;
}

void AcceptedUploads::remove(const QString &key)
{
    acceptedUploads().remove(key);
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

} // namespace syncsupport

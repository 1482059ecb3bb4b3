#include "servicelayer/data/RequestKeyStore.h"

#include "servicelayer/networking/RequestKey.h"

#include <QCryptographicHash>

namespace {

Json storedRequestDetail(const QVariant &stored)
{
    if (stored.isNull())
        return nullptr;
    Json detail = Json::parse(stored.toString().toStdString(), nullptr, false);
    return detail.is_discarded() ? Json() : detail;
}

QVariant requestDetailColumn(const Json &detail)
{
    return detail.is_null() ? QVariant() : QVariant(QString::fromStdString(detail.dump()));
}

std::string requestBodyDigest(const Json &body)
{
    return QCryptographicHash::hash(json::dumpBytes(body), QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace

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
    return QStringLiteral("save/%1/%2/%3/%4").arg(qualificationTypeID).arg(logBookID.trimmed()).arg(qualificationID).arg(stepNo);
}

QString RequestKeyStore::reviewAction(qint64 qualificationTypeID, const QString &logBookID, qint64 qualificationID)
{
    return QStringLiteral("review/%1/%2/%3").arg(qualificationTypeID).arg(logBookID.trimmed()).arg(qualificationID);
}

QString RequestKeyStore::logBookCreateAction()
{
    return QStringLiteral("create/logbook");
}

QString RequestKeyStore::attachmentAction(const QString &fileName, const QByteArray &contents)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(fileName.toUtf8());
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

QCoro::Task<std::optional<PendingRequest>> RequestKeyStore::find(QString action)
{
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT requestKey, accepted, detail FROM TulvoRequestKey WHERE action = ?"), sqlParams(action));
    if (rows.isEmpty())
        co_return std::nullopt;
    const SqlRow &row = rows.first();
    co_return PendingRequest{row.value(QStringLiteral("requestKey")).toString(),
                             row.value(QStringLiteral("accepted")).toLongLong() != 0,
                             storedRequestDetail(row.value(QStringLiteral("detail")))};
}

QCoro::Task<PendingRequest> RequestKeyStore::start(QString action, Json detail)
{
    PendingRequest pending{RequestKey::generate(), false, std::move(detail)};
    QList<SqlCommand> commands;
    commands << forgetCommand(action)
             << SqlCommand{QStringLiteral("INSERT INTO TulvoRequestKey (action, requestKey, accepted, detail) "
                                          "VALUES (?, ?, 0, ?)"),
                           sqlParams(action, pending.key, requestDetailColumn(pending.detail))};
    co_await DBHelper::executeInTransaction(std::move(commands));
    co_return pending;
}

QCoro::Task<> RequestKeyStore::markAccepted(QString action, Json detail)
{
    co_await DBHelper::updateRawQuery(
        QStringLiteral("UPDATE TulvoRequestKey SET accepted = 1, detail = ? WHERE action = ?"),
        sqlParams(requestDetailColumn(detail), action));
}

QCoro::Task<QString> RequestKeyStore::keyFor(QString action)
{
    QString key;
    try {
        const std::optional<PendingRequest> kept = co_await find(action);
        if (kept)
            key = kept->key;
        else
            key = (co_await start(action)).key;
    } catch (...) {
        key = RequestKey::generate();
    }
    co_return key;
}

QCoro::Task<QString> RequestKeyStore::keyForBody(QString action, Json body)
{
    const std::string digest = requestBodyDigest(body);
    QString key;
    try {
        const std::optional<PendingRequest> kept = co_await find(action);
        if (kept && kept->detail.is_object() && kept->detail.value("body", std::string()) == digest) {
            key = kept->key;
        } else {
            Json detail{{"body", digest}};
            key = (co_await start(action, std::move(detail))).key;
        }
    } catch (...) {
        key = RequestKey::generate();
    }
    co_return key;
}

QCoro::Task<> RequestKeyStore::forgetQuietly(QString action)
{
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

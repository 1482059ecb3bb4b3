/*
 * Turns the logbook identifier into a numeric key, then stores and reads forms through LogBookData
 * and removes them through DBHelper. The two writing coroutines log every exception and end
 * normally, so their callers cannot tell a failure from the result.
 */
#include "servicelayer/data/BackupDataManager.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LogBookData.h"

#include <QPointer>

namespace {

const Errorlog::Source backupErrors{QStringLiteral("BackupDataManager"), QStringLiteral("backupdatamanager")};

} // namespace

qint64 BackupDataManager::backupLogBookID(const QString &logBookID)
{
    bool ok = false;
    // " 42 " gives 42; "12a" gives 0, so all unreadable identifiers share the key 0.
    const qint64 id = logBookID.trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

QCoro::Task<> BackupDataManager::addBackupData(QObject *context, QString logBookID, qint64 stepNo,
                                               qint64 qualificationTypeID, Json form)
{
    // The context may be destroyed while the coroutine is suspended; the guard then reads null
    // instead of dangling when the error is logged.
    QPointer<QObject> guard(context);
    const qint64 id = backupLogBookID(logBookID);
    try {
        // The removal runs before the insertion: the database keeps the order of issue.
        co_await DBHelper::deleteBackupData(id);
        // Reached only when the removal succeeded, so a failed removal never leaves two backups
        // for the logbook.
        co_await LogBookData().addBackupData(id, stepNo, qualificationTypeID, std::move(form));
    } catch (...) {
        backupErrors.captureCurrent("addBackupData", guard);
    }
}

QCoro::Task<> BackupDataManager::deleteBackupData(QObject *context, QString logBookID)
{
    QPointer<QObject> guard(context);
    try {
        co_await DBHelper::deleteBackupData(backupLogBookID(logBookID));
    } catch (...) {
        backupErrors.captureCurrent("deleteBackupData", guard);
    }
}

QCoro::Task<std::optional<TulvoResponse>> BackupDataManager::getBackupData(QObject *context, QString logBookID,
                                                                           qint64 stepNo, qint64 qualificationTypeID)
{
    if (!DBHelper::isOpen()) {
        try {
            // captureCurrent() is given no exception, so one is thrown here and caught at once to
            // be the current one.
            throw DatabaseNotOpenError();
        } catch (...) {
            backupErrors.captureCurrent("getBackupData", context);
        }
        co_return std::nullopt;
    }
    co_return co_await LogBookData().getBackupData(backupLogBookID(logBookID), stepNo, qualificationTypeID);
}

#pragma once

// Keeps the form of a step whose save failed, so the user's entries are not
// lost: one backup per logbook (storing one removes the logbook's others), kept
// encrypted in the local database and offered again when the step reopens.
// Works the same online and offline, for every qualification type.

#include "domain/model/common/TulvoResponse.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

class BackupDataManager {
public:
    // Replaces the logbook's backup by this form. Failures are logged (and
    // shown in `context`), never passed on: the caller is already handling a
    // failed save. A logbook identifier that is no whole number counts as 0.
    static QCoro::Task<> addBackupData(QObject *context, QString logBookID, qint64 stepNo,
                                       qint64 qualificationTypeID, Json form);

    // Removes the logbook's backup after a successful save; failures are logged.
    static QCoro::Task<> deleteBackupData(QObject *context, QString logBookID);

    // data: the form kept for exactly this logbook, step and type, or empty.
    // Nothing when the database cannot be asked (logged); a backup that cannot
    // be read fails to the caller.
    static QCoro::Task<std::optional<TulvoResponse>> getBackupData(QObject *context, QString logBookID,
                                                                   qint64 stepNo, qint64 qualificationTypeID);

    // The logbook a backup is kept under: the identifier, or 0 when it is none.
    static qint64 backupLogBookID(const QString &logBookID);
};

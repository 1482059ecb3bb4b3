#pragma once

// The local database of offline work: one SQLite file, opened once and kept for
// the whole process, with the raw operations every local store is built on.
//
// DBHelper knows next to nothing of records or encryption; the stores bind
// already encrypted texts. Only the removal of an uploaded logbook reads its
// MQ and RQ records, to keep the files they name. Every statement binds its values as parameters. The one
// connection runs requests in the order they are issued: the tasks below do
// their SQLite work before they first return, so a request issued later always
// runs after one issued earlier, awaited or not.
//
// The file keeps its commits in a write-ahead log flushed at every commit
// (SqliteDatabase::useWriteAheadLog): a commit that returned survives a crash,
// and another program reading the file meanwhile sees the last commit. The
// log ("-wal") and its index ("-shm") are as private as the file (0600, in a
// 0700 folder); closing the connection folds the log into the file.

#include "servicelayer/data/SqliteDatabase.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>
#include <stdexcept>

// Any use of the database before initializeSchema has opened it.
class DatabaseNotOpenError : public std::logic_error {
public:
    DatabaseNotOpenError() : std::logic_error("the local database is not open") {}
};

// One statement of a batch run in a single transaction. With requiredChanges
// the batch fails (and is rolled back) unless the statement changes exactly
// that many rows.
struct SqlCommand {
    QString sql;
    QVariantList params;
    std::optional<qint64> requiredChanges = std::nullopt;
};

// A batch statement changed another number of rows than it required.
class UnexpectedChangesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The outcome of one command of a batch.
struct SqlCommandResult {
    qint64 lastInsertId = 0;
    qint64 changes = 0;
};

class DBHelper {
public:
    static constexpr const char *folderName = "tulvodb";
    static constexpr const char *fileName = "equipmentqualification.db";

    // "<private data folder>/tulvodb/equipmentqualification.db"; creates the
    // folders (owner-only) when missing.
    static QString databasePath();

    // The open connection; throws DatabaseNotOpenError before initializeSchema.
    static SqliteDatabase &database();
    static bool isOpen();

    // Opens the database file (creating folder and file when missing) and
    // creates the tables that are missing. Existing tables and rows stay.
    static QCoro::Task<> initializeSchema();
    // The same on a given file (tests and tools keep their databases apart).
    static QCoro::Task<> initializeSchema(QString filePath);
    // The same, with the file opened and the tables created on a worker
    // thread, so that the interface keeps painting meanwhile (the start-up).
    // The new connection replaces the old one once it is ready; until then
    // requests go to the old one (or fail when there is none).
    static QCoro::Task<> initializeSchemaInBackground();
    static QCoro::Task<> initializeSchemaInBackground(QString filePath);
    // Drops the connection (tests reopen to see what a new start sees).
    static void closeDatabase();

    static QCoro::Task<SqlRows> getRawQueryResult(QString sql, QVariantList params = {});
    // The first column of the first row as SQLite holds its text (UTF-8), for
    // a record column read and decrypted without a QString in between;
    // nothing when there is no row, a null array when the value is not text.
    static QCoro::Task<std::optional<QByteArray>> getStoredText(QString sql, QVariantList params = {});
    // Runs an UPDATE (or DELETE); the number of rows changed.
    static QCoro::Task<qint64> updateRawQuery(QString sql, QVariantList params = {});
    // Runs an INSERT; the new row's identifier.
    static QCoro::Task<qint64> insertQuery(QString sql, QVariantList params = {});
    // Runs the commands in one transaction: all of them take effect or none.
    static QCoro::Task<QList<SqlCommandResult>> executeInTransaction(QList<SqlCommand> commands);

    // True when a table of offline work holds a row, all of which carry data
    // encrypted with the field-cipher key. The user table does not count: its
    // one row is a copy of the last logged-in user that every login replaces.
    static bool holdsEncryptedData();

    static QCoro::Task<> deleteUserDetails();
    static QCoro::Task<> deleteBackupData(qint64 logBookID);
    // Removes an uploaded logbook's row with its attachments and edit rows, in
    // one transaction. Its MQs and RQs are uploaded on their own and stay, and
    // so do their edit rows (the recurring kinds') and the attachments their records
    // name (all of the logbook's attachments when such a record cannot be
    // read). The request keys of the chain's uploads go with it. A text that
    // is not a whole number removes nothing.
    static QCoro::Task<> deleteLogbook(QString logBookID);
    // Removes an uploaded MQ or RQ: its row, its edit rows, the given
    // attachments (those it sent) and its upload's request key, in one
    // transaction.
    static QCoro::Task<> deleteMQ(qint64 logBookID, qint64 maintenanceQualificationID,
                                  QList<qint64> attachmentIDs = {});
    static QCoro::Task<> deleteRQ(qint64 logBookID, qint64 repairQualificationID, QList<qint64> attachmentIDs = {});

    // The table names, in creation order.
    static QStringList tableNames();
    // The table of the offline list's rows, derived from TulvoLogBook's and
    // made after the tables above (LogBookData::deriveListRows).
    static QString listRowTableName();

private:
    // Opens the file (creating folder and file when missing) and creates the
    // missing tables, on a connection of its own; touches nothing shared, so
    // it may run on any thread.
    static std::unique_ptr<SqliteDatabase> openWithSchema(const QString &filePath);
    static std::unique_ptr<SqliteDatabase> s_database;
};

// The parameter list of a statement, built by a call: nothing braced inside an
// await (CoroutineRules.h).
template <class... Values>
QVariantList sqlParams(Values &&...values)
{
    return QVariantList{QVariant(std::forward<Values>(values))...};
}

// A logbook identifier held as text, bound as a whole number; a text that is not
// one binds as NULL and so matches no row.
QVariant logBookIdParam(const QString &logBookID);

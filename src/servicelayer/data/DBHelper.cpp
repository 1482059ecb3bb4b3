#include "servicelayer/data/DBHelper.h"

#include "domain/model/common/QualificationType.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/datafolder/AppPaths.h"
#include "servicelayer/sync/SyncSupport.h"

#include <QCoro/QCoroThread>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

std::unique_ptr<SqliteDatabase> DBHelper::s_database;

namespace {

// Declared types exactly as the stored files have them; created in this order.
struct TableDefinition {
    const char *name;
    const char *columns;
};

constexpr TableDefinition tables[] = {
    {"TulvoLogBook",
     "id INTEGER PRIMARY KEY AUTOINCREMENT, logBookID INT NOT NULL, logBookNumber VARCHAR NOT NULL, "
     "logBookStartOff BLOB, dq BLOB, iq BLOB, oq BLOB, pq BLOB, rc BLOB, qr BLOB, qualificationStatus BLOB, "
     "qualificationsyncstatus INT NOT NULL, createdBy VARCHAR, createdOn VARCHAR, modifiedBy VARCHAR, "
     "modifiedOn VARCHAR"},
    {"TulvoUser",
     "id INTEGER PRIMARY KEY AUTOINCREMENT, userID INT NOT NULL, userDetails BLOB, createdBy VARCHAR, "
     "createdOn VARCHAR, modifiedBy VARCHAR, modifiedOn VARCHAR"},
    {"TulvoLogBookAttachment",
     "id INTEGER PRIMARY KEY AUTOINCREMENT, logBookID INT NOT NULL, attachmentDetails BLOB, createdBy VARCHAR, "
     "createdOn VARCHAR, modifiedBy VARCHAR, modifiedOn VARCHAR"},
    {"TulvoCommonValues",
     "id INTEGER PRIMARY KEY AUTOINCREMENT, commonValues BLOB, logBookID INT NOT NULL, createdBy VARCHAR, "
     "createdOn VARCHAR, modifiedBy VARCHAR, modifiedOn VARCHAR"},
    {"TulvoEditDetails",
     "id INTEGER PRIMARY KEY AUTOINCREMENT, transactions BLOB, logBookID INT NOT NULL, qualificationID INT NOT NULL, "
     "qualificationTypeID INT NOT NULL, stepNo INT NOT NULL, fieldID INT NOT NULL, fieldName VARCHAR, "
     "userID INT NOT NULL, language VARCHAR"},
    {"TulvoRQLogBookDetails",
     "id INTEGER PRIMARY KEY AUTOINCREMENT, logBookID INT NOT NULL, logbookNumber VARCHAR, rq BLOB, "
     "isSavedForLater INT NOT NULL, stepStatus INT NOT NULL, stepNo INT NOT NULL, repairQualificationID INT NOT NULL, "
     "repairQualificationNumber VARCHAR, createdBy VARCHAR, createdOn VARCHAR, modifiedBy VARCHAR, "
     "modifiedOn VARCHAR, executorFullName VARCHAR, language VARCHAR"},
    {"TulvoMQLogBookDetails",
     "id INTEGER PRIMARY KEY AUTOINCREMENT, logBookID INT NOT NULL, logbookNumber VARCHAR, mq BLOB, "
     "isSavedForLater INT NOT NULL, stepStatus INT NOT NULL, stepNo INT NOT NULL, "
     "maintenanceQualificationID INT NOT NULL, maintenanceQualificationNumber VARCHAR, createdBy VARCHAR, "
     "createdOn VARCHAR, modifiedBy VARCHAR, modifiedOn VARCHAR, executorFullName VARCHAR, language VARCHAR"},
    {"TulvoBackupData",
     "id INTEGER PRIMARY KEY AUTOINCREMENT, logBookID INT NOT NULL, stepNo INT NOT NULL, "
     "qualificationTypeID INT NOT NULL, backupData BLOB"},
    // The request keys of actions not known to be done (RequestKeyStore).
    // Files written before keys kept their owner and age gain those columns
    // when opened (RequestKeyStore::maintain).
    {"TulvoRequestKey",
     "id INTEGER PRIMARY KEY AUTOINCREMENT, action VARCHAR NOT NULL UNIQUE, requestKey VARCHAR NOT NULL, "
     "accepted INT NOT NULL DEFAULT 0, detail VARCHAR, logBookID INT NOT NULL DEFAULT 0, "
     "qualificationTypeID INT NOT NULL DEFAULT 0, createdOn INT NOT NULL DEFAULT 0"},
};

// Lookups by logbook (every read, update and delete of a logbook's rows)
// would otherwise scan the whole table, each row's records included. Created
// when missing, so files written before gain them when opened; an index
// changes no stored row.
constexpr TableDefinition logBookIndexes[] = {
    {"TulvoLogBook_logBookID", "TulvoLogBook (logBookID)"},
    {"TulvoCommonValues_logBookID", "TulvoCommonValues (logBookID)"},
};

// The offline list's rows as the list shows them, one per TulvoLogBook row
// under the same id (OfflineDashboardList::deriveListRows): the field
// cipher's text of a JSON object of the shown texts, or NULL for a row that
// could not be read when it was derived (the list reads that one from its
// records); pending while the row is still to be derived. Kept apart from
// the logbook's row, whose records (40-75 KB once worked) stand before every
// column the list would read there. Derived from the row, never the other
// way round: the triggers below mark a row's list row pending when the row
// is written with another number, creation date, logbook or progress record,
// and remove it with the row, so the writers of TulvoLogBook need not know of
// it; the list derives the pending ones when it loads, finding them through
// a partial index of the pending rows alone. A file written before gains the
// table with every stored row pending, and keeps every stored row.
constexpr TableDefinition listRowTable = {"TulvoLogBookListRow",
                                          "id INTEGER PRIMARY KEY, shownFields BLOB, pending INT NOT NULL DEFAULT 1"};
constexpr const char *listRowSchema[] = {
    "CREATE INDEX IF NOT EXISTS TulvoLogBookListRow_pending ON TulvoLogBookListRow (id) WHERE pending = 1",
    "CREATE TRIGGER IF NOT EXISTS TulvoLogBook_listRowAdded AFTER INSERT ON TulvoLogBook BEGIN "
    "INSERT OR REPLACE INTO TulvoLogBookListRow (id, shownFields, pending) VALUES (NEW.id, NULL, 1); END",
    "CREATE TRIGGER IF NOT EXISTS TulvoLogBook_listRowChanged AFTER UPDATE OF id, logBookID, logBookNumber, "
    "logBookStartOff, qualificationStatus, createdOn ON TulvoLogBook BEGIN "
    "DELETE FROM TulvoLogBookListRow WHERE id = OLD.id; "
    "INSERT OR REPLACE INTO TulvoLogBookListRow (id, shownFields, pending) VALUES (NEW.id, NULL, 1); END",
    "CREATE TRIGGER IF NOT EXISTS TulvoLogBook_listRowRemoved AFTER DELETE ON TulvoLogBook BEGIN "
    "DELETE FROM TulvoLogBookListRow WHERE id = OLD.id; END",
};

// The list rows' table with its index and triggers, made in one transaction;
// a file that had no such table gains it with every stored row pending.
void ensureListRows(SqliteDatabase &db)
{
    const QString table = QString::fromLatin1(listRowTable.name);
    const bool existed = !db.query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                                   {table})
                              .isEmpty();
    SqliteTransaction transaction(db);
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table, QLatin1String(listRowTable.columns)));
    for (const char *statement : listRowSchema)
        db.execute(QString::fromLatin1(statement));
    if (!existed)
        db.execute(QStringLiteral("INSERT INTO %1 (id, shownFields, pending) SELECT id, NULL, 1 FROM TulvoLogBook")
                       .arg(table));
    transaction.commit();
}

// A folder given by the caller: created when missing, kept readable by its owner only.
void ensurePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw SqliteError(14 /* SQLITE_CANTOPEN */, QStringLiteral("cannot create the folder %1").arg(path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

QVariant logBookIdParam(const QString &logBookID)
{
    bool ok = false;
    const qint64 id = logBookID.trimmed().toLongLong(&ok);
    return ok ? QVariant(id) : QVariant();
}

QString DBHelper::databasePath()
{
    return QDir(AppPaths::dataSubFolder(QLatin1String(folderName))).filePath(QLatin1String(fileName));
}

SqliteDatabase &DBHelper::database()
{
    if (!s_database)
        throw DatabaseNotOpenError();
    return *s_database;
}

bool DBHelper::isOpen()
{
    return s_database != nullptr;
}

QString DBHelper::listRowTableName()
{
    return QString::fromLatin1(listRowTable.name);
}

QStringList DBHelper::tableNames()
{
    QStringList names;
    for (const auto &table : tables)
        names << QString::fromLatin1(table.name);
    return names;
}

std::unique_ptr<SqliteDatabase> DBHelper::openWithSchema(const QString &filePath)
{
    const QFileInfo info(filePath);
    ensurePrivateFolder(info.absolutePath());
    auto db = std::make_unique<SqliteDatabase>(info.absoluteFilePath());
    // Private before anything is read or written: SQLite gives the log and
    // its index, made from here on, the permissions of the file.
    QFile::setPermissions(info.absoluteFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Full flushes in a write-ahead log: a commit that returned is on the
    // disk, as with the rollback journal, but each costs one flush of the
    // log instead of the journal's three to four flushes and its removal.
    db->useWriteAheadLog();
    for (const auto &table : tables) {
        db->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                        .arg(QLatin1String(table.name), QLatin1String(table.columns)));
    }
    for (const auto &index : logBookIndexes) {
        db->execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2")
                        .arg(QLatin1String(index.name), QLatin1String(index.columns)));
    }
    ensureListRows(*db);
    RequestKeyStore::maintain(*db);
    return db;
}

QCoro::Task<> DBHelper::initializeSchema()
{
    co_await initializeSchema(databasePath());
}

QCoro::Task<> DBHelper::initializeSchema(QString filePath)
{
    s_database = openWithSchema(filePath);
    co_return;
}

QCoro::Task<> DBHelper::initializeSchemaInBackground()
{
    co_await initializeSchemaInBackground(databasePath());
}

// The connection is opened serialised (SQLITE_OPEN_FULLMUTEX), so SQLite lets
// a connection made on one thread be used on another. The worker alone uses
// it until it has finished; only then does this thread take it over, and from
// then on every request runs on this thread, in the order issued.
QCoro::Task<> DBHelper::initializeSchemaInBackground(QString filePath)
{
    std::unique_ptr<SqliteDatabase> opened;
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&opened, &failure, filePath] {
        try {
            opened = openWithSchema(filePath);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    worker->setObjectName(QStringLiteral("DBHelper open"));
    worker->start();
    co_await qCoro(worker.get()).waitForFinished();
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
    s_database = std::move(opened);
}

void DBHelper::closeDatabase()
{
    s_database.reset();
}

QCoro::Task<SqlRows> DBHelper::getRawQueryResult(QString sql, QVariantList params)
{
    co_return database().query(sql, params);
}

QCoro::Task<std::optional<QByteArray>> DBHelper::getStoredText(QString sql, QVariantList params)
{
    co_return database().queryFirstText(sql, params);
}

QCoro::Task<qint64> DBHelper::updateRawQuery(QString sql, QVariantList params)
{
    SqliteDatabase &db = database();
    db.execute(sql, params);
    co_return db.changes();
}

QCoro::Task<qint64> DBHelper::insertQuery(QString sql, QVariantList params)
{
    SqliteDatabase &db = database();
    db.execute(sql, params);
    co_return db.lastInsertId();
}

QCoro::Task<QList<SqlCommandResult>> DBHelper::executeInTransaction(QList<SqlCommand> commands)
{
    SqliteDatabase &db = database();
    QList<SqlCommandResult> results;
    SqliteTransaction transaction(db);
    for (const SqlCommand &command : commands) {
        db.execute(command.sql, command.params);
        results.append({db.lastInsertId(), db.changes()});
        if (command.requiredChanges && db.changes() != *command.requiredChanges)
            throw UnexpectedChangesError("a statement of the batch changed " + std::to_string(db.changes())
                                         + " rows instead of " + std::to_string(*command.requiredChanges));
    }
    transaction.commit();
    co_return results;
}

bool DBHelper::holdsEncryptedData()
{
    SqliteDatabase &db = database();
    for (const auto &table : tables) {
        if (QLatin1String(table.name) == QLatin1String("TulvoUser")
            || QLatin1String(table.name) == QLatin1String("TulvoRequestKey"))
            continue;
        const SqlRows rows =
            db.query(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1) AS found").arg(QLatin1String(table.name)));
        if (!rows.isEmpty() && rows.first().value(QStringLiteral("found")).toLongLong() != 0)
            return true;
    }
    return false;
}

QCoro::Task<> DBHelper::deleteUserDetails()
{
    database().execute(QStringLiteral("DELETE FROM TulvoUser"));
    co_return;
}

QCoro::Task<> DBHelper::deleteBackupData(qint64 logBookID)
{
    // Every successful save removes the logbook's backup, and almost always
    // there is none: a look first spares those saves a write transaction of
    // their own (its lock and its commit) after the save's.
    SqliteDatabase &db = database();
    const SqlRows kept =
        db.query(QStringLiteral("SELECT 1 AS kept FROM TulvoBackupData WHERE logBookID = ? LIMIT 1"), {logBookID});
    if (!kept.isEmpty())
        db.execute(QStringLiteral("DELETE FROM TulvoBackupData WHERE logBookID = ?"), {logBookID});
    co_return;
}

namespace {

// The attachments that the logbook's MQs and RQs name: they are uploaded apart
// from the chain and keep their files until then. Nothing when every
// attachment of the logbook must stay because a record cannot be read.
std::optional<QSet<qint64>> attachmentsOfKeptQualifications(SqliteDatabase &db, const QVariant &logBookID)
{
    QSet<qint64> kept;
    const struct {
        QualificationType type;
        const syncsupport::AttachmentList &where;
    } sources[] = {
        {QualificationType::MQ, syncsupport::mqAttachments},
        {QualificationType::RQ, syncsupport::rqAttachments},
    };
    for (const auto &source : sources) {
        const qualificationtype::Entry &kind = qualificationtype::entry(source.type);
        const QString column = QString::fromLatin1(kind.column);
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE logBookID = ?").arg(column, QLatin1String(kind.table));
        for (const SqlRow &row : db.query(sql, {logBookID})) {
            if (localstore::isEmptyColumn(row, column))
                continue;
            try {
                for (qint64 id : syncsupport::attachmentIDs(localstore::decryptedObject(row, column), source.where))
                    kept.insert(id);
            } catch (...) {
                // An orphaned file costs only space; a file the MQ or RQ still needs could not be had back.
                return std::nullopt;
            }
        }
    }
    return kept;
}

} // namespace

QCoro::Task<> DBHelper::deleteLogbook(QString logBookID)
{
    SqliteDatabase &db = database();
    const QVariant id = logBookIdParam(logBookID);
    const std::optional<QSet<qint64>> kept = attachmentsOfKeptQualifications(db, id);
    SqliteTransaction transaction(db);
    if (kept) {
        const SqlRows attachments =
            db.query(QStringLiteral("SELECT id FROM TulvoLogBookAttachment WHERE logBookID = ?"), {id});
        for (const SqlRow &row : attachments) {
            const qint64 attachmentID = row.value(QStringLiteral("id")).toLongLong();
            if (!kept->contains(attachmentID))
                db.execute(QStringLiteral("DELETE FROM TulvoLogBookAttachment WHERE id = ?"), {attachmentID});
        }
    }
    // The recurring kinds' edit rows stay.
    QVariantList editParams{id};
    QStringList placeholders;
    for (const qualificationtype::Entry &kind : qualificationtype::recurring()) {
        editParams.append(kind.id());
        placeholders.append(QStringLiteral("?"));
    }
    db.execute(QStringLiteral("DELETE FROM TulvoEditDetails WHERE logBookID = ? AND qualificationTypeID NOT IN (%1)")
                   .arg(placeholders.join(QStringLiteral(", "))),
               editParams);
    db.execute(QStringLiteral("DELETE FROM TulvoLogBook WHERE logBookID = ?"), {id});
    const SqlCommand keys = RequestKeyStore::forgetLogbookCommand(id.toLongLong());
    db.execute(keys.sql, keys.params);
    transaction.commit();
    co_return;
}

namespace {

// One MQ or RQ with its edit rows and the attachments it sent, in one transaction.
void deleteMaintenanceOrRepair(QualificationType type, qint64 logBookID, qint64 qualificationID,
                               const QList<qint64> &attachmentIDs)
{
    const qualificationtype::Entry &kind = qualificationtype::entry(type);
    const qint64 typeID = kind.id();
    SqliteDatabase &db = DBHelper::database();
    SqliteTransaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM %1 WHERE logBookID = ? AND %2 = ?")
                   .arg(QLatin1String(kind.table), QLatin1String(kind.idKey)),
               {logBookID, qualificationID});
    db.execute(QStringLiteral("DELETE FROM TulvoEditDetails WHERE logBookID = ? AND qualificationID = ? "
                              "AND qualificationTypeID = ?"),
               {logBookID, qualificationID, typeID});
    for (const qint64 attachmentID : attachmentIDs)
        db.execute(QStringLiteral("DELETE FROM TulvoLogBookAttachment WHERE id = ?"), {attachmentID});
    // Its upload's key goes with it: a later record under the same identifier is a new upload.
    db.execute(QStringLiteral("DELETE FROM TulvoRequestKey WHERE action = ?"),
               {RequestKeyStore::uploadAction(typeID, logBookID, qualificationID)});
    transaction.commit();
}

} // namespace

QCoro::Task<> DBHelper::deleteMQ(qint64 logBookID, qint64 maintenanceQualificationID, QList<qint64> attachmentIDs)
{
    deleteMaintenanceOrRepair(QualificationType::MQ, logBookID, maintenanceQualificationID, attachmentIDs);
    co_return;
}

QCoro::Task<> DBHelper::deleteRQ(qint64 logBookID, qint64 repairQualificationID, QList<qint64> attachmentIDs)
{
    deleteMaintenanceOrRepair(QualificationType::RQ, logBookID, repairQualificationID, attachmentIDs);
    co_return;
}

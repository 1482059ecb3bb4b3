/*
 * Checks DBHelper, the single access point to the local SQLite database: the schema it creates,
 * how it opens and switches connections, its raw statements and transactions, and its deletions.
 * Statements go through awaitTask, and the results are then read back directly from
 * DBHelper::database(). The connection is shared by the whole process, so init() closes it and
 * opens a new, empty file before each function and each data row. Tests that open another file or
 * close the database rely on that to leave nothing behind.
 */
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/datafolder/AppPaths.h"
#include "servicelayer/security/Crypto.h"

#include "support/AwaitTask.h"
#include "support/TestMain.h"

#include <QtTest>


namespace {

struct Column {
    QString name;
    QString type;
    bool notNull;
    bool primaryKey;
};

// Not marked NOT NULL: SQLite reports that flag only where the declaration spells it out, even for
// a primary key.
Column pk() { return {"id", "INTEGER", false, true}; }
Column col(const char *name, const char *type, bool notNull = false) { return {name, type, notNull, false}; }

// The schema the stored files have, table by table in creation order.
QList<std::pair<QString, QList<Column>>> expectedSchema()
{
    // These four close most of the tables, in this order. Columns are compared by position, so the
    // order counts as much as the names.
    const QList<Column> audit = {col("createdBy", "VARCHAR"), col("createdOn", "VARCHAR"),
                                 col("modifiedBy", "VARCHAR"), col("modifiedOn", "VARCHAR")};
    // The tables for RQ and MQ differ only in the names of three columns: the record, its id and
    // its number.
    auto qualificationTable = [&](const char *record, const char *idColumn, const char *numberColumn) {
        return QList<Column>{pk(),
                             col("logBookID", "INT", true),
                             col("logbookNumber", "VARCHAR"),
                             col(record, "BLOB"),
                             col("isSavedForLater", "INT", true),
                             col("stepStatus", "INT", true),
                             col("stepNo", "INT", true),
                             col(idColumn, "INT", true),
                             col(numberColumn, "VARCHAR")}
               + audit + QList<Column>{col("executorFullName", "VARCHAR"), col("language", "VARCHAR")};
    };
    // The order of the entries matters too, since the names are compared with
    // DBHelper::tableNames() and with the order in which SQLite created the tables.
    return {
        {"TulvoLogBook",
         QList<Column>{pk(), col("logBookID", "INT", true), col("logBookNumber", "VARCHAR", true),
                       col("logBookStartOff", "BLOB"), col("dq", "BLOB"), col("iq", "BLOB"), col("oq", "BLOB"),
                       col("pq", "BLOB"), col("rc", "BLOB"), col("qr", "BLOB"), col("qualificationStatus", "BLOB"),
                       col("qualificationsyncstatus", "INT", true)}
             + audit},
        {"TulvoUser", QList<Column>{pk(), col("userID", "INT", true), col("userDetails", "BLOB")} + audit},
        {"TulvoLogBookAttachment",
         QList<Column>{pk(), col("logBookID", "INT", true), col("attachmentDetails", "BLOB")} + audit},
        {"TulvoCommonValues", QList<Column>{pk(), col("commonValues", "BLOB"), col("logBookID", "INT", true)} + audit},
        {"TulvoEditDetails",
         {pk(), col("transactions", "BLOB"), col("logBookID", "INT", true), col("qualificationID", "INT", true),
          col("qualificationTypeID", "INT", true), col("stepNo", "INT", true), col("fieldID", "INT", true),
          col("fieldName", "VARCHAR"), col("userID", "INT", true), col("language", "VARCHAR")}},
        {"TulvoRQLogBookDetails", qualificationTable("rq", "repairQualificationID", "repairQualificationNumber")},
        {"TulvoMQLogBookDetails",
         qualificationTable("mq", "maintenanceQualificationID", "maintenanceQualificationNumber")},
        {"TulvoBackupData",
         {pk(), col("logBookID", "INT", true), col("stepNo", "INT", true), col("qualificationTypeID", "INT", true),
          col("backupData", "BLOB")}},
        {"TulvoRequestKey",
         {pk(), col("action", "VARCHAR", true), col("requestKey", "VARCHAR", true), col("accepted", "INT", true),
          col("detail", "VARCHAR"), col("logBookID", "INT", true), col("qualificationTypeID", "INT", true),
          col("createdOn", "INT", true)}},
    };
}

// Table and condition go into the statement as they are, so pass only literals and bind values
// through params. COUNT returns one row even for an empty table, so first() has a row to give.
qint64 count(const QString &table, const QString &where = {}, const QVariantList &params = {})
{
    const QString sql = QStringLiteral("SELECT COUNT(*) AS n FROM ") + table
                        + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    return DBHelper::database().query(sql, params).first().value("n").toLongLong();
}

// Only the three ids that deletions go by can be chosen. Type 1006 marks the edits deleted with an
// MQ and 1007 those deleted with an RQ; 1001 belongs to neither.
void insertEdit(qint64 logBookID, qint64 qualificationID, qint64 type)
{
    awaitTask(DBHelper::insertQuery(
        "INSERT INTO TulvoEditDetails (transactions, logBookID, qualificationID, qualificationTypeID, stepNo, "
        "fieldID, fieldName, userID, language) VALUES (?,?,?,?,?,?,?,?,?)",
        {"t", logBookID, qualificationID, type, 1, 0, "f", 5, "en"}));
}

// Fills just the columns that must not be NULL; the row id comes from SQLite.
void insertLogbookRow(qint64 logBookID)
{
    awaitTask(DBHelper::insertQuery(
        "INSERT INTO TulvoLogBook (logBookID, logBookNumber, qualificationsyncstatus) VALUES (?,?,?)",
        {logBookID, "n", 1001}));
}

// The rows of the encryption test are written and read with this one key.
constexpr const char *testCipherKey = "Tk4#vQ9!mZ2@pL7$wR1%nB6^cX3&hJ8*";

// A read's value as JSON text, or its failure as "kind: text".
template <class Read>
QString readOutcome(Read read)
{
    // The kind and the text of a failure become part of the result, so two reads agree only if
    // they fail in the same way. For a JSON parse error the kind alone counts. Other exceptions
    // pass through and fail the test.
    try {
        return QString::fromStdString(read().dump());
    } catch (const LocalStoreError &e) {
        return QStringLiteral("LocalStoreError: ") + e.what();
    } catch (const CryptoError &e) {
        return QStringLiteral("CryptoError: ") + e.what();
    } catch (const Json::parse_error &) {
        return QStringLiteral("parse_error");
    }
}

} // namespace

class TestDBHelper : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The folder "db" does not exist at first, so opening the file also has to create it.
    QString dbFile() const { return m_dir.filePath("db/test.db"); }

private slots:
    void init()
    {
        // Closing comes first: with the connection still open the file could not be removed on
        // some systems, and on others the old connection would live on without a name.
        DBHelper::closeDatabase();
        QFile::remove(dbFile());
        awaitTask(DBHelper::initializeSchema(dbFile()));
    }

    // The connection has to let go of the file before the temporary folder is removed.
    void cleanupTestCase() { DBHelper::closeDatabase(); }

    void freshDatabaseHasExactlyTheSchema()
    {
        const auto expected = expectedSchema();
        // Rowid order is the order of creation. The name filter leaves out SQLite's own tables,
        // such as sqlite_sequence, which AUTOINCREMENT brings with it.
        const SqlRows tables = DBHelper::database().query(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid");
        QStringList names;
        for (const SqlRow &row : tables)
            names << row.value("name").toString();
        QStringList expectedNames;
        for (const auto &[name, columns] : expected)
            expectedNames << name;
        // tableNames() does not include the table of list rows, which is why that one is added by
        // hand in the next comparison.
        QCOMPARE(DBHelper::tableNames(), expectedNames);
        // After them the offline list's rows, derived from the logbook rows.
        QCOMPARE(names, expectedNames + QStringList{DBHelper::listRowTableName()});
        const SqlRows listColumns = DBHelper::database().query(
            QStringLiteral("PRAGMA table_info(%1)").arg(DBHelper::listRowTableName()));
        QCOMPARE(listColumns.size(), 3);
        QCOMPARE(listColumns.at(0).value("name").toString(), QStringLiteral("id"));
        QVERIFY(listColumns.at(0).value("pk").toBool());
        QCOMPARE(listColumns.at(1).value("name").toString(), QStringLiteral("shownFields"));
        QCOMPARE(listColumns.at(2).value("name").toString(), QStringLiteral("pending"));
        // The triggers are only counted here; what they write is not checked.
        QCOMPARE(count("sqlite_master", "type = 'trigger' AND tbl_name = 'TulvoLogBook'"), 3);

        for (const auto &[table, columns] : expected) {
            const SqlRows info = DBHelper::database().query(QStringLiteral("PRAGMA table_info(%1)").arg(table));
            // Compared first, so that the loop below cannot reach past the columns found.
            QCOMPARE(info.size(), columns.size());
            for (int i = 0; i < columns.size(); ++i) {
                const SqlRow &row = info.at(i);
                const QString where = table + "." + columns.at(i).name;
                QVERIFY2(row.value("name").toString() == columns.at(i).name, qPrintable(where));
                QVERIFY2(row.value("type").toString() == columns.at(i).type, qPrintable(where));
                QVERIFY2(row.value("notnull").toBool() == columns.at(i).notNull, qPrintable(where));
                QVERIFY2(row.value("pk").toBool() == columns.at(i).primaryKey, qPrintable(where));
            }
            const QString sql = DBHelper::database()
                                    .query("SELECT sql FROM sqlite_master WHERE name = ?", {table})
                                    .first()
                                    .value("sql")
                                    .toString();
            QVERIFY2(sql.contains("id INTEGER PRIMARY KEY AUTOINCREMENT"), qPrintable(table));
        }
        // Beside what SQLite keeps for itself, only the indexes on logBookID of
        // the logbook and common-values tables (and the list rows' index of
        // those pending); no foreign keys.
        const SqlRows indexes = DBHelper::database().query(
            "SELECT tbl_name, sql FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%' "
            "AND tbl_name <> 'TulvoLogBookListRow' ORDER BY tbl_name");
        QCOMPARE(indexes.size(), 2);
        QCOMPARE(indexes.at(0).value("tbl_name").toString(), QStringLiteral("TulvoCommonValues"));
        QCOMPARE(indexes.at(1).value("tbl_name").toString(), QStringLiteral("TulvoLogBook"));
        // Ending in "(logBookID)" means that the index covers this one column and has no condition
        // after it.
        for (const SqlRow &index : indexes)
            QVERIFY2(index.value("sql").toString().endsWith("(logBookID)"), qPrintable(index.value("sql").toString()));
    }

    // A file written before the indexes existed opens with its rows, gains the
    // indexes, and lookups by logbook use them.
    void earlierFileGainsTheLogbookIndexes()
    {
        // Inserted before the indexes are dropped, so the reopened file has an older row that the
        // new index must cover.
        insertLogbookRow(31);
        DBHelper::database().execute("DROP INDEX TulvoLogBook_logBookID");
        DBHelper::database().execute("DROP INDEX TulvoCommonValues_logBookID");
        DBHelper::closeDatabase();
        awaitTask(DBHelper::initializeSchema(dbFile()));
        QCOMPARE(count("TulvoLogBook", "logBookID = 31"), 1);
        QCOMPARE(count("sqlite_master", "type = 'index' AND name NOT LIKE 'sqlite_%' AND tbl_name <> 'TulvoLogBookListRow'"), 2);
        for (const char *table : {"TulvoLogBook", "TulvoCommonValues"}) {
            const SqlRows plan = DBHelper::database().query(
                QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM %1 WHERE logBookID = ?").arg(table), {31});
            // Guards the call of first() below.
            QVERIFY(!plan.isEmpty());
            // SQLite's plan names an index it searches by; a plan that reads the whole table would
            // say SCAN without it.
            QVERIFY2(plan.first().value("detail").toString().contains("USING INDEX"),
                     qPrintable(plan.first().value("detail").toString()));
        }
    }

    void secondStartKeepsRowsAndTables()
    {
        insertLogbookRow(12);
        DBHelper::closeDatabase();
        QVERIFY(!DBHelper::isOpen());
        // The tables already exist at this second call, so creating the schema must neither fail
        // on them nor replace them.
        awaitTask(DBHelper::initializeSchema(dbFile()));
        QCOMPARE(count("TulvoLogBook", "logBookID = 12"), 1);
    }

    void defaultLocationIsPrivateAndCreatedWhenMissing()
    {
        DBHelper::closeDatabase();
        QTemporaryDir home;
        // Has to be set before the schema is created, because without an argument initializeSchema
        // takes its place from the data folder.
        AppPaths::setDataFolderOverride(home.filePath("data"));
        awaitTask(DBHelper::initializeSchema());
        const QString path = DBHelper::databasePath();
        QVERIFY(path.startsWith(home.path()));
        QVERIFY(path.endsWith("/tulvodb/equipmentqualification.db"));
        QVERIFY(QFile::exists(path));
        // These are the permissions of the folder holding the database, not of the file: group and
        // others may not list it, and others may not enter it.
        const auto folderPermissions = QFileInfo(QFileInfo(path).absolutePath()).permissions();
        QVERIFY(!(folderPermissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther)));
        QVERIFY(folderPermissions & QFileDevice::WriteOwner);
        QCOMPARE(DBHelper::database().query("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?",
                                            {"TulvoBackupData"})
                     .size(),
                 1);
        // Closed while the temporary home still exists, which goes when this function returns.
        // Lifting the override keeps later tests from looking there.
        DBHelper::closeDatabase();
        AppPaths::setDataFolderOverride({});
    }

    // The start-up opens the database on a worker thread: the task does not
    // finish before the event loop turns, the connection in place serves until
    // then, and the new one serves this thread afterwards.
    void backgroundOpenLeavesTheInterfaceThreadFree()
    {
        // This row tells the two databases apart: it is found while the old connection serves and
        // is gone once the new one does.
        insertLogbookRow(21);
        const QString other = m_dir.filePath("db/background.db");
        QFile::remove(other);
        // Kept only to compare addresses: right after the call the same connection object must
        // still be in place.
        const SqliteDatabase *before = &DBHelper::database();
        auto opening = DBHelper::initializeSchemaInBackground(other);
        QCOMPARE(&DBHelper::database(), before);
        QCOMPARE(count("TulvoLogBook", "logBookID = 21"), 1);
        awaitTask(std::move(opening));
        QCOMPARE(DBHelper::database().filePath(), QFileInfo(other).absoluteFilePath());
        // One more than tableNames() lists, for the table of list rows. The file opened in the
        // background must have the full schema as well.
        QCOMPARE(count("sqlite_master", "type = 'table' AND name NOT LIKE 'sqlite_%'"), DBHelper::tableNames().size() + 1);
        QCOMPARE(count("TulvoLogBook"), 0);
        // The connection was opened on another thread, so a write and a read from this one show
        // that it can be used here.
        insertLogbookRow(22);
        QCOMPARE(count("TulvoLogBook", "logBookID = 22"), 1);
    }

    void backgroundOpenFailureReachesTheCaller()
    {
        // A file stands where the database's folder should be.
        QFile blocker(m_dir.filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The path leads through "blocked", which is a file, so no folder can be made there. The
        // error arises on the worker and must arrive at the one who awaits the task.
        QVERIFY_THROWS_EXCEPTION(SqliteError,
                                 awaitTask(DBHelper::initializeSchemaInBackground(m_dir.filePath("blocked/x.db"))));
        // The connection in place stays.
        QCOMPARE(DBHelper::database().filePath(), QFileInfo(dbFile()).absoluteFilePath());
    }

    void operationsBeforeOpeningFail()
    {
        DBHelper::closeDatabase();
        // A raw query and a ready-made deletion are tried, since both have to report the closed
        // database by the same exception.
        QVERIFY_THROWS_EXCEPTION(DatabaseNotOpenError, awaitTask(DBHelper::getRawQueryResult("SELECT 1")));
        QVERIFY_THROWS_EXCEPTION(DatabaseNotOpenError, awaitTask(DBHelper::deleteUserDetails()));
    }

    void rawOperationsReportRowsChangesAndIds()
    {
        // Finding nothing is no error: a query gives an empty list, and an update reports 0
        // changed rows.
        QVERIFY(awaitTask(DBHelper::getRawQueryResult("SELECT * FROM TulvoLogBook WHERE logBookID = ?", {99}))
                    .isEmpty());
        QCOMPARE(awaitTask(DBHelper::updateRawQuery("UPDATE TulvoLogBook SET dq = ? WHERE logBookID = ?",
                                                         {"x", 99})),
                 0);
        const qint64 first = awaitTask(DBHelper::insertQuery(
            "INSERT INTO TulvoBackupData (logBookID, stepNo, qualificationTypeID, backupData) VALUES (?,?,?,?)",
            {7, 1, 1001, "a"}));
        const qint64 second = awaitTask(DBHelper::insertQuery(
            "INSERT INTO TulvoBackupData (logBookID, stepNo, qualificationTypeID, backupData) VALUES (?,?,?,?)",
            {7, 2, 1001, "b"}));
        // insertQuery returns the id of its new row, and in a table nobody else writes to the ids
        // follow each other.
        QCOMPARE(second, first + 1);
        // Both rows of logbook 7 are changed, hence 2.
        QCOMPARE(awaitTask(DBHelper::updateRawQuery("UPDATE TulvoBackupData SET stepNo = 3 WHERE logBookID = ?",
                                                         {7})),
                 2);
    }

    void sqlErrorsReachTheCaller()
    {
        // NULL into a NOT NULL column.
        QVERIFY_THROWS_EXCEPTION(
            SqliteError, awaitTask(DBHelper::insertQuery(
                             "INSERT INTO TulvoLogBook (logBookID, logBookNumber, qualificationsyncstatus) VALUES (?,?,?)",
                             {QVariant(), "n", 1001})));
        QVERIFY_THROWS_EXCEPTION(SqliteError, awaitTask(DBHelper::getRawQueryResult("SELEC nothing")));
        // A parameter count that does not match the statement.
        QVERIFY_THROWS_EXCEPTION(
            SqliteError, awaitTask(DBHelper::getRawQueryResult("SELECT * FROM TulvoUser WHERE userID = ?")));
    }

    void textInBlobColumnsRoundTripsByteForByte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("abc");
        QTest::newRow("empty") << QString();
        // Each code from 0 to 255 once. Code 0 would end the text early if it were handled as a C
        // string, and codes from 128 on take two bytes in UTF-8.
        QString cipherLike;
        for (int code = 0; code < 256; ++code)
            cipherLike.append(QChar(code));
        QTest::newRow("codes 0 to 255") << cipherLike;
        // With the zero in front, a length measured up to the first zero would make the whole text
        // empty.
        QTest::newRow("leading zero") << (QString(QChar(0)) + QChar(0xFF) + QChar(0x80) + "tail");
        QTest::newRow("umlauts") << QStringLiteral("Waage Ä ö ü ß");
    }

    void textInBlobColumnsRoundTripsByteForByte()
    {
        QFETCH(QString, text);
        awaitTask(DBHelper::insertQuery(
            "INSERT INTO TulvoBackupData (logBookID, stepNo, qualificationTypeID, backupData) VALUES (?,?,?,?)",
            {1, 1, 1001, text}));
        const SqlRows rows = awaitTask(
            DBHelper::getRawQueryResult("SELECT backupData, typeof(backupData) AS kind FROM TulvoBackupData"));
        QCOMPARE(rows.size(), 1);
        // A BLOB column keeps a value in the kind it was bound as. The kind matters for the search
        // below, because SQLite never finds a text equal to a blob, even with the same bytes.
        QCOMPARE(rows.first().value("kind").toString(), QStringLiteral("text"));
        QCOMPARE(rows.first().value("backupData").toString(), text);
        // Found by comparing the stored text with the same text bound again.
        QCOMPARE(count("TulvoBackupData", "backupData = ?", {text}), 1);
        // A text differing only after a code-0 character does not match.
        QCOMPARE(count("TulvoBackupData", "backupData = ?", {text + QChar(0) + "x"}), 0);
    }

    // A record column read as stored and decrypted without a QString gives
    // what the row read and decrypted as text gives, value or failure.
    void storedRecordReadsAsItsRowDoes_data()
    {
        // Needed for the encryptions in this function. The test function sets the key again, since
        // the provider is reset at the end of this one.
        Crypto::setKey(QString::fromLatin1(testCipherKey));
        QTest::addColumn<QVariant>("stored");
        const auto encrypted = [](const QByteArray &plain) { return QVariant(Crypto::encryptUtf8(plain)); };
        QTest::newRow("record") << encrypted("{\"name\":\"Wägezelle €\",\"n\":[1,2.5,null],\"ok\":true}");
        QTest::newRow("large file") << encrypted("{\"fileContents\":\"" + QByteArray(200000, 'Q') + "\"}");
        // An invalid value means that no row is inserted, while the null pointer in the next row
        // is a valid value and stands for a row whose column is NULL.
        QTest::newRow("no row") << QVariant();
        QTest::newRow("NULL") << QVariant::fromValue(nullptr);
        // The column keeps the number as an integer, so both reads meet something that is not
        // text.
        QTest::newRow("a number") << QVariant(qint64(7));
        QTest::newRow("empty text") << QVariant(QString(""));
        QTest::newRow("not an object") << encrypted("[1,2]");
        QTest::newRow("not JSON") << encrypted("{\"a\":");
        // The two bytes form no valid UTF-8. Whatever the row read makes of them, the stored read
        // has to make the same.
        QTest::newRow("malformed UTF-8 in a text") << encrypted("{\"a\":\"x\xff\xc3y\"}");
        QTest::newRow("byte order mark") << encrypted("\xef\xbb\xbf{\"a\":1}");
        QTest::newRow("not encrypted") << QVariant(QStringLiteral("plain text, 32 characters long.."));
        // Each character keeps its low byte and gains a high one, 0x7B for example becoming
        // 0x417B. A read that cut characters down to one byte would get the proper cipher text
        // back and succeed where the other fails.
        QString folded = Crypto::encryptUtf8("{\"a\":1}");
        for (QChar &c : folded)
            c = QChar(c.unicode() | 0x4100);
        QTest::newRow("characters above 255") << QVariant(folded);
        Crypto::setKeyProvider({});
    }
    void storedRecordReadsAsItsRowDoes()
    {
        QFETCH(QVariant, stored);
        Crypto::setKey(QString::fromLatin1(testCipherKey));
        if (stored.isValid()) {
            // A null value is passed on as an empty QVariant, which binds as NULL.
            awaitTask(DBHelper::insertQuery(
                "INSERT INTO TulvoBackupData (logBookID, stepNo, qualificationTypeID, backupData) VALUES (?,?,?,?)",
                {1, 1, 1001, stored.isNull() ? QVariant() : stored}));
        }
        const QString sql = QStringLiteral("SELECT backupData FROM TulvoBackupData WHERE logBookID = ?");
        // This read sets the measure: the row comes as text and is then decrypted. Both reads give
        // "the test" as their context, so messages that mention it can match.
        const QString asRow = readOutcome([&] {
            const SqlRows rows = awaitTask(DBHelper::getRawQueryResult(sql, {1}));
            return localstore::decryptedObject(localstore::firstRow(rows, "the test"), "backupData");
        });
        const QString asStored = readOutcome([&] {
            return localstore::decryptedStoredObject(awaitTask(DBHelper::getStoredText(sql, {1})), "the test",
                                                     "backupData");
        });
        // Before the comparison, because a failing QCOMPARE leaves the function at once and would
        // leave the key in place.
        Crypto::setKeyProvider({});
        QCOMPARE(asStored, asRow);
    }

    void deleteLogbookRemovesOnlyThatLogbooksAttachmentEditAndLogbookRows()
    {
        // Two logbooks with the same kinds of rows, so that a deletion reaching too far shows up
        // in the second.
        for (qint64 id : {12, 13}) {
            insertLogbookRow(id);
            insertEdit(id, 1, 1001);
            awaitTask(DBHelper::insertQuery(
                "INSERT INTO TulvoLogBookAttachment (logBookID, attachmentDetails) VALUES (?,?)", {id, "a"}));
            awaitTask(DBHelper::insertQuery("INSERT INTO TulvoCommonValues (commonValues, logBookID) VALUES (?,?)",
                                                 {"c", id}));
            awaitTask(DBHelper::insertQuery(
                "INSERT INTO TulvoBackupData (logBookID, stepNo, qualificationTypeID, backupData) VALUES (?,?,?,?)",
                {id, 1, 1001, "b"}));
        }
        // Neither text is a logbook number, and neither may delete anything or stand for all
        // logbooks.
        awaitTask(DBHelper::deleteLogbook("x"));
        awaitTask(DBHelper::deleteLogbook(""));
        QCOMPARE(count("TulvoLogBook"), 2);

        awaitTask(DBHelper::deleteLogbook("12"));
        QCOMPARE(count("TulvoLogBook", "logBookID = 12"), 0);
        QCOMPARE(count("TulvoEditDetails", "logBookID = 12"), 0);
        QCOMPARE(count("TulvoLogBookAttachment", "logBookID = 12"), 0);
        // Kept: the other logbook, and this logbook's common values and backups.
        QCOMPARE(count("TulvoLogBook", "logBookID = 13"), 1);
        QCOMPARE(count("TulvoEditDetails", "logBookID = 13"), 1);
        QCOMPARE(count("TulvoLogBookAttachment", "logBookID = 13"), 1);
        QCOMPARE(count("TulvoCommonValues", "logBookID = 12"), 1);
        QCOMPARE(count("TulvoBackupData", "logBookID = 12"), 1);
    }

    // One unreadable MQ record holds back part of the deletion. The logbook row and its edits of
    // type 1001 still go, but the edits of types 1006 and 1007, the MQ row and the attachment
    // stay.
    void deleteLogbookKeepsTheMQAndRQEditsAndEveryFileWhenAnMQCannotBeRead()
    {
        insertLogbookRow(12);
        insertEdit(12, 5, 1001);
        insertEdit(12, 1, 1006);
        insertEdit(12, 1, 1007);
        awaitTask(DBHelper::insertQuery(
            "INSERT INTO TulvoLogBookAttachment (logBookID, attachmentDetails) VALUES (?,?)", {12, "a"}));
        // The mq column gets plain text where an encrypted record belongs, so reading it fails.
        awaitTask(DBHelper::insertQuery(
            "INSERT INTO TulvoMQLogBookDetails (logBookID, mq, isSavedForLater, stepStatus, stepNo, "
            "maintenanceQualificationID) VALUES (?,?,?,?,?,?)",
            {12, "no record that decrypts", 0, 3, 3, 1}));

        awaitTask(DBHelper::deleteLogbook("12"));
        QCOMPARE(count("TulvoLogBook"), 0);
        QCOMPARE(count("TulvoEditDetails", "qualificationTypeID = 1001"), 0);
        QCOMPARE(count("TulvoEditDetails", "qualificationTypeID IN (1006, 1007)"), 2);
        QCOMPARE(count("TulvoMQLogBookDetails"), 1);
        QCOMPARE(count("TulvoLogBookAttachment", "logBookID = 12"), 1);
    }

    // MQ 1 and RQ 1 share both the logbook and the qualification id, so their edits differ only in
    // the type. A deletion that left the type out would take the other kind's edits along.
    void deleteMQAndRQKeepTheOtherKindsEdits()
    {
        const QString mqInsert = "INSERT INTO TulvoMQLogBookDetails (logBookID, isSavedForLater, stepStatus, stepNo, "
                                 "maintenanceQualificationID) VALUES (?,0,1,1,?)";
        const QString rqInsert = "INSERT INTO TulvoRQLogBookDetails (logBookID, isSavedForLater, stepStatus, stepNo, "
                                 "repairQualificationID) VALUES (?,0,1,1,?)";
        awaitTask(DBHelper::insertQuery(mqInsert, {5, 1}));
        awaitTask(DBHelper::insertQuery(mqInsert, {5, 2}));
        awaitTask(DBHelper::insertQuery(rqInsert, {5, 1}));
        insertEdit(5, 1, 1006);
        insertEdit(5, 2, 1006);
        insertEdit(5, 1, 1007);

        awaitTask(DBHelper::deleteMQ(5, 1));
        QCOMPARE(count("TulvoMQLogBookDetails"), 1);
        QCOMPARE(count("TulvoEditDetails", "qualificationTypeID = 1006 AND qualificationID = 1"), 0);
        QCOMPARE(count("TulvoEditDetails", "qualificationTypeID = 1006 AND qualificationID = 2"), 1);
        QCOMPARE(count("TulvoEditDetails", "qualificationTypeID = 1007 AND qualificationID = 1"), 1);

        awaitTask(DBHelper::deleteRQ(5, 1));
        QCOMPARE(count("TulvoRQLogBookDetails"), 0);
        QCOMPARE(count("TulvoEditDetails", "qualificationTypeID = 1007"), 0);
        // Of the three edits only the one of MQ 2 is left, which neither deletion named.
        QCOMPARE(count("TulvoEditDetails"), 1);
    }

    void deleteUserAndBackups()
    {
        awaitTask(DBHelper::insertQuery("INSERT INTO TulvoUser (userID, userDetails) VALUES (?,?)", {3, "u"}));
        // Takes no user id, so the table is expected to be empty afterwards.
        awaitTask(DBHelper::deleteUserDetails());
        QCOMPARE(count("TulvoUser"), 0);

        const QString backup =
            "INSERT INTO TulvoBackupData (logBookID, stepNo, qualificationTypeID, backupData) VALUES (?,?,?,?)";
        awaitTask(DBHelper::insertQuery(backup, {7, 1, 1002, "a"}));
        awaitTask(DBHelper::insertQuery(backup, {8, 1, 1002, "b"}));
        // Goes by the logbook alone, whatever step or qualification the backup belongs to.
        awaitTask(DBHelper::deleteBackupData(7));
        QCOMPARE(count("TulvoBackupData", "logBookID = 7"), 0);
        QCOMPARE(count("TulvoBackupData", "logBookID = 8"), 1);
    }

    void transactionIsAllOrNothing()
    {
        const QString insert =
            "INSERT INTO TulvoLogBook (logBookID, logBookNumber, qualificationsyncstatus) VALUES (?,?,?)";
        // The first statement is valid and the second breaks the NOT NULL rule for the number, so
        // the failure comes when a row has already been written. The count of 0 below shows that
        // this row was taken back.
        QVERIFY_THROWS_EXCEPTION(SqliteError,
                                 awaitTask(DBHelper::executeInTransaction(
                                     {{insert, {1, "a", 1001}}, {insert, {2, QVariant(), 1001}}})));
        QCOMPARE(count("TulvoLogBook"), 0);
        // A transaction left open after the failure would swallow the next one, which starts on
        // the same connection.
        QVERIFY(!DBHelper::database().inTransaction());

        const auto results = awaitTask(
            DBHelper::executeInTransaction({{insert, {1, "a", 1001}}, {insert, {2, "b", 1001}}}));
        // One result for each statement, in the order given, each with the id of its own insert.
        QCOMPARE(results.size(), 2);
        QCOMPARE(results.at(1).lastInsertId, results.at(0).lastInsertId + 1);
        QCOMPARE(count("TulvoLogBook"), 2);
    }
};

TULVO_TEST_GUILESS_MAIN(TestDBHelper)
#include "tst_DBHelper.moc"

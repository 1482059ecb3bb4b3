#include "servicelayer/data/DBHelper.h"

#include "support/AwaitTask.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>

// The local store's file on the disk: who may read it, what a killed program
// leaves of it, and what another program reads while the store writes.
//
// The second programs are this test program itself, run with the name of one
// of the entries below as its first argument.
namespace durability {

// Two rows a commit, as offline writes touching several records are: a
// commit is whole or absent.
QList<SqlCommand> numberedCommit(qint64 number)
{
    const QString insert = QStringLiteral(
        "INSERT INTO TulvoBackupData (logBookID, stepNo, qualificationTypeID, backupData) VALUES (?, ?, 1001, ?)");
    return {{insert, sqlParams(number, 1, QStringLiteral("first of %1").arg(number))},
            {insert, sqlParams(number, 2, QStringLiteral("second of %1").arg(number))}};
}

// "LocalStoreWriter <file>": opens the store as the program does and commits
// one numbered pair of rows after another, printing each number once its
// commit has returned, until it is killed.
[[maybe_unused]] const bool writerEntry = TestMain::registerTest("LocalStoreWriter", [](int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    awaitTask(DBHelper::initializeSchema(QString::fromLocal8Bit(argv[1])));
    for (qint64 number = 1; number < 1000000; ++number) {
        awaitTask(DBHelper::executeInTransaction(numberedCommit(number)));
        std::printf("%lld\n", static_cast<long long>(number));
        std::fflush(stdout);
    }
    return 0;
});

// "LocalStoreReader <file>": a second program on the same file, which prints
// how many rows it reads.
[[maybe_unused]] const bool readerEntry = TestMain::registerTest("LocalStoreReader", [](int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    try {
        SqliteDatabase db(QString::fromLocal8Bit(argv[1]));
        const SqlRows rows = db.query(QStringLiteral("SELECT count(*) AS n FROM TulvoBackupData"));
        std::printf("%lld\n", static_cast<long long>(rows.value(0).value(QStringLiteral("n")).toLongLong()));
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
});

// The file's permission bits (owner, group, others); -1 when it is missing.
int modeOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 0777);
}

qint64 count(const QString &sql, const QVariantList &params = {})
{
    return DBHelper::database().query(sql, params).value(0).columns().value(0).second.toLongLong();
}

} // namespace durability

class TestLocalStoreDurability : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        DBHelper::closeDatabase();
    }
    void cleanup()
    {
        DBHelper::closeDatabase();
        for (const QFileInfo &entry : QDir(m_folder.path()).entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
            if (entry.isDir())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }

    // The file, its log and the log's index are the owner's alone, in a
    // folder that is the owner's alone; every commit is flushed; closing
    // folds the log into the file, which then holds every commit by itself.
    void theStoreFilesArePrivateAndClosingFoldsTheLogIn()
    {
        const QString file = storeFile();
        awaitTask(DBHelper::initializeSchema(file));
        awaitTask(DBHelper::executeInTransaction(durability::numberedCommit(1)));
        QCOMPARE(DBHelper::database().queryFirstText(QStringLiteral("PRAGMA journal_mode")), QByteArray("wal"));
        QCOMPARE(durability::count(QStringLiteral("PRAGMA synchronous")), 2);  // FULL

        QCOMPARE(durability::modeOf(QFileInfo(file).absolutePath()), 0700);
        for (const QString &path : {file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm")})
            QCOMPARE(durability::modeOf(path), 0600);

        DBHelper::closeDatabase();
        QVERIFY(!QFile::exists(file + QStringLiteral("-wal")));
        const QString alone = m_folder.filePath(QStringLiteral("alone.db"));
        QVERIFY(QFile::copy(file, alone));
        SqliteDatabase copy(alone);
        QCOMPARE(copy.query(QStringLiteral("SELECT count(*) AS n FROM TulvoBackupData")).value(0).value(
                     QStringLiteral("n")),
                 QVariant(qint64(2)));
    }

    // A file made before, readable by others, is the owner's alone once the
    // store opens it, and so are the log and the index made after.
    void anOpenedFileBecomesPrivate()
    {
        const QString file = storeFile();
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        {
            SqliteDatabase earlier(file);
            earlier.execute(QStringLiteral("CREATE TABLE earlier (v TEXT)"));
        }
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);
        awaitTask(DBHelper::initializeSchema(file));
        awaitTask(DBHelper::executeInTransaction(durability::numberedCommit(1)));
        for (const QString &path : {file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm")})
            QCOMPARE(durability::modeOf(path), 0600);
    }

    // A program killed at any moment of its writes (SIGKILL, here after at
    // least 25 commits) loses none of the commits that had returned, and
    // leaves no commit in part.
    void aKillLosesNothingCommitted()
    {
        const QString file = storeFile();
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("LocalStoreWriter"), file});
        QByteArray printed;
        while (printed.count('\n') < 25) {
            QVERIFY2(writer.waitForReadyRead(30000), "the writer stopped before its commits");
            printed += writer.readAllStandardOutput();
        }
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        printed += writer.readAllStandardOutput();
        const qint64 lastCommitted = printed.left(printed.lastIndexOf('\n')).split('\n').last().toLongLong();
        QVERIFY(lastCommitted >= 25);

        awaitTask(DBHelper::initializeSchema(file));
        QCOMPARE(DBHelper::database().queryFirstText(QStringLiteral("PRAGMA integrity_check")), QByteArray("ok"));
        QCOMPARE(durability::count(QStringLiteral("SELECT count(DISTINCT logBookID) FROM TulvoBackupData WHERE logBookID <= ?"),
                       {lastCommitted}),
                 lastCommitted);
        // The commit under way when the kill came is there whole or not at all.
        QCOMPARE(durability::count(QStringLiteral("SELECT count(*) FROM (SELECT logBookID FROM TulvoBackupData "
                                      "GROUP BY logBookID HAVING count(*) <> 2)")),
                 0);
        QVERIFY(durability::count(QStringLiteral("SELECT max(logBookID) FROM TulvoBackupData")) <= lastCommitted + 1);
    }

    // Another program reading the file while the store writes a transaction
    // larger than its page cache (which a rollback journal locks the file
    // for) reads the last commit at once, without the rows not yet
    // committed; once committed, those too.
    void aSecondProgramReadsTheLastCommitDuringAWrite()
    {
        const QString file = storeFile();
        awaitTask(DBHelper::initializeSchema(file));
        for (qint64 number = 1; number <= 3; ++number)
            awaitTask(DBHelper::executeInTransaction(durability::numberedCommit(number)));
        {
            SqliteDatabase &db = DBHelper::database();
            SqliteTransaction writing(db);
            const QString page = QString(4000, QLatin1Char('x'));
            for (int row = 0; row < 2000; ++row)
                db.execute(QStringLiteral("INSERT INTO TulvoBackupData (logBookID, stepNo, qualificationTypeID, "
                                          "backupData) VALUES (100, ?, 1001, ?)"),
                           {row, page});
            QCOMPARE(readByAnotherProgram(file), QByteArray("6"));
            writing.commit();
        }
        QCOMPARE(readByAnotherProgram(file), QByteArray("2006"));
    }

private:
    QString storeFile() const
    {
        return m_folder.filePath(QStringLiteral("tulvodb/equipmentqualification.db"));
    }

    // What LocalStoreReader printed; empty when it failed.
    static QByteArray readByAnotherProgram(const QString &file)
    {
        QProcess reader;
        reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reader.start(QCoreApplication::applicationFilePath(), {QStringLiteral("LocalStoreReader"), file});
        if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
            return {};
        return reader.readAllStandardOutput().trimmed();
    }

    QTemporaryDir m_folder;
};

TULVO_TEST_GUILESS_MAIN(TestLocalStoreDurability)
#include "tst_LocalStoreDurability.moc"

// The local store under faults: a write that fails part-way leaves nothing
// half done, a busy database is waited for, and one copy of the program owns
// the data folder.

#include "servicelayer/edit/EditTestSupport.h"

#include "servicelayer/data/DQData.h"
#include "servicelayer/data/QualificationStatusData.h"
#include "servicelayer/data/TulvoFileService.h"
#include "servicelayer/datafolder/SingleInstanceLock.h"
#include "support/TestMain.h"

#include <sys/mount.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

using namespace storetest;
using namespace edittest;

namespace {

const Json faultDQ = Json::parse(R"({
    "logBookID": 12, "designQualificationID": 5, "designQualificationStatus": 3, "language": "de",
    "designQualificationStep1": {"description": "A", "serviceDocumentID": 0, "logBookID": 12},
    "designQualificationStep3": {"remarks": "none"}
})");

void refuseWrites(const QString &name, const QString &event)
{
    DBHelper::database().execute(
        QStringLiteral("CREATE TRIGGER %1 BEFORE %2 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(name, event));
}

QVariant storedColumn(const QString &column)
{
    return onlyRow(QStringLiteral("SELECT %1 FROM TulvoLogBook WHERE logBookID = 12").arg(column)).value(column);
}

DQDetails executedDQ()
{
    Json j = faultDQ;
    j["executor"] = {{"executorFirstName", "Dana"}, {"executedBy", "42"}, {"executedDate", "2024-03-05T11:20:00"}};
    return DQDetails::fromJson(j);
}

} // namespace

class TestStoreFaults : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;

private slots:
    void initTestCase()
    {
        m_fixture.setUpOnce();
        logInUser(QStringLiteral("tulvo-store-fault-tests"), true);
    }
    void init()
    {
        m_fixture.freshDatabase();
        takeOffline(12);
        storeChainRecord("12", QualificationType::DQ, faultDQ);
        recordOffline(1001, 1, "description", "A", "B", 5, "2024-03-05T10:00:00");
    }
    void cleanupTestCase() { m_fixture.tearDown(); }

    // Once part of the chain is on the server, a reset would lose the redone
    // qualifications: it is refused and changes nothing.
    void aResetIsRefusedOncePartOfTheChainIsUploaded_data()
    {
        QTest::addColumn<qint64>("syncStatus");
        QTest::newRow("DQ and IQ uploaded") << qint64(1003);
        QTest::newRow("DQ uploaded") << qint64(1002);
        QTest::newRow("whole chain uploaded") << qint64(0);
    }
    void aResetIsRefusedOncePartOfTheChainIsUploaded()
    {
        QFETCH(qint64, syncStatus);
        awaitTask(LogBookData().updateLogbookSyncStatus(syncStatus, "12"));
        const QVariant dq = storedColumn("dq");
        QVERIFY_THROWS_EXCEPTION(LogbookResetRefused, awaitTask(LogBookData().resetLogbook("12")));
        QCOMPARE(storedColumn("dq"), dq);
        QCOMPARE(countRows("TulvoEditDetails", "logBookID = 12"), 1);
        QCOMPARE(QString::fromLatin1(LogbookResetRefused::userMessageKey),
                 QStringLiteral("dashboard.LBLResetRefusedAfterUpload"));
    }

    // A reset whose last write fails leaves records, edit rows, reviewer and
    // progress as they were.
    void aResetIsOneTransaction_data()
    {
        QTest::addColumn<QString>("refusedEvent");
        QTest::newRow("common values") << QStringLiteral("UPDATE ON TulvoCommonValues");
        QTest::newRow("progress") << QStringLiteral("UPDATE OF qualificationStatus ON TulvoLogBook");
    }
    void aResetIsOneTransaction()
    {
        QFETCH(QString, refusedEvent);
        const QVariant dq = storedColumn("dq");
        const QVariant status = storedColumn("qualificationStatus");
        refuseWrites(QStringLiteral("refuse_reset"), refusedEvent);
        QVERIFY_THROWS_EXCEPTION(SqliteError, awaitTask(LogBookData().resetLogbook("12")));
        QCOMPARE(storedColumn("dq"), dq);
        QCOMPARE(storedColumn("qualificationStatus"), status);
        QCOMPARE(countRows("TulvoEditDetails", "logBookID = 12"), 1);

        // Without the fault the reset also puts the progress back to the DQ.
        DBHelper::database().execute(QStringLiteral("DROP TRIGGER refuse_reset"));
        awaitTask(QualificationStatusData().updateQualificationStatus("12", 1001, {.status = 4, .stepNo = 6}));
        awaitTask(LogBookData().resetLogbook("12"));
        QVERIFY(storedColumn("dq").isNull());
        QCOMPARE(countRows("TulvoEditDetails", "logBookID = 12"), 0);
        const LogBookStatusDetails progress = *awaitTask(LogBookData().getLogBookStatus("12")).data;
        QCOMPARE(*progress.currentQualification, QStringLiteral("DQ"));
        QVERIFY(!progress.designQualificationStatus);
    }

    // The change row is only kept when its record was written: a failed record
    // write must not leave a change for the upload to send.
    void aFieldChangeWhoseRecordWriteFailsLeavesNoHistory()
    {
        refuseWrites(QStringLiteral("refuse_dq"), QStringLiteral("UPDATE OF dq ON TulvoLogBook"));
        EditedFieldTransaction t = change("B", "C");
        bool failed = false;
        try {
            failed = awaitTask(EditDataManager::updateEditedField("description", {t}, 12, 5, 1001, 1,
                                                                  QStringLiteral("true")))
                     != EditDataManager::recorded;
        } catch (...) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(countRows("TulvoEditDetails", "logBookID = 12"), 1);
        QCOMPARE(storedObject("TulvoLogBook", "dq", "logBookID = 12")["designQualificationStep1"]["description"], "B");
    }

    // A step save whose progress write fails leaves the record as it was.
    void aStepSaveWritesRecordAndProgressTogether()
    {
        const QVariant dq = storedColumn("dq");
        refuseWrites(QStringLiteral("refuse_progress"), QStringLiteral("UPDATE OF qualificationStatus ON TulvoLogBook"));
        QVERIFY_THROWS_EXCEPTION(SqliteError, awaitTask(DQData().updateDQ(executedDQ(), false, 2)));
        QCOMPARE(storedColumn("dq"), dq);

        DBHelper::database().execute(QStringLiteral("DROP TRIGGER refuse_progress"));
        QVERIFY(awaitTask(DQData().updateDQ(executedDQ(), false, 2)));
        QVERIFY(storedColumn("dq") != dq);
        QCOMPARE(*awaitTask(LogBookData().getLogBookStatus("12")).data->designQualificationStatus->stepNo, 2);
        // A logbook without a row still gives no answer and writes nothing.
        DQDetails other = executedDQ();
        other.logBookID = 99;
        QVERIFY(!awaitTask(DQData().updateDQ(other, false, 2)));
    }

    // Another connection holding the write lock for a moment is waited for.
    void aBusyDatabaseIsWaitedFor()
    {
        std::atomic<bool> locked = false;
        const QString file = DBHelper::database().filePath();
        std::thread holder([&] {
            SqliteDatabase other(file);
            other.execute(QStringLiteral("BEGIN IMMEDIATE"));
            other.execute(QStringLiteral("UPDATE TulvoLogBook SET modifiedBy = 'other' WHERE logBookID = 12"));
            locked = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            other.execute(QStringLiteral("COMMIT"));
        });
        while (!locked)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        bool written = false;
        try {
            awaitTask(LogBookData().updateLogbookSyncStatus(1002, "12"));
            written = true;
        } catch (...) {
        }
        holder.join();
        QVERIFY(written);
        QCOMPARE(storedColumn("qualificationsyncstatus").toLongLong(), 1002);
    }

    // A database that may not grow refuses a save as a full disk does
    // (SQLITE_FULL): the failure is a disk-full error, the user is told so
    // and nothing of the save is kept.
    void aDatabaseThatCannotGrowIsAFullDisk()
    {
        SqliteDatabase &db = DBHelper::database();
        const QVariant dq = storedColumn("dq");
        const qint64 pages = db.query(QStringLiteral("PRAGMA page_count")).first().columns().first().second.toLongLong();
        db.query(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
        DQDetails large = executedDQ();
        large.designQualificationStep1->description = QString(64 * 1024, QLatin1Char('x'));
        std::exception_ptr failure;
        try {
            awaitTask(DQData().updateDQ(large, false, 2));
        } catch (...) {
            failure = std::current_exception();
        }
        db.query(QStringLiteral("PRAGMA max_page_count = 1073741823"));
        QVERIFY(failure);
        QVERIFY(DiskFullError::isDiskFull(failure));
        QVERIFY_THROWS_EXCEPTION(SqliteDiskFullError, std::rethrow_exception(failure));
        QCOMPARE(Errorlog::failureKind(failure), Errorlog::FailureKind::DiskFull);
        QCOMPARE(storedColumn("dq"), dq);
        // Any other failure is none.
        QCOMPARE(Errorlog::failureKind(std::make_exception_ptr(SqliteError(1, QStringLiteral("other")))),
                 Errorlog::FailureKind::Other);
        QVERIFY(awaitTask(DQData().updateDQ(large, false, 2)));
    }

    // A real full disk (a small file system of its own, mounted where the
    // test may): the database and a file write are refused as disk-full
    // errors, and the user is told so although the error log cannot be
    // written there either.
    void aFullDiskIsToldAsSuch()
    {
        QTemporaryDir mountPoint;
        QVERIFY(mountPoint.isValid());
        const QByteArray where = QFile::encodeName(mountPoint.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0700") != 0)
            QSKIP(qPrintable(QStringLiteral("mounting a small file system is not permitted here: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        const QString dataFolder = AppPaths::dataFolder();
        const auto unmount = qScopeGuard([&where, &dataFolder] {
            DBHelper::closeDatabase();
            AppPaths::setDataFolderOverride(dataFolder);
            ::umount2(where.constData(), MNT_DETACH);
        });
        AppPaths::setDataFolderOverride(mountPoint.filePath(QStringLiteral("data")));
        awaitTask(DBHelper::initializeSchema(mountPoint.filePath(QStringLiteral("local.db"))));
        takeOffline(12);
        storeChainRecord("12", QualificationType::DQ, faultDQ);
        const QVariant dq = storedColumn("dq");

        // The rest of the disk is taken.
        QFile filler(mountPoint.filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        QCOMPARE(filler.error(), QFileDevice::ResourceError);
        filler.close();

        QVERIFY_THROWS_EXCEPTION(LocalDiskFullError,
                                 TulvoFileService::saveFileIn(mountPoint.path(), QByteArray(64 * 1024, 'p'), "report.pdf"));
        QVERIFY(!QFile::exists(mountPoint.filePath(QStringLiteral("report.pdf"))));

        DQDetails large = executedDQ();
        large.designQualificationStep1->description = QString(64 * 1024, QLatin1Char('x'));
        QStringList told;
        Errorlog::installUserInterface({.showSessionExpired = {},
                                        .showErrorMessage = [&told](QObject *, bool) { told << "error"; },
                                        .showFailure = [&told](QObject *, Errorlog::FailureKind kind) {
                                            told << (kind == Errorlog::FailureKind::DiskFull ? "disk full" : "other");
                                        }});
        const auto uninstall = qScopeGuard([] { Errorlog::installUserInterface({}); });
        QObject screen;
        bool refused = false;
        try {
            awaitTask(DQData().updateDQ(large, false, 2));
        } catch (const SqliteDiskFullError &) {
            refused = true;
            Errorlog::capture("s", "m", "f", Errorlog::currentErrorText(), QString(), &screen);
        }
        QVERIFY(refused);
        QCOMPARE(told, QStringList{"disk full"});
        QCOMPARE(storedColumn("dq"), dq);
    }

    // One running copy per data folder; a lock left by an ended copy is taken over.
    void oneCopyOwnsTheDataFolder()
    {
        const QString folder = m_fixture.folder();
        {
            const SingleInstanceLock first(folder);
            QVERIFY(first.isHeld());
            const SingleInstanceLock second(folder);
            QVERIFY(!second.isHeld());
        }
        const SingleInstanceLock again(folder);
        QVERIFY(again.isHeld());
    }
};

TULVO_TEST_GUILESS_MAIN(TestStoreFaults)
#include "tst_StoreFaults.moc"

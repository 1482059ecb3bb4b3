// The local store under faults: a write that fails part-way leaves nothing
// half done, a busy database is waited for, and one copy of the program owns
// the data folder.

#include "servicelayer/edit/EditTestSupport.h"

#include "servicelayer/configuration/SingleInstanceLock.h"
#include "servicelayer/data/DQData.h"
#include "servicelayer/data/QualificaionStatusData.h"
#include "support/TestMain.h"

#include <atomic>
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
        storeChainRecord("12", QualificationColumn::dq, faultDQ);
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
        awaitTask(QualificaionStatusData().updateQualificationStatus("12", 1001, {.status = 4, .stepNo = 6}));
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

/*
 * Checks the backups of half-filled forms that BackupDataManager keeps in the table
 * TulvoBackupData. Forms go in through addBackupData, come back through getBackupData, and the
 * table itself is counted to see what was really stored. Each function starts on an empty database
 * from the fixture, and a counter hooked into Errorlog tells how many failures were shown to the
 * user.
 */
#include "servicelayer/data/OfflineStoreFixture.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/BackupDataManager.h"
#include "support/TestMain.h"

using namespace storetest;

namespace {

// The step text tells one form from another, and the word Ethanol in the notes is what the check
// for encryption searches for.
Json form(const char *step)
{
    Json j = Json::parse(R"({"cleaningDocumentID":0,"notes":"Reinigung mit Ethanol 70 %","userID":42})");
    j["step"] = step;
    return j;
}

// Two kinds of nothing come back: no value at all when the database is closed, and a value with
// null data when no backup matches.
std::optional<TulvoResponse> backup(const QString &logBookID, qint64 stepNo, qint64 type)
{
    return awaitTask(BackupDataManager::getBackupData(nullptr, logBookID, stepNo, type));
}

} // namespace

class TestBackupDataManager : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;
    QObject m_screen;
    int m_messagesShown = 0;

private slots:
    void initTestCase()
    {
        m_fixture.setUpOnce();
        // Counts messages where the program would show them. The hook holds this object, so
        // cleanupTestCase takes it out again.
        Errorlog::installUserInterface({.showSessionExpired = {},
                                        .showErrorMessage = [this](QObject *, bool) { ++m_messagesShown; }});
    }
    void init()
    {
        m_fixture.freshDatabase();
        m_messagesShown = 0;
    }
    void cleanupTestCase()
    {
        Errorlog::installUserInterface({});
        m_fixture.tearDown();
    }

    // A new backup replaces the logbook's earlier one even when the step differs: after steps 3
    // and 4 of logbook 7 only step 4 is left, and logbook 8 is untouched.
    void aLogbookKeepsOnlyItsLatestBackup()
    {
        awaitTask(BackupDataManager::addBackupData(&m_screen, "7", 3, 1002, form("iq3")));
        awaitTask(BackupDataManager::addBackupData(&m_screen, "8", 3, 1002, form("other logbook")));
        // Issued without waiting: the next request still sees the new backup.
        auto pending = BackupDataManager::addBackupData(&m_screen, "7", 4, 1002, form("iq4"));
        const auto latest = backup("7", 4, 1002);
        QVERIFY(latest);
        QCOMPARE(latest->data, form("iq4"));
        // Waited for before counting, so that the replacement has finished.
        awaitTask(std::move(pending));

        QCOMPARE(countRows("TulvoBackupData", "logBookID = 7"), 1);
        QVERIFY(backup("7", 3, 1002)->data.is_null());
        QVERIFY(backup("7", 4, 1003)->data.is_null());  // same step, other qualification
        QCOMPARE(backup("8", 3, 1002)->data, form("other logbook"));
        // Stored encrypted.
        QCOMPARE(countRows("TulvoBackupData", "backupData LIKE '%Ethanol%'"), 0);

        awaitTask(BackupDataManager::deleteBackupData(&m_screen, "7"));
        QCOMPARE(countRows("TulvoBackupData", "logBookID = 7"), 0);
        QCOMPARE(countRows("TulvoBackupData", "logBookID = 8"), 1);
        QCOMPARE(m_messagesShown, 0);
    }

    // "x", the empty text and "not a number" all stand for logbook 0, so the three calls meet the
    // same row.
    void anIdentifierThatIsNoNumberCountsAsZero()
    {
        awaitTask(BackupDataManager::addBackupData(&m_screen, "x", 2, 1006, form("mq2")));
        QCOMPARE(countRows("TulvoBackupData", "logBookID = 0"), 1);
        QCOMPARE(backup("", 2, 1006)->data, form("mq2"));
        awaitTask(BackupDataManager::deleteBackupData(&m_screen, "not a number"));
        QCOMPARE(countRows("TulvoBackupData"), 0);
    }

    void failuresAreLoggedAndShownNotPassedOn()
    {
        // Without its table each statement fails. Adding and deleting return normally and show one
        // message each, which makes two.
        DBHelper::database().execute("DROP TABLE TulvoBackupData");
        awaitTask(BackupDataManager::addBackupData(&m_screen, "7", 1, 1001, form("dq1")));
        awaitTask(BackupDataManager::deleteBackupData(&m_screen, "7"));
        QCOMPARE(m_messagesShown, 2);
        // A failing lookup reaches the caller, which logs it with its own screen.
        QVERIFY_THROWS_EXCEPTION(SqliteError, backup("7", 1, 1001));

        DBHelper::closeDatabase();
        QVERIFY(!backup("7", 1, 1001));
    }

    void aBackupThatCannotBeReadFailsToTheCaller()
    {
        // Written past the manager, so the column holds text that was never encrypted.
        DBHelper::database().execute("INSERT INTO TulvoBackupData (logBookID, stepNo, qualificationTypeID, backupData) "
                                     "VALUES (7, 1, 1001, 'truncated')");
        bool failed = false;
        // Any exception will do; the test does not settle which step of reading gives up.
        try {
            backup("7", 1, 1001);
        } catch (...) {
            failed = true;
        }
        QVERIFY(failed);
    }
};

TULVO_TEST_GUILESS_MAIN(TestBackupDataManager)
#include "tst_BackupDataManager.moc"

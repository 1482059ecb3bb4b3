/*
 * Checks how saving a qualification changes the progress record of a logbook, whose current
 * position runs through DQ, IQ, OQ, PQ, RC and QR to LogBook. A table of transitions drives one
 * test that stores a logbook at a chosen position, applies one update through the database, and
 * reads the record back. Other tests apply an update to a record in memory and cover logbooks
 * whose progress record is absent or unreadable. The database is renewed before every row of the
 * table, so no transition sees the result of another.
 */
#include "OfflineStoreFixture.h"
#include "SampleRecords.h"

#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/QualificationStatusData.h"
#include "support/TestMain.h"

using namespace storetest;

namespace {

// Marks an absent value in the test table, whose qint64 columns cannot be empty. Zero would not
// do, since 0 is a real status and a real step: "DQ skipped" uses both.
constexpr qint64 none = -1;

// Turns a table cell into an optional: -1 becomes nullopt, while 0 stays a given 0.
std::optional<qint64> given(qint64 v)
{
    return v == none ? std::nullopt : std::optional<qint64>(v);
}

// A logbook taken offline whose chain stands at `current`, with a finished
// DQ entry that carries server-side members the store must pass through.
QCoro::Task<> logbookStandingAt(QString current)
{
    const LogBookDetails logBook = sampleLogBook(12);
    // Starts from the store's own first record and then overrides only what the tests look at: the
    // position, the version and the DQ entry.
    LogBookStatusDetails status = LogBookData::firstProgressRecord(logBook, QStringLiteral("fr"));
    status.currentQualification = current;
    status.logBookVersion = QStringLiteral("V2");
    QualificationStatus dq;
    // The ID and the reviewer are not part of the updates made here. If they vanish, the entry was
    // rebuilt instead of changed in place.
    dq.id = 77;
    dq.status = 4;
    dq.stepNo = 6;
    dq.isSavedDraft = false;
    dq.qualificationReviewedBy = QStringLiteral("Kim Ode");
    dq.qualificationName = QStringLiteral("DQ");
    status.designQualificationStatus = dq;
    co_await LogBookData().insertLogBookData(logBook, status);
}

} // namespace

class TestQualificationStatusData : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.setUpOnce(); }
    void init() { m_fixture.freshDatabase(); }
    void cleanupTestCase() { m_fixture.tearDown(); }

    // Qt Test pairs this with transitions() by name and runs that test once per row. The columns
    // up to "reset" are input, the rest is the expected result.
    void transitions_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<qint64>("stepNo");
        QTest::addColumn<qint64>("draft");  // none, 0 or 1
        QTest::addColumn<qint64>("tulvoStatus");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<qint64>("entryStatus");  // none: the type has no entry afterwards
        QTest::addColumn<qint64>("entryStep");
        QTest::addColumn<QString>("currentAfter");
        QTest::addColumn<qint64>("tulvoAfter");

        // clang-format off
        QTest::newRow("DQ started")          << "DQ" << 1001LL << 1LL << 0LL  << 0LL  << none << false << 1LL << 0LL  << "DQ" << none;
        // Status 0 completes a qualification without any step being saved, so the chain moves on
        // to IQ just as it does for status 4.
        QTest::newRow("DQ skipped")          << "DQ" << 1001LL << 0LL << 0LL  << 0LL  << none << false << 0LL << 0LL  << "IQ" << none;
        QTest::newRow("DQ step 3 saved")     << "DQ" << 1001LL << 1LL << 3LL  << 1LL  << 1LL  << false << 1LL << 3LL  << "DQ" << 1LL;
        QTest::newRow("DQ step 6 saved")     << "DQ" << 1001LL << 4LL << 6LL  << 0LL  << 1LL  << false << 4LL << 6LL  << "IQ" << 1LL;
        // Step 10 is not the last step of the IQ, so status 1 keeps the chain at IQ. The next row,
        // step 11 with status 4, moves it to OQ.
        QTest::newRow("IQ step 10 saved")    << "IQ" << 1002LL << 1LL << 10LL << 0LL  << none << false << 1LL << 10LL << "IQ" << none;
        QTest::newRow("IQ step 11 saved")    << "IQ" << 1002LL << 4LL << 11LL << 0LL  << none << false << 4LL << 11LL << "OQ" << none;
        QTest::newRow("OQ step 9 saved")     << "OQ" << 1003LL << 1LL << 9LL  << 1LL  << none << false << 1LL << 9LL  << "OQ" << none;
        QTest::newRow("OQ step 10 saved")    << "OQ" << 1003LL << 4LL << 10LL << 0LL  << none << false << 4LL << 10LL << "PQ" << none;
        QTest::newRow("PQ step 1 saved")     << "PQ" << 1004LL << 1LL << 1LL  << 0LL  << none << false << 1LL << 1LL  << "PQ" << none;
        QTest::newRow("PQ step 2 saved")     << "PQ" << 1004LL << 4LL << 2LL  << 0LL  << none << false << 4LL << 2LL  << "RC" << none;
        // For the RC the status decides and not the step: status 1 at step 2 stays at RC, while
        // status 4 at step 1 moves on to QR.
        QTest::newRow("RC saved, open")      << "RC" << 1005LL << 1LL << 2LL  << 0LL  << none << false << 1LL << 2LL  << "RC" << none;
        QTest::newRow("RC saved, completed") << "RC" << 1005LL << 4LL << 1LL  << 0LL  << none << false << 4LL << 1LL  << "QR" << none;
        QTest::newRow("QR step 1 saved")     << "QR" << 1000LL << 1LL << 1LL  << 0LL  << 1LL  << false << 1LL << 1LL  << "QR" << 1LL;
        // The QR finishes with status 3 where the other qualifications use 4, and its successor is
        // the logbook itself.
        QTest::newRow("QR step 2 saved")     << "QR" << 1000LL << 3LL << 2LL  << 0LL  << 3LL  << false << 3LL << 2LL  << "LogBook" << 3LL;
        // The new position follows from the type that was saved, not from where the chain stood.
        // Saving the DQ again while at OQ therefore sets the chain back to IQ.
        QTest::newRow("earlier DQ saved again") << "OQ" << 1001LL << 4LL << 6LL << 0LL << 1LL << false << 4LL << 6LL << "IQ" << 1LL;
        // Type 1006 has no entry in the progress record and leaves the position alone, yet the
        // overall status is still written.
        QTest::newRow("MQ type")             << "LogBook" << 1006LL << 1LL << 1LL << 0LL << 1LL << false << none << none << "LogBook" << 1LL;
        // A reset clears the entries and the overall status and returns the chain to DQ. The type
        // plays no part, so 0 is passed.
        QTest::newRow("reset")               << "LogBook" << 0LL << none << none << none << none << true << none << none << "DQ" << none;
        // clang-format on
    }

    void transitions()
    {
        QFETCH(QString, start);
        QFETCH(qint64, type);
        QFETCH(qint64, status);
        QFETCH(qint64, stepNo);
        QFETCH(qint64, draft);
        QFETCH(qint64, tulvoStatus);
        QFETCH(bool, reset);
        QFETCH(qint64, entryStatus);
        QFETCH(qint64, entryStep);
        QFETCH(QString, currentAfter);
        QFETCH(qint64, tulvoAfter);

        awaitTask(logbookStandingAt(start));
        // The draft flag has three states in the table, none, 0 and 1, which become nullopt, false
        // and true. given() cannot be used for it because it yields a number.
        const QualificationStatusUpdate update{.status = given(status),
                                               .stepNo = given(stepNo),
                                               .isSavedDraft = draft == none ? std::nullopt
                                                                             : std::optional<bool>(draft == 1),
                                               .tulvoStatus = given(tulvoStatus),
                                               .isResetLogbook = reset};
        const TulvoResponse written = awaitTask(QualificationStatusData().updateQualificationStatus("12", type, update));
        // The result is the number of logbook rows changed, and exactly one is stored.
        QCOMPARE(written.data.get<qint64>(), 1);

        const LogBookStatusDetails after = *awaitTask(QualificationStatusData().getQualificationStatus("12")).data;
        QCOMPARE(*after.currentQualification, currentAfter);
        // The optionals are compared whole, so an expected none matches only an empty overall
        // status.
        QCOMPARE(after.tulvoStatus, given(tulvoAfter));

        // Absence can show at two levels: a null pointer when there is no entry for the type, or
        // an empty optional inside it. Both must be ruled out before the entry is read.
        const std::optional<QualificationStatus> *entry = after.statusFor(type);
        if (entryStatus == none) {
            QVERIFY(!entry || !*entry);
        } else {
            QVERIFY(entry && *entry);
            QCOMPARE((*entry)->status, given(entryStatus));
            QCOMPARE((*entry)->stepNo, given(entryStep));
            QCOMPARE((*entry)->isSavedDraft, update.isSavedDraft);
        }

        // Entries of other qualifications and the identifying members pass through.
        if (reset) {
            // The six types with an entry must all be empty after a reset, including the DQ entry
            // that was filled at the start.
            for (qint64 t : {1000, 1001, 1002, 1003, 1004, 1005})
                QVERIFY(!*after.statusFor(t));
        } else if (type != 1001) {
            QCOMPARE(*after.designQualificationStatus->id, 77);
            QCOMPARE(*after.designQualificationStatus->qualificationReviewedBy, QStringLiteral("Kim Ode"));
            QCOMPARE(*after.designQualificationStatus->status, 4);
        } else {
            // An update of the DQ may change its status and step, so only members outside the
            // update are compared here.
            QCOMPARE(*after.designQualificationStatus->id, 77);
            QCOMPARE(*after.designQualificationStatus->qualificationName, QStringLiteral("DQ"));
        }
        // These members identify the logbook and must survive every kind of update, even a reset.
        QCOMPARE(*after.isOffLine, true);
        QCOMPARE(*after.logBookID, QStringLiteral("12"));
        QCOMPARE(*after.logBookNumber, QStringLiteral("LB-12"));
        QCOMPARE(*after.logBookVersion, QStringLiteral("V2"));
        QCOMPARE(*after.language, QStringLiteral("fr"));
    }

    void aNewEntryStartsAsNoDraftAndTakesTheArgumentsAsGiven()
    {
        LogBookStatusDetails record;
        // applyUpdate works on a record in memory, so this test needs no stored logbook. The entry
        // does not exist yet and is created by the call.
        QualificationStatusData::applyUpdate(record, 1002, {.status = 1, .stepNo = 3});
        QVERIFY(record.installationQualificationStatus);
        QVERIFY(!record.installationQualificationStatus->isSavedDraft);  // not given: emptied
        QCOMPARE(*record.installationQualificationStatus->stepNo, 3);
        // A locally created entry has no ID, unlike the DQ entry above, which brought 77 along.
        QVERIFY(!record.installationQualificationStatus->id);
    }

    void aLogbookWithoutAProgressRecordFailsAndNothingIsWritten()
    {
        // First case: logbook 12 has no row at all.
        QVERIFY_THROWS_EXCEPTION(LocalStoreError,
                                 awaitTask(QualificationStatusData().updateQualificationStatus("12", 1001, {.status = 1})));

        // Second case: the row exists but its progress column is NULL. The update must fail and
        // leave the NULL in place, not start a new record.
        DBHelper::database().execute("INSERT INTO TulvoLogBook (logBookID, logBookNumber, qualificationsyncstatus) "
                                     "VALUES (12, 'n', 1001)");
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(QualificationStatusData().updateQualificationStatus(
                                                      "12", 1001, {.status = 1, .stepNo = 1})));
        QCOMPARE(countRows("TulvoLogBook", "qualificationStatus IS NULL"), 1);

        DBHelper::database().execute("UPDATE TulvoLogBook SET qualificationStatus = 'garbage'");
        // Third case: the stored text is not JSON. The exception type is left open here, which is
        // why the helper below is used.
        QVERIFY(throws([] { awaitTask(QualificationStatusData().updateQualificationStatus("12", 1001, {.status = 1})); }));
        QCOMPARE(countRows("TulvoLogBook", "qualificationStatus = 'garbage'"), 1);

        // Writing a record to a logbook that is not stored changes nothing.
        const TulvoResponse nothing = awaitTask(QualificationStatusData().updateQualificationStatusData({}, "99"));
        QCOMPARE(nothing.data.get<qint64>(), 0);
    }

private:
    // Reports whether the call throws anything at all, where QVERIFY_THROWS_EXCEPTION needs a
    // named type. It is not a slot, so Qt Test does not run it as a test.
    template <class F>
    static bool throws(F &&f)
    {
        try {
            f();
        } catch (...) {
            return true;
        }
        return false;
    }
};

TULVO_TEST_GUILESS_MAIN(TestQualificationStatusData)
#include "tst_QualificationStatusData.moc"

/*
 * Checks the six stores that keep the DQ, IQ, OQ, PQ, RC and QR records in the logbook row. A save
 * writes the record and, if exactly one row changed, passes the step on to the logbook's progress
 * record, which may move the chain to the next qualification. An empty optional from a save means
 * that this did not happen. Each test starts with sample logbook 12 standing at DQ, saves through
 * one or more stores, and then reads the record, the modifier columns or the progress record back.
 */
#include "OfflineStoreFixture.h"
#include "SampleRecords.h"

#include "servicelayer/data/DQData.h"
#include "servicelayer/data/IQData.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/OQData.h"
#include "servicelayer/data/PQData.h"
#include "servicelayer/data/QRData.h"
#include "servicelayer/data/RCData.h"
#include "support/TestMain.h"

using namespace storetest;

namespace {

// Builds any of the record types from the members they share plus the JSON in extra. The ID and
// language are set after parsing and so win over the same keys in extra.
template <class Record>
Record sampleRecord(qint64 logBookID, const char *extra = "{}")
{
    Json j = Json::parse(extra);
    j["logBookID"] = logBookID;
    j["language"] = "en";
    // Only a missing executor is filled in. An empty one, as in {"executor":{}}, counts as present
    // and stays empty, which the QR test relies on.
    if (!j.contains("executor"))
        j["executor"] = {{"executorFirstName", "Dana"}, {"executedBy", "42"}, {"executedDate", "2024-03-05T11:20:00"}};
    return Record::fromJson(j);
}

// Reads the progress record from the database on each call and returns a copy. A copy taken before
// a save does not follow it, so tests call this again afterwards.
LogBookStatusDetails progress(const char *logBookID = "12")
{
    return *awaitTask(QualificationStatusData().getQualificationStatus(logBookID)).data;
}

// Expects exactly one row for logbook 12, so it does not fit a test that has stored a second one.
SqlRow modifier()
{
    return onlyRow("SELECT modifiedBy, modifiedOn FROM TulvoLogBook WHERE logBookID = 12");
}

} // namespace

class TestQualificationStores : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.setUpOnce(); }
    // The sample logbook has to be stored again each time, because the fresh database has dropped
    // the previous one.
    void init()
    {
        m_fixture.freshDatabase();
        awaitTask(storeSampleLogBook(12));
    }
    void cleanupTestCase() { m_fixture.tearDown(); }

    void aDQSavedStepByStepMovesTheChainOnAtStep6()
    {
        DQData store;
        // The description holds characters outside ASCII, so the comparison after loading also
        // shows that the text encoding survives the round trip.
        auto dq = sampleRecord<DQDetails>(12, R"({"designQualificationStep1":{"description":"Wägung Ø 3 µg",
                                                                      "serviceDocumentID":5}})");
        // The arguments after the record are the draft flag and the step. Step 3 lies before the
        // last one, so the entry gets status 1 and the chain stays at DQ.
        const auto saved = awaitTask(store.updateDQ(dq, true, 3));
        QVERIFY(saved);
        QCOMPARE(saved->data.get<qint64>(), 1);
        LogBookStatusDetails status = progress();
        QCOMPARE(*status.designQualificationStatus->status, 1);
        QCOMPARE(*status.designQualificationStatus->stepNo, 3);
        QCOMPARE(*status.designQualificationStatus->isSavedDraft, true);
        QCOMPARE(*status.tulvoStatus, 1);
        QCOMPARE(*status.currentQualification, QStringLiteral("DQ"));
        // The modifier columns are filled from the record's executor: executedBy gives the 42 and
        // executedDate the time.
        QCOMPARE(modifier().value("modifiedBy").toString(), QStringLiteral("42"));
        QCOMPARE(modifier().value("modifiedOn").toString(), QStringLiteral("2024-03-05T11:20:00"));

        // Loaded back as a record, and in edit mode as the stored map itself.
        const DQView view = awaitTask(store.getDQDetails("12"));
        QCOMPARE(*view.data->designQualificationStep1->description, QStringLiteral("Wägung Ø 3 µg"));
        const TulvoResponse map = awaitTask(store.getDQDetailsForEdit("12"));
        QVERIFY(map.data.is_object());
        QCOMPARE(map.data["designQualificationStep1"]["serviceDocumentID"], 5);
        // Comparing the dumped text covers the whole map, so a member lost or added on the way
        // would show.
        QCOMPARE(json::dump(map.data), json::dump(dq.toJson()));

        // Step 6 is the last of the DQ: the entry gets status 4 and the chain moves on to IQ. The
        // overall status stays 1, since the logbook as a whole is still open.
        QVERIFY(awaitTask(store.updateDQ(dq, false, 6)));
        status = progress();
        QCOMPARE(*status.designQualificationStatus->status, 4);
        QCOMPARE(*status.designQualificationStatus->stepNo, 6);
        QCOMPARE(*status.currentQualification, QStringLiteral("IQ"));
        QCOMPARE(*status.tulvoStatus, 1);

        // A step the DQ does not have counts as step 0, in progress.
        QVERIFY(awaitTask(store.updateDQ(dq, false, 9)));
        QCOMPARE(*progress().designQualificationStatus->stepNo, 0);
        QCOMPARE(*progress().designQualificationStatus->status, 1);
    }

    void aSkippedDQMovesTheChainToIQ()
    {
        auto dq = sampleRecord<DQDetails>(12, R"({"designQualificationId":0,"designQualificationStatus":0})");
        QVERIFY(awaitTask(DQData().createDQ(dq, 0)));
        const LogBookStatusDetails status = progress();
        QCOMPARE(*status.designQualificationStatus->status, 0);
        QCOMPARE(*status.designQualificationStatus->stepNo, 0);
        QCOMPARE(*status.designQualificationStatus->isSavedDraft, false);
        QCOMPARE(*status.currentQualification, QStringLiteral("IQ"));
        // Skipping the DQ leaves the overall status unset, whereas saving a DQ step sets it to 1.
        QVERIFY(!status.tulvoStatus);
    }

    void theChainStoresCompleteTheirQualificationAtTheLastStep_data()
    {
        QTest::addColumn<int>("store");  // 0 IQ, 1 OQ, 2 PQ
        QTest::addColumn<qint64>("step");
        QTest::addColumn<bool>("draft");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("current");
        // The last steps are 11 for the IQ, 10 for the OQ and 2 for the PQ. An earlier step gives
        // status 1, the last one status 4.
        QTest::newRow("IQ step 3 as draft") << 0 << 3LL << true << 1LL << "DQ";
        QTest::newRow("IQ step 11") << 0 << 11LL << false << 4LL << "OQ";
        // The logbook still stands at DQ, and a save that does not complete the OQ leaves it
        // there. Completing it, as in the next row, goes straight to PQ, whatever came before.
        QTest::newRow("OQ step 9") << 1 << 9LL << false << 1LL << "DQ";
        QTest::newRow("OQ step 10") << 1 << 10LL << false << 4LL << "PQ";
        QTest::newRow("PQ step 1") << 2 << 1LL << false << 1LL << "DQ";
        QTest::newRow("PQ step 2") << 2 << 2LL << false << 4LL << "RC";
    }

    void theChainStoresCompleteTheirQualificationAtTheLastStep()
    {
        QFETCH(int, store);
        QFETCH(qint64, step);
        QFETCH(bool, draft);
        QFETCH(qint64, status);
        QFETCH(QString, current);

        // Each store takes its own record type, so the branches only share these two results. The
        // entry is copied out of the temporary that progress() returns.
        std::optional<TulvoResponse> saved;
        std::optional<QualificationStatus> entry;
        if (store == 0) {
            saved = awaitTask(IQData().updateIQ(sampleRecord<IQDetails>(12), draft, step));
            entry = progress().installationQualificationStatus;
            QCOMPARE(*awaitTask(IQData().getIQDetails("12")).data->logBookID, 12);
        } else if (store == 1) {
            saved = awaitTask(OQData().updateOQ(sampleRecord<OQDetails>(12), draft, step));
            entry = progress().operationQualificationStatus;
            QVERIFY(awaitTask(OQData().getOQDetailsForEdit("12")).data.is_object());
        } else {
            saved = awaitTask(PQData().updatePQ(sampleRecord<PQDetails>(12), draft, step));
            entry = progress().performanceQualificationStatus;
            QCOMPARE(*awaitTask(PQData().getPQDetails("12")).data->logBookID, 12);
        }
        // An empty optional here would mean that the logbook row was not updated, and the entry
        // read below would not be there.
        QVERIFY(saved);
        QCOMPARE(*entry->status, status);
        QCOMPARE(*entry->stepNo, step);
        QCOMPARE(*entry->isSavedDraft, draft);
        QCOMPARE(*progress().currentQualification, current);
        QVERIFY(!progress().tulvoStatus);  // only the DQ and QR set the overall status
    }

    void theRCIsCompleteWhenItsRecordSaysSo()
    {
        RCData store;
        // The RC takes no draft flag, and its step does not decide completion. With record status
        // 1 the entry stays open even at step 2.
        QVERIFY(awaitTask(store.updateRC(sampleRecord<RCDetails>(12, R"({"routineCheckStatus":1})"), 2)));
        QCOMPARE(*progress().routineCheckStatus->status, 1);
        QCOMPARE(*progress().currentQualification, QStringLiteral("DQ"));

        QVERIFY(awaitTask(store.updateRC(sampleRecord<RCDetails>(12, R"({"routineCheckStatus":3})"), 1)));
        // The record's 3 is translated to 4 in the progress entry, and that moves the chain to QR,
        // although the step is only 1.
        QCOMPARE(*progress().routineCheckStatus->status, 4);
        QCOMPARE(*progress().routineCheckStatus->stepNo, 1);
        QCOMPARE(*progress().routineCheckStatus->isSavedDraft, false);
        QCOMPARE(*progress().currentQualification, QStringLiteral("QR"));
        // Only the progress entry uses the translated value. The stored record keeps its own 3.
        QCOMPARE(*awaitTask(store.getRCDetails("12")).data->routineCheckStatus, 3);
    }

    void theQRCompletesTheLogbookAndWritesBlankModifiers()
    {
        QRData store;
        // The report's executor is created empty at step 1.
        auto qr = sampleRecord<QualificationReportDetails>(12, R"({"executor":{},"status":"1"})");
        // The report holds its status as text, "1", while the progress entry and the overall
        // status hold the number 1.
        QVERIFY(awaitTask(store.updateQR(qr, 1)));
        QCOMPARE(*progress().qualificationReportStatus->status, 1);
        QCOMPARE(*progress().tulvoStatus, 1);
        // The type is checked because a NULL column would also read as an empty string. The empty
        // executor must give a blank text, not NULL.
        QCOMPARE(modifier().value("modifiedBy").typeId(), QMetaType::QString);
        QCOMPARE(modifier().value("modifiedBy").toString(), QString());
        QCOMPARE(modifier().value("modifiedOn").toString(), QString());

        // This record has the default executor. Status "3" is carried over as 3 to both the entry
        // and the overall status, without the translation to 4 that the RC uses, and it ends the
        // chain at LogBook.
        QVERIFY(awaitTask(store.updateQR(sampleRecord<QualificationReportDetails>(12, R"({"status":"3"})"), 2)));
        const LogBookStatusDetails status = progress();
        QCOMPARE(*status.qualificationReportStatus->status, 3);
        QCOMPARE(*status.qualificationReportStatus->stepNo, 2);
        QCOMPARE(*status.tulvoStatus, 3);
        QCOMPARE(*status.currentQualification, QStringLiteral("LogBook"));
        QCOMPARE(*awaitTask(store.getQRDetails("12")).data->status, QStringLiteral("3"));
        QCOMPARE(awaitTask(store.getQRDetailsForEdit("12")).data["status"], "3");
    }

    void failedWritesLeaveTheProgressRecordAlone()
    {
        // The whole record is kept as text, so a change to any member would be noticed in the
        // comparisons below.
        const QString before = json::dump(progress().toJson());

        // No row for the record's logbook: nothing, and no progress change.
        QVERIFY(!awaitTask(DQData().updateDQ(sampleRecord<DQDetails>(99), false, 6)));
        // A record without an executor is refused before anything is written.
        auto noExecutor = sampleRecord<IQDetails>(12);
        // sampleRecord fills in a missing executor, so it has to be removed afterwards.
        noExecutor.executor.reset();
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(IQData().updateIQ(noExecutor, false, 11)));
        // The iq column still holds its initial empty text, so the refusal came before the record
        // was written.
        QCOMPARE(countRows("TulvoLogBook", "iq = ''"), 1);
        QCOMPARE(json::dump(progress().toJson()), before);

        // Two rows for one logbook: not exactly one changed, so no progress.
        DBHelper::database().execute("INSERT INTO TulvoLogBook (logBookID, logBookNumber, qualificationsyncstatus) "
                                     "VALUES (12, 'copy', 1001)");
        // Step 2 would complete the PQ and move the chain to RC, so a progress update made in
        // spite of the two rows would show in the next comparison.
        QVERIFY(!awaitTask(PQData().updatePQ(sampleRecord<PQDetails>(12), false, 2)));
        QCOMPARE(json::dump(progress().toJson()), before);
    }

    void loadingWhatWasNeverSavedFails()
    {
        // A new logbook holds the empty text in dq..qr and NULL in rc.
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(DQData().getDQDetails("12")));
        // The edit variant follows the same rule and does not return an empty map.
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(IQData().getIQDetailsForEdit("12")));
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(RCData().getRCDetails("12")));
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(QRData().getQRDetails("99")));
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(OQData().getOQDetails("twelve")));
    }
};

TULVO_TEST_GUILESS_MAIN(TestQualificationStores)
#include "tst_QualificationStores.moc"

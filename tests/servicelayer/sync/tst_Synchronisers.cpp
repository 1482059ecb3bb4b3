#include "servicelayer/edit/EditTestSupport.h"

#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/MQData.h"
#include "servicelayer/data/RQData.h"
#include "servicelayer/sync/DQSync.h"
#include "servicelayer/sync/IQSync.h"
#include "servicelayer/sync/MQSync.h"
#include "servicelayer/sync/OQSync.h"
#include "servicelayer/sync/PQSync.h"
#include "servicelayer/sync/QRSync.h"
#include "servicelayer/sync/RCSync.h"
#include "servicelayer/sync/RQSync.h"
#include "servicelayer/sync/SyncSupport.h"
#include "support/OfflineUploads.h"
#include "support/TestMain.h"

using namespace storetest;
using namespace edittest;
using namespace offlineuploads;

namespace {

// Two different contents, so that a body carrying the wrong file fails the comparison.
const QString pdfBase64 = QStringLiteral("JVBERi0xLjQKJcfsj6IK");
const QString pngBase64 = QStringLiteral("iVBORw0KGgoAAAANSUhEUgAAAAE=");

// Returns the ID the store gave the file. Tests write that ID into a record, and the synchroniser
// has to replace it with the file itself.
qint64 addAttachment(const QString &contents, const QString &fileName, qint64 logBookID)
{
    return awaitTask(LogBookData().addAttachment(contents, fileName, QString::number(logBookID))).data.get<qint64>();
}

// The form in which a file is expected inside an upload. The local ID is not sent, the object
// carries 0 instead, so the parameter merely shows at the call which file is meant. PDF and PNG
// files share the same fileType.
Json attachmentObject(qint64 id, const QString &name, const QString &contents)
{
    Q_UNUSED(id)
    Json object = Json::object();
    object["id"] = 0;
    object["fileType"] = "application/octet-stream";
    object["fileName"] = name.toStdString();
    object["fileContents"] = contents.toStdString();
    object["fileStatus"] = true;
    return object;
}

// The condition goes into the SQL as it stands and is not limited to the current logbook; "1 = 1"
// counts the whole table.
qint64 editRows(const QString &where)
{
    return countRows("TulvoEditDetails", where);
}

bool attachmentStored(qint64 id)
{
    return countRows("TulvoLogBookAttachment", "id = ?", {id}) == 1;
}

// Builds an MQ whose two metrological tests point to the given files; 0 stands for a test without
// one. The round trip through MQDetails gives the record the shape that class writes. The
// logBookID at the top is set to the given one, while the nested ones keep their 12.
Json mqRecordWithDocuments(qint64 logBookID, qint64 id, qint64 firstDocument, qint64 secondDocument)
{
    Json j = Json::parse(R"({"language":"fr",
        "maintenanceQualificationStep1":{"logBookID":12,"mqStep1PersonName":"Kim"},
        "maintenanceQualificationStep3":{"logBookID":12,"maintenanceLog":{"performedBy":"Dana",
            "metrologicalTests":[{"testTitle":"Eccentricity"},{"testTitle":"Linearity"}]}}})");
    j["logBookID"] = logBookID;
    j["maintenanceQualificationID"] = id;
    j["maintenanceQualificationStep3"]["maintenanceLog"]["metrologicalTests"][0]["documentID"] = firstDocument;
    j["maintenanceQualificationStep3"]["maintenanceLog"]["metrologicalTests"][1]["documentID"] = secondDocument;
    return MQDetails::fromJson(j).toJson();
}

} // namespace

class TestSynchronisers : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;
    StandinServer m_server;
    qint64 m_id = 0;  // the logbook, known to the server and kept offline
    // The same ID as text, because the chain's call methods and deleteLogbook take text while
    // upload takes the number.
    QString m_text;

    Json rec(const char *text) { return logbookRecord(m_id, text); }
    Json storedDQ() { return storedObject("TulvoLogBook", "dq", "logBookID = ?", {m_id}); }
    qint64 logbookEdits() { return countRows("TulvoEditDetails", "logBookID = ?", {m_id}); }
    // Adds one edit to the history. The type IDs used here are 1000 for QR, 1001 for DQ, 1002 for
    // IQ, 1004 for PQ, 1005 for RC, 1006 for MQ and 1007 for RQ. MQ and RQ tests pass their own
    // qualificationID, since their edits are told apart by it. All edits get the same time, so the
    // order expected in an upload cannot come from the time.
    void record(qint64 typeID, qint64 stepNo, const QString &field, const Json &oldValue, const Json &newValue,
                qint64 qualificationID = 5)
    {
        recordOffline(typeID, stepNo, field, oldValue, newValue, qualificationID, "2024-03-05T10:00:00", m_id);
    }

    Json received(const QString &path) { return m_server.received(path); }

    // Counts uploads by the end of their path, so the requests made while init sets up the session
    // and logbook do not disturb the number.
    int syncRequests()
    {
        int count = 0;
        for (const Json &request : m_server.requests())
            count += QString::fromStdString(request["path"].get<std::string>()).endsWith(QLatin1String("/Sync"));
        return count;
    }

    Json onlyBody(const QString &path)
    {
        const Json bodies = received(path);
        // QVERIFY returns without a value and cannot be used in a function that returns one.
        // qFatal ends the whole run instead, which is better than indexing into a missing body.
        if (!bodies.is_array() || bodies.size() != 1)
            qFatal("expected exactly one upload on %s, got %s", qPrintable(path), bodies.dump().c_str());
        return bodies[0];
    }

    // Prepares a fault for the path. One request uses it up: the tests retry right afterwards and
    // expect success without resetting anything. A failing QVERIFY leaves this helper, not the
    // test that called it.
    void fail(const QString &path, int status = 500, const QByteArray &body = "{}")
    {
        QVERIFY(standinFault(m_server, path, status, body));
    }

private slots:
    void initTestCase()
    {
        m_fixture.setUpOnce();
        QVERIFY(m_server.start());
        m_server.pointAppSettingsAtIt(QStringLiteral("5"));
    }
    // A fresh server with a session and one logbook, which is also kept offline.
    void init()
    {
        // The order matters: the server hands out the ID, the database is then emptied, and the
        // logbook is taken offline last. Emptying the database later would throw the offline copy
        // away.
        m_id = freshServerWithLogbook(m_server, QStringLiteral("tulvo-sync-tests"), true);
        m_text = QString::number(m_id);
        m_fixture.freshDatabase();
        takeOffline(m_id);
    }
    void cleanupTestCase() { m_fixture.tearDown(); }

    void aDQIsSentWithItsFirstValuesDocumentTextsAndEdits()
    {
        // The name is a full Windows path, but the upload is expected to carry the bare
        // "contract.pdf". The IQ test does the same with a path of forward slashes.
        const qint64 contract = addAttachment(pdfBase64, QStringLiteral("C:\\Users\\dana\\contract.pdf"), m_id);
        Json dq = rec(R"({"designQualificationStatus":3,"language":"de",
            "designQualificationStep1":{"description":"A"},
            "designQualificationStep2":{"interfaces":[],"dqOtherWeights":null,
                "dqOtherApplications":[{"application":"Dosing","isDefault":false},{"application":"Mixing","isDefault":false}]},
            "designQualificationStep3":{"dqOtherDocuments":[{"dqotherDocuments":"SOP 4","isDefault":false}]},
            "designQualificationStep4":{"dqOtherServices":[{"dqotherServices":"Calibration","isDefault":false}]}})");
        dq["designQualificationStep1"]["serviceDocumentID"] = contract;
        storeChainRecord(m_text, QualificationType::DQ, dq);
        // Two edits of one field, A to B and B to C. The stored record keeps its A, and the server
        // gets the A together with both changes in this order.
        record(1001, 1, "description", "A", "B");
        record(1001, 1, "description", "B", "C");
        // Taken after the edits were recorded, so a later difference can only come from the
        // upload.
        const Json storedBefore = storedDQ();

        DQSync sync;
        QVERIFY(awaitTask(sync.callDQAPI(m_text, RequestKey::generate())));
        const Json body = onlyBody("api/v1/DQ/Sync");
        // The synchroniser keeps the request it built, and that has to be exactly what went over
        // the wire.
        QCOMPARE(body, sync.dqSyncRequest());
        QCOMPARE(body["designQualificationStep1"]["description"], "A");
        QCOMPARE(body["designQualificationStep1"]["serviceDocument"],
                 attachmentObject(contract, "contract.pdf", pdfBase64));
        // The stored lists hold objects with a text and an isDefault flag, while the upload
        // carries the texts alone. An empty list stays empty and null stays null, so the server
        // can still tell the two apart.
        QCOMPARE(body["designQualificationStep2"]["dqOtherApplications"], Json::parse(R"(["Dosing","Mixing"])"));
        QCOMPARE(body["designQualificationStep2"]["interfaces"], Json::array());
        QCOMPARE(body["designQualificationStep2"]["dqOtherWeights"], nullptr);
        QCOMPARE(body["designQualificationStep3"]["dqOtherDocuments"], Json::parse(R"(["SOP 4"])"));
        QCOMPARE(body["designQualificationStep4"]["dqOtherServices"], Json::parse(R"(["Calibration"])"));
        // editSummary writes an edit as field@step:old>new, so "description@1:A>B" is the change
        // from A to B in step 1.
        QCOMPARE(editSummary(body["dqEditedFields"]), QStringList({"description@1:A>B", "description@1:B>C"}));
        // The record's own language, "de", is passed on to its edits. The report behaves
        // differently, as its test shows.
        QCOMPARE(body["dqEditedFields"][0]["language"], "de");

        // The chain's local copy stays until the whole logbook is uploaded.
        QCOMPARE(storedDQ(), storedBefore);
        QCOMPARE(logbookEdits(), 2);
        QVERIFY(attachmentStored(contract));
    }

    // A DQ without any steps must not gain empty ones on the way. The body equals the stored
    // record plus an empty edit list.
    void aSkippedDQIsSentAsStored()
    {
        const Json dq = rec(R"({"designQualificationStatus":0,"language":"en"})");
        storeChainRecord(m_text, QualificationType::DQ, dq);
        DQSync sync;
        QVERIFY(awaitTask(sync.callDQAPI(m_text, RequestKey::generate())));
        Json expected = dq;
        expected["dqEditedFields"] = Json::array();
        QCOMPARE(onlyBody("api/v1/DQ/Sync"), expected);
    }

    void aFailedUploadLeavesEverythingForTheRetry()
    {
        const qint64 contract = addAttachment(pdfBase64, QStringLiteral("contract.pdf"), m_id);
        Json dq = rec(R"({"designQualificationStatus":3,"language":"de",
                                  "designQualificationStep1":{"description":"A"}})");
        dq["designQualificationStep1"]["serviceDocumentID"] = contract;
        storeChainRecord(m_text, QualificationType::DQ, dq);
        record(1001, 1, "description", "A", "B");
        const Json storedBefore = storedDQ();

        // One DQSync serves all three attempts, so whatever a failed call leaves in the object
        // must not spoil the next one.
        DQSync sync;
        fail(QStringLiteral("api/v1/DQ/Sync"));
        // A status of 500 surfaces as an exception, while an answer of 200 with data 0 makes the
        // call return false. Callers have to handle both.
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(sync.callDQAPI(m_text, RequestKey::generate())));
        QCOMPARE(storedDQ(), storedBefore);
        QCOMPARE(logbookEdits(), 1);
        QVERIFY(attachmentStored(contract));

        // A refusal is no failure of the call but no acceptance either.
        fail(QStringLiteral("api/v1/DQ/Sync"), 200, R"({"version":"1","responseCode":10000,"data":0})");
        QVERIFY(!awaitTask(sync.callDQAPI(m_text, RequestKey::generate())));
        QCOMPARE(storedDQ(), storedBefore);

        // The retry sends the same record again.
        QVERIFY(awaitTask(sync.callDQAPI(m_text, RequestKey::generate())));
        // The list may hold bodies of the earlier attempts as well, so the last one is the retry.
        const Json body = received("api/v1/DQ/Sync").back();
        QCOMPARE(body["designQualificationStep1"]["description"], "A");
        QCOMPARE(editSummary(body["dqEditedFields"]), QStringList({"description@1:A>B"}));
    }

    // The cleaning document and the work instructions keep their file IDs under different keys,
    // cleaningDocumentID and documentNumber. The files are sent as cleaningDocument and
    // workInstruction.
    void anIQCarriesItsCleaningAndWorkInstructionDocuments()
    {
        const qint64 cleaning = addAttachment(pdfBase64, QStringLiteral("cleaning.pdf"), m_id);
        const qint64 first = addAttachment(pngBase64, QStringLiteral("/home/dana/wi-1.png"), m_id);
        const qint64 second = addAttachment(pdfBase64, QStringLiteral("wi-2.pdf"), m_id);
        Json iq = rec(R"({"language":"it",
            "installationQualificationStep5":{"cleaned":"Yes"},
            "installationQualificationStep6":{"instructions":[{"workInstructionsTitle":"Daily"},{"workInstructionsTitle":"Weekly"}]}})");
        iq["installationQualificationStep5"]["cleaningDocumentID"] = cleaning;
        iq["installationQualificationStep6"]["instructions"][0]["documentNumber"] = first;
        iq["installationQualificationStep6"]["instructions"][1]["documentNumber"] = second;
        storeChainRecord(m_text, QualificationType::IQ, iq);
        record(1002, 5, "cleaned", "Yes", "No");

        IQSync sync;
        QVERIFY(awaitTask(sync.callIQAPI(m_text, RequestKey::generate())));
        const Json body = onlyBody("api/v1/IQ/Sync");
        QCOMPARE(body["installationQualificationStep5"]["cleaned"], "Yes");
        QCOMPARE(body["installationQualificationStep5"]["cleaningDocument"],
                 attachmentObject(cleaning, "cleaning.pdf", pdfBase64));
        const Json &instructions = body["installationQualificationStep6"]["instructions"];
        // The first instruction has the PNG and the second the PDF, so files attached to the wrong
        // instruction would be noticed.
        QCOMPARE(instructions[0]["workInstruction"], attachmentObject(first, "wi-1.png", pngBase64));
        QCOMPARE(instructions[1]["workInstruction"], attachmentObject(second, "wi-2.pdf", pdfBase64));
        QCOMPARE(editSummary(body["iqEditedFields"]), QStringList({"cleaned@5:Yes>No"}));
        QCOMPARE(body["iqEditedFields"][0]["language"], "it");
    }

    // The middle test has documentID 0, which means no file. Its entry must lack the document key
    // altogether, and the third test must still get its own file.
    void anOQAttachesDocumentsOnlyToTestsThatHaveOne()
    {
        const qint64 first = addAttachment(pdfBase64, QStringLiteral("ecc.pdf"), m_id);
        const qint64 third = addAttachment(pdfBase64, QStringLiteral("lin.pdf"), m_id);
        Json oq = rec(R"({"language":"en","operationQualificationStep3":{"metrologicalTests":[
            {"testTitle":"Eccentricity"},{"testTitle":"Repeatability","documentID":0},{"testTitle":"Linearity"}]}})");
        oq["operationQualificationStep3"]["metrologicalTests"][0]["documentID"] = first;
        oq["operationQualificationStep3"]["metrologicalTests"][2]["documentID"] = third;
        storeChainRecord(m_text, QualificationType::OQ, oq);

        OQSync sync;
        QVERIFY(awaitTask(sync.callOQAPI(m_text, RequestKey::generate())));
        // The array is copied because onlyBody returns a temporary; a reference into it would
        // dangle after this line.
        const Json tests = onlyBody("api/v1/OQ/Sync")["operationQualificationStep3"]["metrologicalTests"];
        QCOMPARE(tests[0]["metrologicalTestDocuments"], attachmentObject(first, "ecc.pdf", pdfBase64));
        QVERIFY(!tests[1].contains("metrologicalTestDocuments"));
        QCOMPARE(tests[2]["metrologicalTestDocuments"], attachmentObject(third, "lin.pdf", pdfBase64));
        // Without recorded edits the list is still sent, as an empty array.
        QCOMPARE(onlyBody("api/v1/OQ/Sync")["oqEditedFields"], Json::array());
    }

    void pqRcAndQrAreSentWithTheirEdits()
    {
        storeChainRecord(m_text, QualificationType::PQ,
                         rec(R"({"language":"es","performanceQualificationStep1":{"result":"ok"}})"));
        record(1004, 1, "result", "ok", "passed");
        PQSync pq;
        QVERIFY(awaitTask(pq.callPQAPI(m_text, RequestKey::generate())));
        const Json pqBody = onlyBody("api/v1/PQ/Sync");
        QCOMPARE(pqBody["performanceQualificationStep1"]["result"], "ok");
        QCOMPARE(editSummary(pqBody["pqEditedFields"]), QStringList({"result@1:ok>passed"}));

        const qint64 description = addAttachment(pdfBase64, QStringLiteral("test.pdf"), m_id);
        Json rc = rec(R"({"language":"es","routineCheckStep1":{"testInterval":"weekly"}})");
        // The file ID is stored as userDefinedTestDocumentID, but the file is sent as
        // testDescriptionDocument.
        rc["routineCheckStep1"]["userDefinedTestDocumentID"] = description;
        storeChainRecord(m_text, QualificationType::RC, rc);
        record(1005, 1, "testInterval", "weekly", "daily");
        RCSync routine;
        QVERIFY(awaitTask(routine.callRCAPI(m_text, RequestKey::generate())));
        const Json rcBody = onlyBody("api/v1/RC/Sync");
        QCOMPARE(rcBody["routineCheckStep1"]["testDescriptionDocument"],
                 attachmentObject(description, "test.pdf", pdfBase64));
        // The list must not contain the PQ edit recorded above, although both belong to the same
        // logbook. The type ID separates them.
        QCOMPARE(editSummary(rcBody["rcEditedFields"]), QStringList({"testInterval@1:weekly>daily"}));

        // The report's edits carry the interface language of the moment.
        storeChainRecord(m_text, QualificationType::QR,
                         rec(R"({"qualificationReportStep1":{"qrRemarks":"r1"},"status":3})"));
        record(1000, 1, "qrRemarks", "r1", "r2");
        // The report's record has no language of its own, so the setting is switched to "it" for
        // the upload. It is set to "de" before the result is checked, since a failing QVERIFY
        // would leave the test and pass "it" on to the following ones.
        store(QStringLiteral("language"), QStringLiteral("it"));
        QRSync report;
        const bool sent = awaitTask(report.callQRAPI(m_text, RequestKey::generate()));
        store(QStringLiteral("language"), QStringLiteral("de"));
        QVERIFY(sent);
        const Json qrBody = onlyBody("api/v1/QR/Sync");
        QCOMPARE(qrBody["qualificationReportStep1"]["qrRemarks"], "r1");
        QCOMPARE(qrBody["qrEditedFields"][0]["language"], "it");
    }

    // Two MQs and one RQ share the logbook. MQ 1 and RQ 1 also share their number, so a removal
    // that looked at qualificationID without the type would take the RQ's edit as well.
    void anUploadedMQTakesOnlyItsOwnLocalCopyAway()
    {
        const qint64 a1 = addAttachment(pdfBase64, QStringLiteral("mq1-a.pdf"), m_id);
        const qint64 a2 = addAttachment(pdfBase64, QStringLiteral("mq1-b.pdf"), m_id);
        const qint64 b1 = addAttachment(pdfBase64, QStringLiteral("mq2-a.pdf"), m_id);
        storeCompletedMQ(m_id, 1, mqRecordWithDocuments(m_id, 1, a1, a2));
        storeCompletedMQ(m_id, 2, mqRecordWithDocuments(m_id, 2, b1, 0));
        record(1006, 1, "mqStep1PersonName", "Kim", "Lee", 1);
        record(1006, 3, "performedBy", "Dana", "Kim", 2);
        storeCompletedRQ(m_id, 1, rec(R"({"repairQualificationID":1,"repairQualificationStep2":{"remarks":""}})"));
        record(1007, 2, "remarks", "", "kept", 1);  // RQ 1 of the same logbook

        MQSync sync;
        fail(QStringLiteral("api/v1/MQ/Sync"));
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(sync.upload(m_id, 1)));
        // After the failed attempt both MQs, both edits and the files are still there, which the
        // retry below depends on.
        QCOMPARE(countRows("TulvoMQLogBookDetails"), 2);
        QCOMPARE(editRows("qualificationTypeID = 1006"), 2);
        QVERIFY(attachmentStored(a1) && attachmentStored(a2));

        QVERIFY(awaitTask(sync.upload(m_id, 1)));
        const Json body = received("api/v1/MQ/Sync").back();
        QCOMPARE(body["maintenanceQualificationStep1"]["mqStep1PersonName"], "Kim");
        const Json &tests = body["maintenanceQualificationStep3"]["maintenanceLog"]["metrologicalTests"];
        QCOMPARE(tests[0]["metrologicalTestDocuments"], attachmentObject(a1, "mq1-a.pdf", pdfBase64));
        QCOMPARE(tests[1]["metrologicalTestDocuments"], attachmentObject(a2, "mq1-b.pdf", pdfBase64));
        QCOMPARE(editSummary(body["mqEditedFields"]), QStringList({"mqStep1PersonName@1:Kim>Lee"}));
        // The edit carries "fr", the language of the MQ record.
        QCOMPARE(body["mqEditedFields"][0]["language"], "fr");

        // Its row, edits and files are gone; the other MQ and the RQ keep theirs.
        QCOMPARE(countRows("TulvoMQLogBookDetails", "maintenanceQualificationID = 1"), 0);
        QCOMPARE(countRows("TulvoMQLogBookDetails", "maintenanceQualificationID = 2"), 1);
        QCOMPARE(editRows("qualificationTypeID = 1006 AND qualificationID = 1"), 0);
        QCOMPARE(editRows("qualificationTypeID = 1006 AND qualificationID = 2"), 1);
        QCOMPARE(editRows("qualificationTypeID = 1007"), 1);
        QVERIFY(!attachmentStored(a1) && !attachmentStored(a2));
        // b1 belongs to MQ 2 but sits in the same logbook, so files must be removed by the IDs in
        // the uploaded record and not by logbook.
        QVERIFY(attachmentStored(b1));
    }

    // The server took the MQ but its local removal failed: the upload still
    // counts as done, nothing is half removed, and the retry only cleans up.
    void anAcceptedMQIsNeverSentAgainWhenItsCleanUpFails()
    {
        const qint64 a1 = addAttachment(pdfBase64, QStringLiteral("mq1-a.pdf"), m_id);
        storeCompletedMQ(m_id, 1, mqRecordWithDocuments(m_id, 1, a1, 0));
        record(1006, 1, "mqStep1PersonName", "Kim", "Lee", 1);
        // The trigger makes SQLite refuse to delete an edit row. RAISE(ABORT) undoes just the
        // failing statement, so anything removed before it comes back only if the whole clean-up
        // is rolled back. The checks below find the MQ row, its edit and its file together.
        DBHelper::database().execute("CREATE TRIGGER refuse_edit_delete BEFORE DELETE ON TulvoEditDetails "
                                     "BEGIN SELECT RAISE(ABORT, 'locked'); END");

        MQSync sync;
        QVERIFY(awaitTask(sync.upload(m_id, 1)));
        QCOMPARE(received("api/v1/MQ/Sync").size(), 1u);
        QCOMPARE(countRows("TulvoMQLogBookDetails", "maintenanceQualificationID = 1"), 1);
        QCOMPARE(editRows("qualificationTypeID = 1006 AND qualificationID = 1"), 1);
        QVERIFY(attachmentStored(a1));

        DBHelper::database().execute("DROP TRIGGER refuse_edit_delete");
        // A new MQSync is used, so the knowledge that the server already has this MQ cannot rest
        // in the object that sent it.
        QVERIFY(awaitTask(MQSync().upload(m_id, 1)));
        // The count is still 1: the retry returned true without a second request.
        QCOMPARE(received("api/v1/MQ/Sync").size(), 1u);
        QCOMPARE(countRows("TulvoMQLogBookDetails", "maintenanceQualificationID = 1"), 0);
        QCOMPARE(editRows("qualificationTypeID = 1006 AND qualificationID = 1"), 0);
        QVERIFY(!attachmentStored(a1));
    }

    // After the report's upload the logbook goes, but its MQs and RQs are sent
    // on their own later: their files and edit histories must still be there.
    void anUploadedLogbookLeavesItsMQsAndRQsUploadable()
    {
        storeChainRecord(m_text, QualificationType::DQ, rec(R"({"designQualificationStep1":{"description":"A"}})"));
        record(1001, 1, "description", "A", "B");
        // All four files are added to the logbook in the same way. What marks the other three as
        // still needed is their ID inside an MQ or RQ record, while no record refers to this one.
        const qint64 chainFile = addAttachment(pdfBase64, QStringLiteral("dq.pdf"), m_id);
        const qint64 m1 = addAttachment(pdfBase64, QStringLiteral("mq-a.pdf"), m_id);
        const qint64 m2 = addAttachment(pdfBase64, QStringLiteral("mq-b.pdf"), m_id);
        const qint64 r1 = addAttachment(pngBase64, QStringLiteral("rq.png"), m_id);
        storeCompletedMQ(m_id, 1, mqRecordWithDocuments(m_id, 1, m1, m2));
        record(1006, 1, "mqStep1PersonName", "Kim", "Lee", 1);
        Json rq = rec(R"({"language":"en","repairQualificationStep1":{"logBookID":12,
            "faultDetection":{"failureRemarks":"drift","metrologicalTests":[{"testTitle":"Linearity"}]}}})");
        rq["repairQualificationID"] = 1;
        rq["repairQualificationStep1"]["faultDetection"]["metrologicalTests"][0]["documentID"] = r1;
        storeCompletedRQ(m_id, 1, rq);
        record(1007, 1, "failureRemarks", "drift", "noise", 1);

        // Deletes the logbook directly, without running the chain's uploads first. The logbook
        // row, the DQ edit and the unreferenced file go; the MQ and RQ edits and their three files
        // stay.
        awaitTask(DBHelper::deleteLogbook(m_text));
        QCOMPARE(countRows("TulvoLogBook", "logBookID = ?", {m_id}), 0);
        QCOMPARE(editRows("qualificationTypeID = 1001"), 0);
        QVERIFY(!attachmentStored(chainFile));
        QCOMPARE(editRows("qualificationTypeID IN (1006, 1007)"), 2);
        QVERIFY(attachmentStored(m1) && attachmentStored(m2) && attachmentStored(r1));

        QVERIFY(awaitTask(MQSync().upload(m_id, 1)));
        const Json mqBody = received("api/v1/MQ/Sync").back();
        const Json &tests = mqBody["maintenanceQualificationStep3"]["maintenanceLog"]["metrologicalTests"];
        // Looks at the second test's file, so an upload that carried the first one alone would
        // fail.
        QCOMPARE(tests[1]["metrologicalTestDocuments"], attachmentObject(m2, "mq-b.pdf", pdfBase64));
        QCOMPARE(editSummary(mqBody["mqEditedFields"]), QStringList({"mqStep1PersonName@1:Kim>Lee"}));
        QVERIFY(awaitTask(RQSync().upload(m_id, 1)));
        const Json rqBody = received("api/v1/RQ/Sync").back();
        QCOMPARE(rqBody["repairQualificationStep1"]["faultDetection"]["metrologicalTests"][0]["metrologicalTestDocuments"],
                 attachmentObject(r1, "rq.png", pngBase64));
        QCOMPARE(editSummary(rqBody["rqEditedFields"]), QStringList({"failureRemarks@1:drift>noise"}));
        // Both uploads have cleaned up after themselves by now. With the logbook gone no later
        // step would remove leftovers, so both tables have to be empty.
        QCOMPARE(countRows("TulvoLogBookAttachment"), 0);
        QCOMPARE(editRows("1 = 1"), 0);
    }

    // A reset puts only the chain back to its start: the MQs and RQs are
    // uploaded afterwards with their whole edit history, comments included,
    // and the routine check, which the reset keeps, keeps its history too.
    void aResetLeavesItsMQsAndRQsWithTheirEdits()
    {
        storeChainRecord(m_text, QualificationType::DQ, rec(R"({"designQualificationStep1":{"description":"A"}})"));
        record(1001, 1, "description", "A", "B");
        storeChainRecord(m_text, QualificationType::QR, rec(R"({"qualificationReportStep1":{"qrRemarks":"r1"}})"));
        record(1000, 1, "qrRemarks", "r1", "r2");
        storeChainRecord(m_text, QualificationType::RC, rec(R"({"language":"es","routineCheckStep1":{"testInterval":"weekly"}})"));
        record(1005, 1, "testInterval", "weekly", "daily");
        storeCompletedMQ(m_id, 1, mqRecordWithDocuments(m_id, 1, 0, 0));
        record(1006, 1, "mqStep1PersonName", "Kim", "Lee", 1);
        // A second edit of the same field lets the upload below show that order, values and
        // comments all survive the reset.
        record(1006, 1, "mqStep1PersonName", "Lee", "Ola", 1);
        Json rq = rec(R"({"language":"en","repairQualificationStep1":{"logBookID":12,
            "faultDetection":{"failureRemarks":"drift"}}})");
        rq["repairQualificationID"] = 1;
        storeCompletedRQ(m_id, 1, rq);
        record(1007, 1, "failureRemarks", "drift", "noise", 1);

        awaitTask(LogBookData().resetLogbook(m_text));
        // The DQ and report edits can no longer be found under their type IDs. Two rows with
        // logBookID 0 and no transactions are expected instead, as many as there were chain edits,
        // so the reset is not expected to leave the table without a trace of them.
        QCOMPARE(editRows("qualificationTypeID IN (1000, 1001)"), 0);
        QCOMPARE(editRows("logBookID = 0 AND transactions IS NULL"), 2);
        QCOMPARE(countRows("TulvoMQLogBookDetails", "maintenanceQualificationID = 1"), 1);
        QCOMPARE(countRows("TulvoRQLogBookDetails", "repairQualificationID = 1"), 1);

        QVERIFY(awaitTask(MQSync().upload(m_id, 1)));
        const Json mqBody = received("api/v1/MQ/Sync").back();
        QCOMPARE(mqBody["maintenanceQualificationStep1"]["mqStep1PersonName"], "Kim");
        QCOMPARE(editSummary(mqBody["mqEditedFields"]),
                 QStringList({"mqStep1PersonName@1:Kim>Lee", "mqStep1PersonName@1:Lee>Ola"}));
        // The comment consists of the field and its new value. It lives in the edit's
        // transactions, the part that is null in the two rows counted above, so finding it shows
        // that the MQ's edits were left untouched.
        QCOMPARE(mqBody["mqEditedFields"][0]["transactions"][0]["comments"], "mqStep1PersonName: Lee");
        QCOMPARE(mqBody["mqEditedFields"][1]["transactions"][0]["comments"], "mqStep1PersonName: Ola");
        QVERIFY(awaitTask(RQSync().upload(m_id, 1)));
        const Json rqBody = received("api/v1/RQ/Sync").back();
        QCOMPARE(editSummary(rqBody["rqEditedFields"]), QStringList({"failureRemarks@1:drift>noise"}));
        QCOMPARE(rqBody["rqEditedFields"][0]["transactions"][0]["comments"], "failureRemarks: noise");

        RCSync routine;
        // The routine check is read from the logbook again, so this fails if the reset drops
        // either its record or its edit.
        QVERIFY(awaitTask(routine.callRCAPI(m_text, RequestKey::generate())));
        QCOMPARE(editSummary(onlyBody("api/v1/RC/Sync")["rcEditedFields"]), QStringList({"testInterval@1:weekly>daily"}));
    }

    void aRefusedRQStaysStored()
    {
        const qint64 doc = addAttachment(pdfBase64, QStringLiteral("repair.pdf"), m_id);
        Json rq = rec(R"({"language":"en","repairQualificationStep1":{"logBookID":12,
            "faultDetection":{"failureRemarks":"drift","metrologicalTests":[{"testTitle":"Linearity"}]}}})");
        rq["repairQualificationID"] = 1;
        rq["repairQualificationStep1"]["faultDetection"]["metrologicalTests"][0]["documentID"] = doc;
        storeCompletedRQ(m_id, 1, rq);
        record(1007, 1, "failureRemarks", "drift", "noise", 1);

        RQSync sync;
        // The answer is a 200 with null data. The upload returns false instead of throwing, and
        // the RQ, its edit and its file must stay, because the server has not taken them.
        fail(QStringLiteral("api/v1/RQ/Sync"), 200, R"({"data":null})");
        QVERIFY(!awaitTask(sync.upload(m_id, 1)));
        QCOMPARE(countRows("TulvoRQLogBookDetails"), 1);
        QCOMPARE(editRows("qualificationTypeID = 1007"), 1);
        QVERIFY(attachmentStored(doc));

        QVERIFY(awaitTask(sync.upload(m_id, 1)));
        const Json body = received("api/v1/RQ/Sync").back();
        const Json &fault = body["repairQualificationStep1"]["faultDetection"];
        QCOMPARE(fault["failureRemarks"], "drift");
        QCOMPARE(fault["metrologicalTests"][0]["metrologicalTestDocuments"],
                 attachmentObject(doc, "repair.pdf", pdfBase64));
        QCOMPARE(editSummary(body["rqEditedFields"]), QStringList({"failureRemarks@1:drift>noise"}));
        // Once accepted, the same RQ disappears with its edit and its file.
        QCOMPARE(countRows("TulvoRQLogBookDetails"), 0);
        QCOMPARE(editRows("qualificationTypeID = 1007"), 0);
        QVERIFY(!attachmentStored(doc));
    }

    // Reading comes before sending: each of these calls fails with LocalStoreError while the
    // record is being put together, so no half-filled body reaches the server.
    void whatCannotBeReadIsNotSent()
    {
        // A qualification never saved offline, an unknown logbook, a file that is gone.
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(IQSync().callIQAPI(m_text, RequestKey::generate())));
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(PQSync().callPQAPI("twelve", RequestKey::generate())));
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(MQSync().upload(m_id, 9)));
        // An ID with no file behind it stops the upload, unlike the 0 in the OQ test, which means
        // that there is no file.
        Json rc = rec(R"({"routineCheckStep1":{"userDefinedTestDocumentID":404}})");
        storeChainRecord(m_text, QualificationType::RC, rc);
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, awaitTask(RCSync().callRCAPI(m_text, RequestKey::generate())));
        QCOMPARE(syncRequests(), 0);
    }

    // Acceptance depends on the data member: it has to be present and neither 0 nor false. A
    // responseCode alone does not count, so an answer that lacks data keeps the local copy for
    // another attempt.
    void onlyARealAnswerCountsAsAccepted_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one") << R"({"data":1})" << true;
        QTest::newRow("true") << R"({"data":true})" << true;
        QTest::newRow("object") << R"({"data":{"id":4}})" << true;
        QTest::newRow("zero") << R"({"data":0})" << false;
        QTest::newRow("false") << R"({"data":false})" << false;
        QTest::newRow("no data") << R"({"responseCode":10000})" << false;
        QTest::newRow("no body") << "{}" << false;
    }
    void onlyARealAnswerCountsAsAccepted()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        // Calls the rule directly, without a request. The synchronisers' refusal tests above meet
        // it through real answers with data 0 and null.
        QCOMPARE(syncsupport::isAccepted(TulvoResponse::fromJson(json::parse(answer))), accepted);
    }
};

TULVO_TEST_GUILESS_MAIN(TestSynchronisers)
#include "tst_Synchronisers.moc"

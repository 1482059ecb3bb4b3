/*
 * Tests how EditDataManager records field changes made offline, writes them into the stored
 * qualification records, puts first values back and replays the changes as entries for upload.
 * Each test starts from a fresh database with logbook 12 and one DQ record in it. Most then make
 * changes through recordOffline or showEditedComments and compare the two places a change reaches:
 * the stored record and the rows of TulvoEditDetails. Prompts and loader calls are recorded in
 * members that are renewed before each test. The type number picks the record: 1000 is QR, 1001
 * DQ, 1005 a routine check, 1006 MQ and 1007 RQ.
 */
#include "EditTestSupport.h"

#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/data/DQData.h"
#include "servicelayer/data/MQData.h"
#include "support/TestMain.h"

using namespace storetest;
using namespace edittest;

namespace {

// The starting point of each test, also compared as a whole to show that nothing changed. It
// deliberately ends at step 3: tests use step 4 as the step whose record is missing, so adding one
// here would break them.
const Json storedDQ = Json::parse(R"({
    "logBookID": 12, "designQualificationID": 5, "designQualificationStatus": 3, "language": "de",
    "designQualificationStep1": {"description": "A", "serviceDocumentID": 0, "logBookID": 12},
    "designQualificationStep2": {"deliveryBill": "No", "deliveryNoteNumber": "", "equipmentType": "Balance",
                                 "equipmentTypeNumber": 7},
    "designQualificationStep3": {"remarks": "none"}
})");

// Reads the database anew on each call, so a comparison after an edit sees what was written and
// not a copy held in memory.
Json storedDQJson()
{
    return storedObject("TulvoLogBook", "dq", "logBookID = 12");
}

// An MQ has a row of its own instead of a column in the logbook's row, so logbook 12 can hold
// several. The identifier is given twice, in the row and inside the record, and callers keep the
// two equal.
void insertMQ(qint64 id, const Json &record)
{
    MQListDetails row;
    row.logBookID = 12;
    row.logbookNumber = QStringLiteral("LB-12");
    row.isSavedForLater = false;
    row.stepStatus = 3;
    row.stepNo = 3;
    row.maintenanceQualificationID = id;
    awaitTask(MQData().insert(row, MQDetails::fromJson(record)));
}

// Step 1 holds its fields directly, while step 3 holds them one level deeper in maintenanceLog.
// The tests need both shapes to check where a value lands.
Json mqRecord(qint64 id)
{
    Json j = Json::parse(R"({"logBookID":12,"language":"de",
        "maintenanceQualificationStep1":{"logBookID":12,"mqStep1PersonName":"yearly"},
        "maintenanceQualificationStep3":{"logBookID":12,"maintenanceLog":{"performedBy":"Dana","metrologicalRemarks":"ok"}}})");
    j["maintenanceQualificationID"] = id;
    return j;
}

Json storedMQJson(qint64 id)
{
    return storedObject("TulvoMQLogBookDetails", "mq", "maintenanceQualificationID = ?", {id});
}

} // namespace

// Qt Test calls initTestCase once, init before each test function and each data row, and
// cleanupTestCase at the end. Database contents therefore never pass from one test to the next,
// while the logged-in user stays the same for the whole run.
class TestEditDataManager : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;
    // Shared with EditDataManager through setPrompts, so a test reads here what the manager's
    // calls left behind, or changes the answer before making a call.
    std::shared_ptr<RecordingPrompts> m_prompts;
    QStringList m_loader;

private slots:
    void initTestCase()
    {
        m_fixture.setUpOnce();
        logInUser(QStringLiteral("tulvo-edit-manager-tests"), true);
        // Both hooks capture this object and outlive a single test, so cleanupTestCase has to
        // replace them before the object is destroyed.
        LoaderHook::install([this](QObject *) { m_loader << "show"; }, [this](QObject *) { m_loader << "dismiss"; });
    }
    void init()
    {
        m_fixture.freshDatabase();
        // The logbook comes before the DQ record, which is stored in a column of the logbook's
        // row.
        takeOffline(12);
        storeChainRecord("12", QualificationType::DQ, storedDQ);
        m_prompts = std::make_shared<RecordingPrompts>();
        EditDataManager::setPrompts(m_prompts);
        m_loader.clear();
    }
    void cleanupTestCase()
    {
        EditDataManager::setPrompts({});
        LoaderHook::install({}, {});
        m_fixture.tearDown();
    }

    void aFieldChangedTwiceOfflineIsReplayedFromItsFirstValue()
    {
        // The second change starts where the first ended: A to B, then B to C. That makes two rows
        // of changes but a single stored value, C.
        recordOffline(1001, 1, "description", "A", "B", 5, "2024-03-05T10:00:00");
        recordOffline(1001, 1, "description", "B", "C", 5, "2024-03-06T09:00:00");
        QCOMPARE(storedDQJson()["designQualificationStep1"]["description"], "C");
        QCOMPARE(countRows("TulvoEditDetails", "logBookID = 12"), 2);

        // In memory the record gets its first value back; the store keeps the newest.
        const Json restored = awaitTask(EditDataManager::restoreInitialFieldValues(storedDQJson(), "12", 1001));
        QCOMPARE(restored["designQualificationStep1"]["description"], "A");
        // Built from the stored record with one field altered, so the comparison also fails if the
        // restore touches any other field.
        Json expected = storedDQJson();
        expected["designQualificationStep1"]["description"] = "A";
        QCOMPARE(restored, expected);
        QCOMPARE(storedDQJson()["designQualificationStep1"]["description"], "C");

        const Json entries = awaitTask(EditDataManager::syncEditedValue("12", 1001, "fr"));
        QCOMPARE(entries.size(), 2u);
        // The change was recorded for qualification 5, yet the entry carries qualificationID 0.
        // The comment is the one recordOffline composed, and the user's number, name and visa are
        // those logInUser stored.
        const Json firstEntry = Json::parse(R"json({"logbookID":12,"qualificationID":0,"qualificationTypeID":1001,
            "fieldName":"description","fieldID":0,"stepNo":1,"userID":42,"language":"fr",
            "transactions":[{"oldValue":"A","newValue":"B","comments":"description: B","userName":"Dana Roth",
                             "visa":"DR","modifiedDate":"2024-03-05T10:00:00","hasDependentFields":false}]})json");
        QCOMPARE(entries[0], firstEntry);  // keys in this order
        // The two changes are not merged into one from A to C; the second entry keeps its own old
        // value B.
        QCOMPARE(entries[1]["transactions"][0]["oldValue"], "B");
        QCOMPARE(entries[1]["transactions"][0]["newValue"], "C");
        QCOMPARE(entries[1]["transactions"][0]["modifiedDate"], "2024-03-06T09:00:00");
        // Without a language the interface's current one is sent.
        QCOMPARE(awaitTask(EditDataManager::syncEditedValue("12", 1001, ""))[0]["language"], "de");

        // The stored put-back does the same in the store; repeating it changes nothing more.
        awaitTask(EditDataManager::updateInitialFieldValue("12", 1001));
        QCOMPARE(storedDQJson(), expected);
        awaitTask(EditDataManager::updateInitialFieldValue("12", 1001));
        QCOMPARE(storedDQJson(), expected);
        // Putting values back leaves the recorded changes in place, so they can still be replayed
        // afterwards, as the next check shows.
        QCOMPARE(countRows("TulvoEditDetails", "logBookID = 12"), 2);
        QCOMPARE(awaitTask(EditDataManager::syncEditedValue("12", 1001, "fr")), entries);
    }

    void severalFieldsAreResetAndListedFieldByField()
    {
        // The changes to three fields are interleaved, so recording order alone would not give the
        // grouping checked below.
        recordOffline(1001, 2, "deliveryBill", "No", "Yes");
        recordOffline(1001, 3, "remarks", "none", "one");
        recordOffline(1001, 2, "deliveryNoteNumber", "", "DN-1");
        recordOffline(1001, 2, "deliveryBill", "Yes", "No again");
        recordOffline(1001, 3, "remarks", "one", "two");

        // deliveryBill went from No to Yes to "No again" and must return to No, the old value of
        // its first change. Taking the old value of the last change would give Yes.
        const Json restored = awaitTask(EditDataManager::restoreInitialFieldValues(storedDQJson(), "12", 1001));
        QCOMPARE(restored, storedDQ);

        QStringList summary = editSummary(awaitTask(EditDataManager::syncEditedValue("12", 1001, "de")));
        QCOMPARE(summary.size(), 5);
        // Each field's changes are together and oldest first, whatever order the fields come in.
        for (const QStringList &field : {QStringList{"deliveryBill@2:No>Yes", "deliveryBill@2:Yes>No again"},
                                          QStringList{"remarks@3:none>one", "remarks@3:one>two"},
                                          QStringList{"deliveryNoteNumber@2:>DN-1"}}) {
            // Only the first text of a group is searched for; the rest must follow it directly, or
            // mid returns a different list. The position is checked first because indexOf gives -1
            // for a missing text.
            const qsizetype at = summary.indexOf(field.first());
            QVERIFY2(at >= 0, qPrintable(summary.join(", ")));
            QCOMPARE(summary.mid(at, field.size()), field);
        }
    }

    void withoutOfflineChangesNothingIsResetOrSent()
    {
        awaitTask(EditDataManager::updateInitialFieldValue("12", 1001));
        QCOMPARE(storedDQJson(), storedDQ);
        // With no changes the result is an empty array and not null.
        QCOMPARE(awaitTask(EditDataManager::syncEditedValue("12", 1001, "de")), Json::array());
        QCOMPARE(awaitTask(EditDataManager::restoreInitialFieldValues(storedDQ, "12", 1001)), storedDQ);
    }

    void valuesLandAtTheFieldsPlaceOfEachType()
    {
        // QR fields always lie in the step-1 record, whatever the step number.
        storeChainRecord("12", QualificationType::QR,
                         Json::parse(R"({"qualificationReportStep1":{"remarks":"old"},"status":3})"));
        // Step 2 is passed on purpose, and the value must still arrive in
        // qualificationReportStep1.
        recordOffline(1000, 2, "remarks", "old", "new");
        QCOMPARE(storedObject("TulvoLogBook", "qr", "logBookID = 12")["qualificationReportStep1"]["remarks"], "new");

        // MQ step 3 inside its maintenance log, step 1 directly; only the MQ named.
        insertMQ(1, mqRecord(1));
        insertMQ(2, mqRecord(2));
        recordOffline(1006, 3, "metrologicalRemarks", "ok", "drift", 1);
        recordOffline(1006, 1, "mqStep1PersonName", "yearly", "repair", 1);
        // Only MQ 1 is edited, although MQ 2 starts with the same values, so a write that ignored
        // the identifier would show up in the second comparison.
        Json expected = mqRecord(1);
        expected["maintenanceQualificationStep3"]["maintenanceLog"]["metrologicalRemarks"] = "drift";
        expected["maintenanceQualificationStep1"]["mqStep1PersonName"] = "repair";
        // The expected record takes the same way through MQDetails as the stored one did in
        // insertMQ. Otherwise keys that the conversion adds or leaves out could make equal records
        // differ.
        QCOMPARE(storedMQJson(1), MQDetails::fromJson(expected).toJson());
        QCOMPARE(storedMQJson(2), MQDetails::fromJson(mqRecord(2)).toJson());

        // Routine checks have no place rule: the change is kept, the record untouched.
        storeChainRecord("12", QualificationType::RC, Json::parse(R"({"routineCheckStep1":{"remarks":"x"}})"));
        recordOffline(1005, 1, "remarks", "x", "y", 3);
        QCOMPARE(storedObject("TulvoLogBook", "rc", "logBookID = 12")["routineCheckStep1"]["remarks"], "x");
        QCOMPARE(awaitTask(EditDataManager::syncEditedValue("12", 1005, "de")).size(), 1u);

        // A step record missing from the stored record is an error, not a silent add.
        QVERIFY_THROWS_EXCEPTION(LocalStoreError,
                                 awaitTask(EditDataManager::updateEditedValue("remarks", "12", 5, 1001, 4, "x")));
    }

    // Both MQs share the logbook, the type and even the edited field, so only the identifier given
    // as last argument can keep their changes apart, in the replay and in the put-back.
    void twoMaintenanceQualificationsAreReplayedApart()
    {
        insertMQ(1, mqRecord(1));
        insertMQ(2, mqRecord(2));
        recordOffline(1006, 1, "mqStep1PersonName", "yearly", "first", 1);
        recordOffline(1006, 1, "mqStep1PersonName", "yearly", "second", 2);
        recordOffline(1006, 3, "performedBy", "Dana", "Kim", 2);

        QCOMPARE(editSummary(awaitTask(EditDataManager::syncEditedValue("12", 1006, "de", 1))),
                 QStringList({"mqStep1PersonName@1:yearly>first"}));
        QCOMPARE(awaitTask(EditDataManager::syncEditedValue("12", 1006, "de", 2)).size(), 2u);
        // The identifier selects the changes but is not sent: the entry for MQ 2 carries 0, as a
        // DQ entry does.
        QCOMPARE(awaitTask(EditDataManager::syncEditedValue("12", 1006, "de", 2))[0]["qualificationID"], 0);

        awaitTask(EditDataManager::updateInitialFieldValue("12", 1006, 1));
        // MQ 1 is back at "yearly", while MQ 2 keeps its edited value "second".
        QCOMPARE(storedMQJson(1)["maintenanceQualificationStep1"]["mqStep1PersonName"], "yearly");
        QCOMPARE(storedMQJson(2)["maintenanceQualificationStep1"]["mqStep1PersonName"], "second");
    }

    // Each row gives the declared kind, the value now stored, the new value and the result
    // expected in the store. The last three are JSON text, so a quoted "12" is text and a bare 12
    // is a number.
    void storedValuesTakeTheDeclaredKind_data()
    {
        using record::FieldKind;
        QTest::addColumn<int>("declared");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        const int text = int(FieldKind::Text), integer = int(FieldKind::Integer), flag = int(FieldKind::Flag);
        const int untyped = int(FieldKind::Untyped), absent = int(FieldKind::Absent);
        QTest::newRow("text") << text << R"("Yes")" << R"("No")" << R"("No")";
        QTest::newRow("text stored empty") << text << "null" << R"("x")" << R"("x")";
        // A list is stored as one text with semicolons between its items: ["a","c"] becomes "a;c".
        QTest::newRow("list joined") << text << R"("a;b")" << R"(["a","c"])" << R"("a;c")";
        // An empty value becomes empty text in a text field, but null in an integer field, as the
        // "empty integer" row shows.
        QTest::newRow("empty value") << text << R"("x")" << "null" << R"("")";
        QTest::newRow("text where a number is stored") << text << "7" << R"("12")" << R"("12")";
        // The declared kind outranks the stored value: the same 7 and "12" give the text "12" in
        // the row above and the number 12 here.
        QTest::newRow("integer stays integer") << integer << "7" << R"("12")" << "12";
        QTest::newRow("integer stored empty") << integer << "null" << R"("15")" << "15";
        QTest::newRow("empty integer") << integer << "7" << R"("")" << "null";
        QTest::newRow("flag stored empty") << flag << "null" << R"("true")" << "true";
        QTest::newRow("flag") << flag << "false" << R"("true")" << "true";
        // An untyped field follows what is stored. Over the number 0.5 the text "0.25" becomes a
        // number; over null nothing hints at a kind, so it stays text.
        QTest::newRow("untyped number") << untyped << "0.5" << R"("0.25")" << "0.25";
        QTest::newRow("untyped stored empty") << untyped << "null" << R"("0.25")" << R"("0.25")";
        QTest::newRow("undeclared integer") << absent << "7" << R"("12")" << "12";
        // Without a declaration, text that is no whole number is kept as text, while a declared
        // integer refuses it with an error.
        QTest::newRow("undeclared integer given as text") << absent << "7" << R"("12 g")" << R"("12 g")";
        QTest::newRow("undeclared, stored empty") << absent << "null" << R"("x")" << R"("x")";
    }
    void storedValuesTakeTheDeclaredKind()
    {
        QFETCH(int, declared);
        QFETCH(QString, current);
        QFETCH(QString, value);
        QFETCH(QString, stored);
        QCOMPARE(EditDataManager::storedFieldValue(record::FieldKind(declared), json::parse(current),
                                                   json::parse(value)),
                 json::parse(stored));
    }

    // Declared kinds are strict: "12 g" is not cut down to 12, and "Yes" is not read as true.
    void aDeclaredNumberOrFlagRefusesOtherText()
    {
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, EditDataManager::storedFieldValue(record::FieldKind::Integer,
                                                                                   Json(), Json("12 g"), "id"));
        QVERIFY_THROWS_EXCEPTION(LocalStoreError, EditDataManager::storedFieldValue(record::FieldKind::Flag,
                                                                                   Json(true), Json("Yes"), "ok"));
    }

    // The expected kind depends on type, step and key together. Absent covers both a key the
    // step's record does not declare and a type without a place rule, such as the routine check.
    void theKindComesFromTheQualificationsRecord_data()
    {
        using record::FieldKind;
        QTest::addColumn<qint64>("type");
        QTest::addColumn<qint64>("step");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("kind");
        QTest::newRow("DQ integer") << qint64(1001) << qint64(1) << "serviceDocumentID" << int(FieldKind::Integer);
        QTest::newRow("DQ text") << qint64(1001) << qint64(1) << "description" << int(FieldKind::Text);
        QTest::newRow("DQ flag") << qint64(1001) << qint64(1) << "isSavedForLater" << int(FieldKind::Flag);
        QTest::newRow("DQ unknown key") << qint64(1001) << qint64(1) << "noSuchField" << int(FieldKind::Absent);
        // Step 2 is given although QR fields lie in the step-1 record, so the lookup must ignore
        // the step just as the writing does.
        QTest::newRow("QR, any step") << qint64(1000) << qint64(2) << "qualificationReportStatus"
                                      << int(FieldKind::Integer);
        // For step 3 the key is looked up inside the maintenance log, the same place its value is
        // written to.
        QTest::newRow("MQ step 3 log") << qint64(1006) << qint64(3) << "maintenanceLogID" << int(FieldKind::Integer);
        QTest::newRow("MQ step 1") << qint64(1006) << qint64(1) << "mqStep1PersonName" << int(FieldKind::Text);
        QTest::newRow("RQ step 1 fault") << qint64(1007) << qint64(1) << "faultDetectionID" << int(FieldKind::Integer);
        QTest::newRow("routine check") << qint64(1005) << qint64(1) << "remarks" << int(FieldKind::Absent);
    }
    void theKindComesFromTheQualificationsRecord()
    {
        QFETCH(qint64, type);
        QFETCH(qint64, step);
        QFETCH(QString, field);
        QFETCH(int, kind);
        QCOMPARE(int(EditDataManager::declaredKind(type, step, field)), kind);
    }

    // An integer field stored empty and then edited must still read and upload.
    void anEmptyIntegerFieldEditedOfflineKeepsTheRecordReadable()
    {
        // Works on a copy, since storedDQ serves the other tests, and replaces the record that
        // init stored.
        Json dq = storedDQ;
        dq["designQualificationStep1"]["serviceDocumentID"] = nullptr;
        storeChainRecord("12", QualificationType::DQ, dq);
        // The new value arrives as text. The stored null says nothing about its kind, so only the
        // declared kind can turn "15" into the number 15.
        recordOffline(1001, 1, "serviceDocumentID", nullptr, "15");
        QCOMPARE(storedDQJson()["designQualificationStep1"]["serviceDocumentID"], 15);
        const DQDetails read = DQDetails::fromJson(storedDQJson());
        QCOMPARE(read.designQualificationStep1->serviceDocumentID, std::optional<qint64>(15));

        const Json restored = awaitTask(EditDataManager::restoreInitialFieldValues(storedDQJson(), "12", 1001));
        // The first value was null and must come back as null, not as 0 or empty text.
        QVERIFY(restored["designQualificationStep1"]["serviceDocumentID"].is_null());
        // The result is not needed; the test fails here if reading the restored record throws.
        DQDetails::fromJson(restored);

        // Text that is no whole number is refused before anything is written.
        EditedFieldTransaction t = change("15", "15 pages");
        QVERIFY_THROWS_EXCEPTION(LocalStoreError,
                                 awaitTask(EditDataManager::updateEditedField("serviceDocumentID", {t}, 12, 5, 1001, 1,
                                                                              QStringLiteral("true"))));
        // The one row left is the earlier change to 15; the refused change added none.
        QCOMPARE(countRows("TulvoEditDetails", "logBookID = 12"), 1);
        QCOMPARE(storedDQJson()["designQualificationStep1"]["serviceDocumentID"], 15);
    }

    // Takes one edit through showEditedComments from the comment question to the reload, and
    // checks each trace it leaves: outcome, loader, message, stored value and recorded row.
    void aCommentedChangeIsRecordedAndTold()
    {
        // A bare QObject can play the screen, because the recording prompts and the loader hooks
        // ignore which object they are given.
        QObject screen;
        int reloads = 0;
        const qint64 outcome = awaitTask(EditDataManager::showEditedComments(
            &screen, "description", change("A", "B"), 12, 5, 1001, 1, [&reloads] { ++reloads; }));
        QCOMPARE(outcome, EditDataManager::recorded);
        QCOMPARE(reloads, 1);
        QCOMPARE(m_loader, QStringList({"show", "dismiss"}));
        QCOMPARE(m_prompts->messages.size(), 1);
        QCOMPARE(m_prompts->messages[0], std::pair(QStringLiteral("LBLDataHasBeenChangedSuccessfully"), false));
        QCOMPARE(storedDQJson()["designQualificationStep1"]["description"], "B");
        const Json row = storedObject("TulvoEditDetails", "transactions", "logBookID = 12");
        // change() leaves the comment and the user's name unset, so both were filled in on the
        // way: the comment from the prompts' answer, the name from the logged-in user.
        QCOMPARE(row["comments"], "checked against the certificate");
        QCOMPARE(row["userName"], "Dana Roth");
    }

    void aCancelledCommentRecordsNothing()
    {
        m_prompts->comment.reset();
        int reloads = 0;
        const qint64 outcome = awaitTask(EditDataManager::showEditedComments(
            nullptr, "description", change("A", "B"), 12, 5, 1001, 1, [&reloads] { ++reloads; }));
        // A cancelled comment has an outcome of its own, distinct from notRecorded, which stands
        // for a recording that failed.
        QCOMPARE(outcome, EditDataManager::notYetRecorded);
        QCOMPARE(m_prompts->commentsAsked, 1);
        QCOMPARE(reloads, 0);
        // The loader never appeared, so the cancelled edit ended before any recording work began.
        QVERIFY(m_loader.isEmpty());
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(countRows("TulvoEditDetails"), 0);
        QCOMPARE(storedDQJson(), storedDQ);
    }

    void dependentFieldsAreRecordedTogether()
    {
        // The edited field comes first and the fields that depend on it follow. Each needs its
        // fieldKey, because the call itself names only deliveryBill.
        std::vector<EditedFieldTransaction> fields{change("No", "Yes"), change("", "DN-7"), change(7, 8)};
        fields[0].fieldKey = QStringLiteral("deliveryBill");
        fields[1].fieldKey = QStringLiteral("deliveryNoteNumber");
        fields[2].fieldKey = QStringLiteral("equipmentTypeNumber");
        const qint64 outcome = awaitTask(EditDataManager::showEditedComments(
            nullptr, "deliveryBill", change("No", "Yes"), 12, 5, 1001, 2, {}, fields));
        // No reload function was passed, and the recording must succeed without one.
        QCOMPARE(outcome, EditDataManager::recorded);
        QCOMPARE(m_prompts->messages.value(0).second, false);

        // Sorting by id gives the rows in the order they were written, so the edited field is row
        // 0 and its dependents are rows 1 and 2.
        const SqlRows rows = DBHelper::database().query("SELECT transactions FROM TulvoEditDetails ORDER BY id");
        QCOMPARE(rows.size(), 3);
        const Json first = localstore::decryptedObject(rows[0], "transactions");
        QCOMPARE(first["comments"], "checked against the certificate");
        QCOMPARE(first["hasDependentFields"], false);
        // The user's comment goes to the edited field alone; dependents get a fixed comment key.
        // The flag hasDependentFields is set on the dependent rows and not on the field they
        // depend on.
        for (int i : {1, 2}) {
            const Json dependent = localstore::decryptedObject(rows[i], "transactions");
            QCOMPARE(dependent["comments"], "LogBook.LBLDependentChangesComment");
            QCOMPARE(dependent["hasDependentFields"], true);
        }
        const Json step2 = storedDQJson()["designQualificationStep2"];
        QCOMPARE(step2["deliveryBill"], "Yes");
        QCOMPARE(step2["deliveryNoteNumber"], "DN-7");
        QCOMPARE(step2["equipmentTypeNumber"], 8);
        // The record still reads back.
        QCOMPARE(*awaitTask(DQData().getDQDetails("12")).data->designQualificationStatus, 3);
    }

    void aFailedRecordingIsLoggedAndNotReloaded()
    {
        QObject screen;
        int reloads = 0;
        // Step 4 has no record in the stored DQ: nothing is written.
        const qint64 outcome = awaitTask(EditDataManager::showEditedComments(
            &screen, "remarks", change("", "x"), 12, 5, 1001, 4, [&reloads] { ++reloads; }));
        // The missing step raises an error inside the recording, but the caller gets it as an
        // outcome and not as an exception.
        QCOMPARE(outcome, EditDataManager::notRecorded);
        QCOMPARE(reloads, 0);
        QVERIFY(m_prompts->messages.isEmpty());
        // Only the first and last loader calls are checked, so further calls in between do not
        // matter.
        QCOMPARE(m_loader.first(), QStringLiteral("show"));
        QCOMPARE(m_loader.last(), QStringLiteral("dismiss"));  // by the error log
        QVERIFY(errorLogText().contains("designQualificationStep4"));
        // The exact wording of the log is compared, so a change to the logged method name must be
        // made here too.
        QVERIFY(errorLogText().contains("Method name -----> onClickDone"));
        // No change row stays behind when the record cannot take the value; otherwise a change
        // that never reached the record would be replayed later.
        QCOMPARE(countRows("TulvoEditDetails"), 0);
        QCOMPARE(storedDQJson(), storedDQ);
    }

    void aReloadCarriesTheOfflineChangedFields()
    {
        recordOffline(1001, 1, "description", "A", "B");
        const auto dq = awaitTask(EditDataManager::getQualificationDetails("12", 5, 1001, 1));
        QVERIFY(dq);
        QCOMPARE(dq->data["designQualificationStep1"]["description"], "B");
        // The reload lists each changed field with a null fieldID, whereas the replayed entries
        // carry 0 there.
        QCOMPARE(dq->data["editedFields"], Json::parse(R"([{"fieldName":"description","fieldID":null,"stepNo":1}])"));
        QCOMPARE(*DQDetails::fromJson(dq->data).editedFields->front().fieldName, QStringLiteral("description"));

        storeChainRecord("12", QualificationType::QR, Json::parse(R"({"qualificationReportStep1":{"remarks":"r"}})"));
        recordOffline(1000, 1, "remarks", "r", "s");
        const auto qr = awaitTask(EditDataManager::getQualificationDetails("12", 0, 1000, 1));
        QVERIFY(qr);
        // For QR the list sits inside the step-1 record, not at the top level as for DQ.
        QCOMPARE(qr->data["qualificationReportStep1"]["editedFields"].size(), 1u);

        // A routine check yields an empty result here and no error, so callers have to test the
        // result before using it.
        QVERIFY(!awaitTask(EditDataManager::getQualificationDetails("12", 0, 1005, 1)));
    }

    void theHistoryIsShownInScreenForm()
    {
        // These fields are not in the stored step 2 and are still recorded: a missing field is
        // accepted, a missing step record is not.
        recordOffline(1001, 2, "deliveryDate", "", "2024-03-05T11:59:00", 5, "2024-03-05T10:00:00");
        recordOffline(1001, 2, "deliveryDate", "2024-03-05T11:59:00", "2024-04-01T11:59:00", 5, "2024-04-02T10:00:00");
        // The two range fields change in pairs: 1 to 10 with 2 to 30, then 10 to 20 with 30 to 40.
        recordOffline(1001, 2, "rangeFrom", "1", "10");
        recordOffline(1001, 2, "rangeTo", "2", "30");
        recordOffline(1001, 2, "rangeFrom", "10", "20");
        recordOffline(1001, 2, "rangeTo", "30", "40");

        awaitTask(EditDataManager::getEditedFieldDetails(nullptr, "deliveryDate", 12, 5, 1001, 2,
                                                         {.isDatePickerField = true}));
        QCOMPARE(m_prompts->histories.size(), 1);
        const auto &dates = *m_prompts->histories[0].transactions;
        QCOMPARE(dates.size(), 2u);
        // The change made on 2024-04-02 leads the list, and its date is shown day first without
        // the time.
        QCOMPARE(*dates[0].modifiedDate, QStringLiteral("02-04-2024"));  // newest first
        QCOMPARE(dates[0].newValue, "01-04-2024");
        QCOMPARE(dates[0].oldValue, "05-03-2024");
        // The first change had no old date; the empty text must pass through the date formatting
        // unchanged.
        QCOMPARE(dates[1].oldValue, "");
        QCOMPARE(m_loader, QStringList({"show", "dismiss"}));

        // fieldHistory returns the history to the caller, whereas getEditedFieldDetails hands it
        // to the prompts. Naming a second field joins the two histories change by change.
        const EditedFieldDetails range = awaitTask(EditDataManager::fieldHistory(
            "rangeFrom", 12, 5, 1001, 2, {.isMultipleAPICallRequired = true, .secondFieldName = "rangeTo"}));
        // Four recorded changes give two entries. The newest joins the new values 20 and 40 to "20
        // - 40" and the old values 10 and 30 to "10 - 30".
        QCOMPARE(range.transactions->size(), 2u);
        QCOMPARE((*range.transactions)[0].newValue, "20 - 40");
        QCOMPARE((*range.transactions)[0].oldValue, "10 - 30");
        QCOMPARE((*range.transactions)[1].newValue, "10 - 30");
    }
};

// The moc file has to be included below because the class with Q_OBJECT is defined in this source
// file and not in a header.
TULVO_TEST_GUILESS_MAIN(TestEditDataManager)
#include "tst_EditDataManager.moc"

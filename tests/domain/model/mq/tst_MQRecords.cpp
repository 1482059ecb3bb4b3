/*
 * Feeds JSON text for maintenance qualifications, their steps, logs and list rows through the
 * record classes and compares what they write back. The two constants hold a completed record and
 * a list row; the data slots vary them into absent, empty, null and wrongly typed cases. QtTest
 * runs each _data slot first, then its partner slot once per row, and a row carries the function
 * to run next to its texts. The last two slots skip that table helper and call MQListDetails
 * directly, to check its flag conversion and its lookup by key.
 */
#include "domain/model/mq/MQDetails.h"
#include "domain/model/mq/MQListDetails.h"

#include "support/RecordRoundTrip.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace recordtest;

namespace {

// A completed MQ as the server answers it, every key in the order written.
const std::string completedMQ = R"({"isSavedForLater":false,"logBookID":412,"maintenanceQualificationID":3,
    "maintenanceQualificationNumber":"LB-0412_MQ3","stepNo":3,"language":"en","maintenanceQualificationStatus":3,
    "createdDate":"2025-01-20T08:30:00","createdBy":"118","modifiedDate":"2025-01-22T11:59:00","modifiedBy":"118",
    "stepStatus":3,
    "maintenanceQualificationStep1":{"logBookID":412,"maintenanceQualificationID":3,"mqStep1PersonName":"Eva Roth",
        "mqStep1Address":"Service lane 4","mqStep1PostalCode":"12345","mqStep1City":"Sampletown",
        "mqStep1Country":"Germany","mqStep1PhoneNumber":"+49 30 1234567","mqStep1Fax":null,
        "mqStep1Email":"service@example.com","mqStep1MaintenanceAvailable":"Yes","language":"en","mqReferenceID":3},
    "maintenanceQualificationStep2":{"isSavedForLater":false,"logBookID":412,"maintenanceQualificationID":3,
        "mqStep2MaintenanceInterval":"Custom","mqStep2IntervalDays":"90","language":"en"},
    "maintenanceQualificationStep3":{"isSavedForLater":false,"logBookID":412,"maintenanceQualificationID":3,
        "maintenanceLog":{"maintenanceLogID":21,"maintenanceDate":"2025-01-22T11:59:00","performedBy":"Eva Roth",
            "signature":"iVBORw0KGgo=","equipmentCleaned":"Yes","metrologicalTestPerformed":"Yes",
            "certificateIssued":"Yes","testPerformedSuccessfully":"Yes","nextMaintenance":"2025-04-22T11:59:00",
            "metrologicalTests":[{"testID":7,"testTitle":"Repeatability","performedState":"Performed",
                "documentID":5540,"documentName":"repeatability.pdf","isMeasuringUncertaintyChecked":true,
                "isTraceabilityOfBalanceChecked":false,"isDefault":true}],
            "readabilityNumber":"0.01 mg","readabilitySpecifications":"Yes","weighingRangeNumber":"220 g",
            "weighingRangeSpecifications":"Yes","uspLogNumber":"USP-118","minimumInitialWeight":"20 mg",
            "uspMinimumInitialWeight":"Yes","uspReadOutError":"Yes","dakksLogNumber":"D-K-15","dakksRequirements":"8 mg",
            "dakksSpecifications":"Yes","reProducibilityLogNumber":"R-4","sdReproducibilityFrom":"0.01",
            "sdReproducibilityTo":"0.02","sdCalibration":"Yes","metrologicalRemarks":null},
        "language":"en"},
    "editedFields":[{"fieldName":"performedBy","fieldID":0,"stepNo":3}]})";

// A row of the server's MQ list, as the grid writes it back.
const std::string mqListRow = R"({"status":true,"logBookID":412,"logbookNumber":"LB-0412","isSavedForLater":false,
    "maintenanceQualificationID":3,"maintenanceQualificationNumber":"LB-0412_MQ3","executorFirstName":"Jonas",
    "executorLastName":"Weber","executorFullName":"Jonas Weber","createdDate":"%1","stepNo":3,"stepStatus":3,
    "language":"en"})";

} // namespace

class TestMQRecords : public QObject {
    Q_OBJECT
private slots:
    // Decode, encode and compare the dumped text. An empty expectation means "same as the input".
    void roundTrip_data()
    {
        // The columns must exist before the first newRow. Each row then streams function, input
        // and expectation in that order, and reencode and fresh instances for different record
        // types share the one function column.
        addRoundTripColumns();

        const QString empty;
        // The empty expectation makes this the strictest row: nested steps, the log, its test and
        // the edited fields must all come back, including the null mqStep1Fax. Dates stay as sent
        // here, unlike createdDate in the list rows below.
        QTest::newRow("completed MQ in its envelope")
            << &reencode<MQView>
            << compact(QString::fromStdString(R"({"version":"1.0","responseCode":10000,"error":{},"data":)" + completedMQ
                                                + "}"))
            << empty;
        // Absent plain keys are written as null, while the three steps and editedFields are left
        // out altogether. The flag is null too, because decoding does not apply the false that a
        // new MQ starts with.
        QTest::newRow("empty MQ writes its plain keys only")
            << &reencode<MQDetails> << "{}"
            << compact(R"({"isSavedForLater":null,"logBookID":null,"maintenanceQualificationID":null,
                "maintenanceQualificationNumber":null,"stepNo":null,"language":null,
                "maintenanceQualificationStatus":null,"createdDate":null,"createdBy":null,"modifiedDate":null,
                "modifiedBy":null,"stepStatus":null})");
        // isSavedForLater and userID are in the input but not in the expectation, so step 1 must
        // drop both without raising an error.
        QTest::newRow("step 1 has no saved-for-later flag")
            << &reencode<MaintenanceQualificationStep1>
            << compact(R"({"isSavedForLater":true,"userID":118,"logBookID":412,"maintenanceQualificationID":4,
                "mqReferenceID":4})")
            << compact(R"({"logBookID":412,"maintenanceQualificationID":4,"mqStep1PersonName":null,
                "mqStep1Address":null,"mqStep1PostalCode":null,"mqStep1City":null,"mqStep1Country":null,
                "mqStep1PhoneNumber":null,"mqStep1Fax":null,"mqStep1Email":null,"mqStep1MaintenanceAvailable":null,
                "language":null,"mqReferenceID":4})");
        // The log rows start from the completed log, and each variant edits its own copy, so log
        // stays intact for the new-log row further down.
        const Json log = Json::parse(completedMQ)["maintenanceQualificationStep3"]["maintenanceLog"];
        Json withoutTests = log;
        withoutTests.erase("metrologicalTests");
        QTest::newRow("log without tests writes no tests") << &reencode<MaintenanceLog> << json::dump(withoutTests) << empty;
        // An empty list differs from an absent one: [] must come back as [], whereas the row above
        // expects no metrologicalTests key at all.
        Json noTests = log;
        noTests["metrologicalTests"] = Json::array();
        QTest::newRow("log with no tests keeps the empty list") << &reencode<MaintenanceLog> << json::dump(noTests) << empty;

        // The %1 in createdDate is filled once with the server's form and once with the displayed
        // form. 2025-01-20T23:30:00 must become 20-01-2025; half an hour before midnight, a time
        // zone shift of an hour forward would show the 21st instead.
        const QString serverRow = QString::fromStdString(mqListRow);
        QTest::newRow("server list: date shown as the local day")
            << &reencode<MQList> << compact(R"({"version":"1.0","responseCode":10000,"error":{},"data":[)"
                                     + serverRow.arg("2025-01-20T23:30:00") + "]}")
            << compact(R"({"version":"1.0","responseCode":10000,"error":{},"data":[)" + serverRow.arg("20-01-2025")
                         + "]}");
        // The stored 1 becomes true, and the missing createdDate stays null rather than turning
        // into some default day. The missing envelope keys are also written as null.
        QTest::newRow("local list: stored flag, no date invented")
            << &reencode<MQList>
            << compact(R"({"data":[{"logBookID":412,"logbookNumber":"LB-0412","isSavedForLater":1,"stepStatus":1,
                "stepNo":2,"maintenanceQualificationID":4,"maintenanceQualificationNumber":"LB-0412_MQ4",
                "executorFullName":"Jonas Weber","language":"en"}]})")
            << compact(R"({"version":null,"responseCode":null,"error":null,"data":[{"status":null,"logBookID":412,
                "logbookNumber":"LB-0412","isSavedForLater":true,"maintenanceQualificationID":4,
                "maintenanceQualificationNumber":"LB-0412_MQ4","executorFirstName":null,"executorLastName":null,
                "executorFullName":"Jonas Weber","createdDate":null,"stepNo":2,"stepStatus":1,"language":"en"}]})");
        // A missing data key stays missing, while the next row's empty array stays an empty array.
        QTest::newRow("list without data")
            << &reencode<MQList> << R"({"version":"1.0","responseCode":10000,"error":{}})" << empty;
        QTest::newRow("empty list")
            << &reencode<MQList> << R"({"version":"1.0","responseCode":10000,"error":{},"data":[]})" << empty;

        // Records a screen makes itself start with these values; decoding applies none of them.
        QTest::newRow("new MQ")
            << &fresh<MQDetails> << "{}"
            << compact(R"({"isSavedForLater":false,"logBookID":null,"maintenanceQualificationID":null,
                "maintenanceQualificationNumber":null,"stepNo":null,"language":null,
                "maintenanceQualificationStatus":null,"createdDate":null,"createdBy":null,"modifiedDate":null,
                "modifiedBy":null,"stepStatus":null})");
        QTest::newRow("new step 2")
            << &fresh<MaintenanceQualificationStep2> << "{}"
            << compact(R"({"isSavedForLater":false,"logBookID":null,"maintenanceQualificationID":null,
                "mqStep2MaintenanceInterval":null,"mqStep2IntervalDays":null,"language":null})");
        // A new step 3 has no log yet, so the maintenanceLog key is left out rather than written
        // as null.
        QTest::newRow("new step 3")
            << &fresh<MaintenanceQualificationStep3> << "{}"
            << R"({"isSavedForLater":false,"logBookID":null,"maintenanceQualificationID":null,"language":null})";
        // The expected text is derived from the completed log, which keeps its key names and
        // order. The test list goes first because a new log writes none, then every value is
        // nulled through a reference: "Eva Roth" becomes null.
        Json newLog = log;
        newLog.erase("metrologicalTests");
        for (auto &value : newLog)
            value = nullptr;
        // This has to follow the loop, which would otherwise null it: the identifier goes from 21
        // to null to 0, the one value a new log has.
        newLog["maintenanceLogID"] = 0;
        QTest::newRow("new log") << &fresh<MaintenanceLog> << "{}" << json::dump(newLog);
        QTest::newRow("new list row")
            << &fresh<MQListDetails> << "{}"
            << compact(R"({"status":false,"logBookID":null,"logbookNumber":null,"isSavedForLater":false,
                "maintenanceQualificationID":null,"maintenanceQualificationNumber":null,"executorFirstName":null,
                "executorLastName":null,"executorFullName":null,"createdDate":null,"stepNo":null,"stepStatus":null,
                "language":null})");
    }
    void roundTrip() { checkRoundTrip(); }

    void typeErrors_data()
    {
        addTypeErrorColumns();
        // The interval is text even though it holds a number: "90" is accepted in the completed
        // MQ, a bare 90 is an error.
        QTest::newRow("interval days as number") << &reencode<MaintenanceQualificationStep2> << R"({"mqStep2IntervalDays":90})";
        // The wrong type sits two levels down, so the error must pass up through step 3 and the MQ
        // instead of being swallowed.
        QTest::newRow("protocol as list") << &reencode<MQDetails> << R"({"maintenanceQualificationStep3":{"maintenanceLog":[]}})";
        QTest::newRow("tests as object") << &reencode<MaintenanceLog> << R"({"metrologicalTests":{}})";
        QTest::newRow("row date as number") << &reencode<MQListDetails> << R"({"createdDate":20250120})";
        QTest::newRow("row step as text") << &reencode<MQListDetails> << R"({"stepNo":"2"})";
    }
    void typeErrors() { checkTypeError(); }

    // The local MQ table stores the flag as 0 or 1; the server sends a flag; nothing else is an error.
    void listRowSavedForLater_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1") << "1" << "true";
        QTest::newRow("0") << "0" << "false";
        // Only 1 counts as true among the numbers; 2 must not be read as true just because it is
        // non-zero.
        QTest::newRow("2") << "2" << "false";
        QTest::newRow("flag") << "true" << "true";
        // The raw string keeps the quotes, so the record sees JSON text rather than a flag. It
        // yields null without an error, unlike a text stepNo.
        QTest::newRow("text") << R"("true")" << "null";
        QTest::newRow("null") << "null" << "null";
    }
    void listRowSavedForLater()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        // The stored text is spliced in unquoted, so 1 gives {"isSavedForLater":1}. Reading the
        // result with at() also requires the key to be written when its value is null.
        const auto row = MQListDetails::fromJson(json::parse(R"({"isSavedForLater":)" + stored + "}"));
        QCOMPARE(json::dump(row.toJson().at("isSavedForLater")), expected);
    }

    void listRowInGrid()
    {
        const auto row = MQListDetails::fromJson(json::parse(QString::fromStdString(mqListRow).arg("")));
        QCOMPARE(json::dump(row.get("maintenanceQualificationNumber")), QStringLiteral(R"("LB-0412_MQ3")"));
        // A key the row does not have raises ArgumentError instead of returning null, so a
        // misspelt grid column shows up at once.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, row.get("isDefault"));
        QVERIFY(!row.deletable());
        QVERIFY(MQListDetails().deletable());
    }
};

// The test class is declared in this source file, so its moc output has to be included here;
// without it the meta-object code that Q_OBJECT declares would be undefined at link time.
TULVO_TEST_GUILESS_MAIN(TestMQRecords)
#include "tst_MQRecords.moc"

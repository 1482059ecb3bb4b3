#include "domain/model/mq/MQDetails.h"
#include "domain/model/mq/MQListDetails.h"

#include <QtTest>

#include <functional>
#include <map>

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
const std::string listRow = R"({"status":true,"logBookID":412,"logbookNumber":"LB-0412","isSavedForLater":false,
    "maintenanceQualificationID":3,"maintenanceQualificationNumber":"LB-0412_MQ3","executorFirstName":"Jonas",
    "executorLastName":"Weber","executorFullName":"Jonas Weber","createdDate":"%1","stepNo":3,"stepStatus":3,
    "language":"en"})";

template <class R>
Json viaRecord(const Json &in)
{
    return R::fromJson(in).toJson();
}

const std::map<QString, std::function<Json(const Json &)>> roundTrips = {
    {"MQView", viaRecord<MQView>},
    {"MQDetails", viaRecord<MQDetails>},
    {"Step1", viaRecord<MaintenanceQualificationStep1>},
    {"Step2", viaRecord<MaintenanceQualificationStep2>},
    {"MaintenanceLog", viaRecord<MaintenanceLog>},
    {"MQList", viaRecord<MQList>},
    {"MQListDetails", viaRecord<MQListDetails>},
};

QString canonical(const QString &json)
{
    return json::dump(json::parse(json));
}

} // namespace

class TestMQRecords : public QObject {
    Q_OBJECT
private slots:
    // Decode, encode and compare the dumped text. An empty expectation means "same as the input".
    void roundTrip_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        const QString empty;
        QTest::newRow("completed MQ in its envelope")
            << "MQView" << canonical(QString::fromStdString(R"({"version":"1.0","responseCode":10000,"error":{},"data":)" + completedMQ + "}"))
            << empty;
        QTest::newRow("empty MQ writes its plain keys only")
            << "MQDetails" << "{}"
            << canonical(R"({"isSavedForLater":null,"logBookID":null,"maintenanceQualificationID":null,
                "maintenanceQualificationNumber":null,"stepNo":null,"language":null,
                "maintenanceQualificationStatus":null,"createdDate":null,"createdBy":null,"modifiedDate":null,
                "modifiedBy":null,"stepStatus":null})");
        QTest::newRow("step 1 has no saved-for-later flag")
            << "Step1"
            << canonical(R"({"isSavedForLater":true,"userID":118,"logBookID":412,"maintenanceQualificationID":4,
                "mqReferenceID":4})")
            << canonical(R"({"logBookID":412,"maintenanceQualificationID":4,"mqStep1PersonName":null,
                "mqStep1Address":null,"mqStep1PostalCode":null,"mqStep1City":null,"mqStep1Country":null,
                "mqStep1PhoneNumber":null,"mqStep1Fax":null,"mqStep1Email":null,"mqStep1MaintenanceAvailable":null,
                "language":null,"mqReferenceID":4})");
        const Json log = Json::parse(completedMQ)["maintenanceQualificationStep3"]["maintenanceLog"];
        Json withoutTests = log;
        withoutTests.erase("metrologicalTests");
        QTest::newRow("log without tests writes no tests") << "MaintenanceLog" << json::dump(withoutTests) << empty;
        Json noTests = log;
        noTests["metrologicalTests"] = Json::array();
        QTest::newRow("log with no tests keeps the empty list") << "MaintenanceLog" << json::dump(noTests) << empty;

        const QString serverRow = QString::fromStdString(listRow);
        QTest::newRow("server list: date shown as the local day")
            << "MQList" << canonical(R"({"version":"1.0","responseCode":10000,"error":{},"data":[)"
                                     + serverRow.arg("2025-01-20T23:30:00") + "]}")
            << canonical(R"({"version":"1.0","responseCode":10000,"error":{},"data":[)" + serverRow.arg("20-01-2025")
                         + "]}");
        QTest::newRow("local list: stored flag, no date invented")
            << "MQList"
            << canonical(R"({"data":[{"logBookID":412,"logbookNumber":"LB-0412","isSavedForLater":1,"stepStatus":1,
                "stepNo":2,"maintenanceQualificationID":4,"maintenanceQualificationNumber":"LB-0412_MQ4",
                "executorFullName":"Jonas Weber","language":"en"}]})")
            << canonical(R"({"version":null,"responseCode":null,"error":null,"data":[{"status":null,"logBookID":412,
                "logbookNumber":"LB-0412","isSavedForLater":true,"maintenanceQualificationID":4,
                "maintenanceQualificationNumber":"LB-0412_MQ4","executorFirstName":null,"executorLastName":null,
                "executorFullName":"Jonas Weber","createdDate":null,"stepNo":2,"stepStatus":1,"language":"en"}]})");
        QTest::newRow("list without data")
            << "MQList" << R"({"version":"1.0","responseCode":10000,"error":{}})" << empty;
        QTest::newRow("empty list")
            << "MQList" << R"({"version":"1.0","responseCode":10000,"error":{},"data":[]})" << empty;
    }
    void roundTrip()
    {
        QFETCH(QString, record);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const Json out = roundTrips.at(record)(json::parse(input));
        QCOMPARE(json::dump(out), expected.isEmpty() ? input : expected);
    }

    void typeErrors_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("input");
        QTest::newRow("interval days as number") << "Step2" << R"({"mqStep2IntervalDays":90})";
        QTest::newRow("protocol as list") << "MQDetails" << R"({"maintenanceQualificationStep3":{"maintenanceLog":[]}})";
        QTest::newRow("tests as object") << "MaintenanceLog" << R"({"metrologicalTests":{}})";
        QTest::newRow("row date as number") << "MQListDetails" << R"({"createdDate":20250120})";
        QTest::newRow("row step as text") << "MQListDetails" << R"({"stepNo":"2"})";
    }
    void typeErrors()
    {
        QFETCH(QString, record);
        QFETCH(QString, input);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, roundTrips.at(record)(json::parse(input)));
    }

    // The local MQ table stores the flag as 0 or 1; the server sends a flag; nothing else is an error.
    void listRowSavedForLater_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1") << "1" << "true";
        QTest::newRow("0") << "0" << "false";
        QTest::newRow("2") << "2" << "false";
        QTest::newRow("flag") << "true" << "true";
        QTest::newRow("text") << R"("true")" << "null";
        QTest::newRow("null") << "null" << "null";
    }
    void listRowSavedForLater()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        const auto row = MQListDetails::fromJson(json::parse(R"({"isSavedForLater":)" + stored + "}"));
        QCOMPARE(json::dump(row.toJson().at("isSavedForLater")), expected);
    }

    // Records a screen makes itself start with these values; decoding applies none of them.
    void newRecords_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("MQ") << json::dump(MQDetails().toJson().at("isSavedForLater")) << "false";
        QTest::newRow("step 2") << json::dump(MaintenanceQualificationStep2().toJson().at("isSavedForLater")) << "false";
        QTest::newRow("step 3") << json::dump(MaintenanceQualificationStep3().toJson().at("isSavedForLater")) << "false";
        QTest::newRow("log") << json::dump(MaintenanceLog().toJson().at("maintenanceLogID")) << "0";
        const Json row = MQListDetails().toJson();
        QTest::newRow("list row") << json::dump(Json{row.at("status"), row.at("isSavedForLater")}) << "[false,false]";
    }
    void newRecords()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void listRowInGrid()
    {
        const auto row = MQListDetails::fromJson(json::parse(QString::fromStdString(listRow).arg("")));
        QCOMPARE(json::dump(row.get("maintenanceQualificationNumber")), QStringLiteral(R"("LB-0412_MQ3")"));
        QVERIFY_THROWS_EXCEPTION(ArgumentError, row.get("isDefault"));
        QVERIFY(!row.deletable());
        QVERIFY(MQListDetails().deletable());
    }
};

QTEST_GUILESS_MAIN(TestMQRecords)
#include "tst_MQRecords.moc"

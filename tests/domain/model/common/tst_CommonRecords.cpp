/*
 * Checks how the common record types are read from JSON and written back: which keys they write,
 * in which order, and what replaces a missing value. The table tests name a record type by text;
 * commonFamilies turns that name into a read-and-write function, and the written text is compared
 * whole or a JsonTypeError is expected. The other tests look at decoded members, where an absent
 * key must stay distinct from an empty value, and at the access by key and the flags of grid rows.
 */
#include "domain/model/RecordSamples.h"
#include "domain/model/common/CommonValues.h"
#include "domain/model/common/Executor.h"
#include "domain/model/common/MetrologicalTests.h"
#include "domain/model/common/Reviewer.h"
#include "domain/model/common/TestWeights.h"
#include "domain/model/mq/MaintenanceInterval.h"
#include "support/TestMain.h"

#include <QtTest>
#include <map>

namespace {

// The table rows carry only a family name, so a record type needs an entry here before a row can
// use it. The tests look names up with at(), which throws for an unknown one.
const std::map<QString, samples::RoundTrip> &commonFamilies()
{
    static const std::map<QString, samples::RoundTrip> map{
        {QStringLiteral("CommonValues"), samples::roundTrip<CommonValues>},
        {QStringLiteral("EquipmentRange"), samples::roundTrip<EquipmentRange>},
        {QStringLiteral("Reviewer"), samples::roundTrip<Reviewer>},
        {QStringLiteral("Executor"), samples::roundTrip<Executor>},
        {QStringLiteral("MetrologicalTests"), samples::roundTrip<MetrologicalTests>},
        {QStringLiteral("TestWeights"), samples::roundTrip<TestWeights>},
        {QStringLiteral("MaintenanceInterval"), samples::roundTrip<MaintenanceInterval>},
        {QStringLiteral("MaintenanceIntervalData"), samples::roundTrip<MaintenanceIntervalData>},
    };
    return map;
}

// The keys do not stand in written order, the reviewer has no showReviewedDate and unknownKey
// belongs to no record, so a round trip changes this text. The spellings are those the records
// look for; a key spelled differently here would read as absent.
const char *fullCommonValues = R"({
    "rqReferenceID": 2, "logBookID": 4711, "serialNumber": "SN-0042", "manufacturer": "Kestrel",
    "model": "XB 220", "equipmentRange": {"maxWeight": "220 g", "minWeight": "10 mg", "readOutWeight": "0.1 mg",
    "verificationValue": "1 mg", "weighingPlatform": "P1"}, "companyEmailId": "lab@example.org",
    "companyName": "Example Labs", "equipmentType": "Analytical balance", "minSampleWeight": "20 mg",
    "netInitialWeight": "5 g", "weighingPlatform": "P1", "oqStep3Readability": "0.1 mg",
    "oqStep3WeighingRange": "220 g", "oqStep3USPLogNumber": "USP-7", "oqStep3DakksLogNumber": "D-9",
    "requiredAccuracy": "0.1 %", "installationAddress": "Main Street 1", "installationCountry": "DE",
    "installationPostalCode": "12345", "installationCity": "Springfield", "language": "en",
    "reviewer": {"reviewerFirstName": "Ada", "reviewerLastName": "Lind", "reviewerFullName": "Ada Lind",
    "reviewerCompanyName": "Example Labs", "reviewerDesignation": "QA", "reviewerIsAgreementSigned": true,
    "reviewerSignature": "iVBORw0KGgo=", "language": "en", "reviewedDate": "2024-03-05T11:59:00",
    "isDefault": true},
    "maintainanceInterval": {"version": "1.0", "responseCode": 20000, "error": {}, "data": {"status": true,
    "logBookID": 4711, "maintenanceInterval": "Yearly", "maintenanceIntervalDays": 365,
    "isMQEmailNotificaitonRequired": true, "remindBefore": 14, "language": "en"}},
    "mqReferenceID": 5, "unknownKey": "ignored"})";

} // namespace

class TestCommonRecords : public QObject {
    Q_OBJECT
private slots:
    // compact() removes the whitespace of an expected text but keeps its key order, so each
    // expectation has to list the keys in the order in which the record writes them.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        // rqReferenceID comes first in the input and last in the output, and the postal code moves
        // before the country: the order is the record's, not the sender's. The reviewer gains
        // showReviewedDate from its reviewedDate.
        QTest::newRow("common values, full server answer")
            << "CommonValues" << QString::fromLatin1(fullCommonValues)
            << samples::compact(R"({"logBookID":4711,"serialNumber":"SN-0042","manufacturer":"Kestrel","model":"XB 220",
                "equipmentRange":{"maxWeight":"220 g","minWeight":"10 mg","readOutWeight":"0.1 mg",
                "verificationValue":"1 mg","weighingPlatform":"P1"},"companyEmailId":"lab@example.org",
                "companyName":"Example Labs","equipmentType":"Analytical balance","minSampleWeight":"20 mg",
                "netInitialWeight":"5 g","weighingPlatform":"P1","oqStep3Readability":"0.1 mg",
                "oqStep3WeighingRange":"220 g","oqStep3USPLogNumber":"USP-7","oqStep3DakksLogNumber":"D-9",
                "requiredAccuracy":"0.1 %","installationAddress":"Main Street 1","installationPostalCode":"12345",
                "installationCountry":"DE","installationCity":"Springfield","language":"en",
                "reviewer":{"reviewerFirstName":"Ada","reviewerLastName":"Lind","reviewerFullName":"Ada Lind",
                "reviewerCompanyName":"Example Labs","reviewerDesignation":"QA","reviewerIsAgreementSigned":true,
                "reviewerSignature":"iVBORw0KGgo=","language":"en","reviewedDate":"2024-03-05T11:59:00",
                "showReviewedDate":"2024-03-05T11:59:00","isDefault":true},
                "maintainanceInterval":{"version":"1.0","responseCode":20000,"error":{},"data":{"status":true,
                "logBookID":4711,"maintenanceInterval":"Yearly","maintenanceIntervalDays":365,
                "isMQEmailNotificaitonRequired":true,"remindBefore":14,"language":"en"}},
                "mqReferenceID":5,"rqReferenceID":2})");
        // Absence is written in three ways: equipmentRange and reviewer lose their key,
        // maintainanceInterval is null like the plain texts, and the two reference counters become
        // 0.
        QTest::newRow("common values, empty: no range or reviewer, null interval, counters 0")
            << "CommonValues" << "{}"
            << samples::compact(R"({"logBookID":null,"serialNumber":null,"manufacturer":null,"model":null,
                "companyEmailId":null,"companyName":null,"equipmentType":null,"minSampleWeight":null,
                "netInitialWeight":null,"weighingPlatform":null,"oqStep3Readability":null,
                "oqStep3WeighingRange":null,"oqStep3USPLogNumber":null,"oqStep3DakksLogNumber":null,
                "requiredAccuracy":null,"installationAddress":null,"installationPostalCode":null,
                "installationCountry":null,"installationCity":null,"language":null,
                "maintainanceInterval":null,"mqReferenceID":0,"rqReferenceID":0})");
        QTest::newRow("equipment range, nulls stay null")
            << "EquipmentRange" << R"({"weighingPlatform":"","maxWeight":null})"
            << samples::compact(R"({"maxWeight":null,"minWeight":null,"readOutWeight":null,"verificationValue":null,
                "weighingPlatform":""})");
        // The full name is the first name alone, with no trailing space for the missing last name.
        // The company falls back to a fixed name and isDefault to false, but the agreement flag
        // has no default and stays null.
        QTest::newRow("reviewer, only first name: full name and company fall back")
            << "Reviewer" << R"({"reviewerFirstName":"Ada"})"
            << samples::compact(R"({"reviewerFirstName":"Ada","reviewerLastName":null,"reviewerFullName":"Ada",
                "reviewerCompanyName":"Brivane","reviewerDesignation":null,"reviewerIsAgreementSigned":null,
                "reviewerSignature":null,"language":null,"reviewedDate":null,"showReviewedDate":null,
                "isDefault":false})");
        // Only the composed name loses the outer spaces; reviewerFirstName is written back with
        // the spaces it came with.
        QTest::newRow("reviewer without full name: first and last name composed")
            << "Reviewer" << R"({"reviewerFirstName":" Lukas ","reviewerLastName":"Meier"})"
            << samples::compact(R"({"reviewerFirstName":" Lukas ","reviewerLastName":"Meier",
                "reviewerFullName":"Lukas Meier","reviewerCompanyName":"Brivane","reviewerDesignation":null,
                "reviewerIsAgreementSigned":null,"reviewerSignature":null,"language":null,"reviewedDate":null,
                "showReviewedDate":null,"isDefault":false})");
        // A full name that was sent is kept, so "A. Lind" does not become "Ada". An empty company
        // stays empty, because the fallback is for a missing one. The sent 05-03-2024 gives way to
        // the reviewedDate, and isSelected is not written.
        QTest::newRow("reviewer, shown date replaced by the reviewed date")
            << "Reviewer"
            << R"({"reviewerFirstName":"Ada","reviewerFullName":"A. Lind","reviewerCompanyName":"",
                  "reviewedDate":"2024-03-05T11:59:00","showReviewedDate":"05-03-2024","isDefault":false,
                  "isSelected":true})"
            << samples::compact(R"({"reviewerFirstName":"Ada","reviewerLastName":null,"reviewerFullName":"A. Lind",
                "reviewerCompanyName":"","reviewerDesignation":null,"reviewerIsAgreementSigned":null,
                "reviewerSignature":null,"language":null,"reviewedDate":"2024-03-05T11:59:00",
                "showReviewedDate":"2024-03-05T11:59:00","isDefault":false})");
        QTest::newRow("executor")
            << "Executor" << R"({"executedDate":"2024-03-05T11:00:00","executedBy":"17","executorFirstName":"Eve"})"
            << samples::compact(R"({"executorFirstName":"Eve","executorLastName":null,"executorSignature":null,
                "executedBy":"17","executedDate":"2024-03-05T11:00:00"})");
        QTest::newRow("metrological test, full")
            << "MetrologicalTests"
            << R"({"testID":3,"testTitle":"Repeatability","performedState":"Performed","documentID":88,
                  "documentName":"rep.pdf","isMeasuringUncertaintyChecked":true,
                  "isTraceabilityOfBalanceChecked":false,"isDefault":true})"
            << samples::compact(R"({"testID":3,"testTitle":"Repeatability","performedState":"Performed","documentID":88,
                "documentName":"rep.pdf","isMeasuringUncertaintyChecked":true,
                "isTraceabilityOfBalanceChecked":false,"isDefault":true})");
        // An explicit null testID becomes 0 just as the missing documentID does. documentName
        // defaults to an empty text, whereas the other two texts, testTitle and performedState,
        // stay null.
        QTest::newRow("metrological test, empty: ids 0, document name empty text")
            << "MetrologicalTests" << R"({"testID":null})"
            << samples::compact(R"({"testID":0,"testTitle":null,"performedState":null,"documentID":0,"documentName":"",
                "isMeasuringUncertaintyChecked":null,"isTraceabilityOfBalanceChecked":null,"isDefault":false})");
        QTest::newRow("test weights: grid flags are no keys")
            << "TestWeights"
            << R"({"testSubstanceNumber":"W-1","weightRating":"200 g","weightClass":"E2","errorLimit":"0.3 mg",
                  "dAkksIssuedOn":"2023-01-10T00:00:00","errorBalance":"0.5 mg","isDefault":true,"isSelected":true})"
            << samples::compact(R"({"weightRating":"200 g","weightClass":"E2","errorLimit":"0.3 mg",
                "dAkksIssuedOn":"2023-01-10T00:00:00","errorBalance":"0.5 mg","testSubstanceNumber":"W-1"})");
        // In the envelope a null data removes the key, while a null error is still written as
        // null, so the two cannot be handled alike.
        QTest::newRow("maintenance interval envelope without data")
            << "MaintenanceInterval" << R"({"version":"1.0","responseCode":20000,"error":null,"data":null})"
            << samples::compact(R"({"version":"1.0","responseCode":20000,"error":null})");
        QTest::newRow("maintenance interval data, empty")
            << "MaintenanceIntervalData" << "{}"
            << samples::compact(R"({"status":null,"logBookID":null,"maintenanceInterval":null,
                "maintenanceIntervalDays":null,"isMQEmailNotificaitonRequired":null,"remindBefore":null,
                "language":null})");
    }
    void roundTrip()
    {
        QFETCH(QString, family);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // The comparison is on text, so a key in another place fails just as a wrong value does.
        // The expected text must already be compact, because it is not parsed again here.
        QCOMPARE(json::dump(commonFamilies().at(family)(json::parse(input))), expected);
    }

    void typeErrors_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("input");
        QTest::newRow("interval days as text") << "MaintenanceIntervalData" << R"({"maintenanceIntervalDays":"30"})";
        QTest::newRow("envelope code as text") << "MaintenanceInterval" << R"({"responseCode":"20000"})";
        // The error has to come out of the record inside the envelope, and an empty array must not
        // pass for an object without keys.
        QTest::newRow("nested interval data not an object") << "MaintenanceInterval" << R"({"data":[]})";
        // A missing counter reads as 0, but 1.5 is neither rounded nor replaced by that default.
        QTest::newRow("counter with fraction") << "CommonValues" << R"({"mqReferenceID":1.5})";
        QTest::newRow("reviewer as text") << "CommonValues" << R"({"reviewer":"Ada"})";
        QTest::newRow("range weight as number") << "CommonValues" << R"({"equipmentRange":{"maxWeight":220}})";
        // A flag without the IntegerFlag option does not take 1 for true.
        QTest::newRow("agreement flag as integer") << "Reviewer" << R"({"reviewerIsAgreementSigned":1})";
        QTest::newRow("test id as text") << "MetrologicalTests" << R"({"testID":"3"})";
        QTest::newRow("weight class as number") << "TestWeights" << R"({"weightClass":2})";
        QTest::newRow("executed by as number") << "Executor" << R"({"executedBy":17})";
    }
    void typeErrors()
    {
        QFETCH(QString, family);
        QFETCH(QString, input);
        // Reading and writing stand in one expression, so a row passes whichever of the two
        // refuses the value.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, json::dump(commonFamilies().at(family)(json::parse(input))));
    }

    void emptyFieldIsNotEmptyValue()
    {
        const auto cv = CommonValues::fromJson(Json::parse(R"({"model":"","mqReferenceID":0,"logBookID":0})"));
        // Qt compares QString() as equal to any empty text, so the point here is that the optional
        // holds a value. manufacturer, whose key is missing, holds none.
        QCOMPARE(cv.model, std::optional<QString>(QString()));
        QVERIFY(!cv.manufacturer);
        QVERIFY(!cv.equipmentRange && !cv.reviewer && !cv.maintenanceInterval);
        QCOMPARE(*cv.logBookID, 0);
        QVERIFY(!CommonValues::fromJson(Json::object()).logBookID);
    }

    void nestedIntervalKeepsItsEnvelope()
    {
        const auto cv = CommonValues::fromJson(Json::parse(fullCommonValues));
        // The member is the whole envelope, not its data: the code 20000 is reached directly, the
        // 365 days one level deeper. The dereferences need every level to be present, which the
        // full sample provides.
        QCOMPARE(*cv.maintenanceInterval->responseCode, 20000);
        QCOMPARE(*cv.maintenanceInterval->data->maintenanceIntervalDays, 365);
        QCOMPARE(*cv.reviewer->signature, QStringLiteral("iVBORw0KGgo="));
    }

    void gridRowGet_data()
    {
        // The expected value is JSON text, so "E2" is listed with its quotes and a known key
        // without a value as the word null. That leaves the empty text free to mean a refused key.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");  // empty: "propery not found" expected
        QTest::newRow("weight class") << "TestWeights" << "weightClass" << R"("E2")";
        QTest::newRow("weight isDefault is no key") << "TestWeights" << "isDefault" << "";
        QTest::newRow("weight isSelected is no key") << "TestWeights" << "isSelected" << "";
        QTest::newRow("reviewer signature key") << "Reviewer" << "reviewerSignature" << R"("c2ln")";
        QTest::newRow("reviewer empty value") << "Reviewer" << "reviewerLastName" << "null";
        QTest::newRow("reviewer isSelected is no key") << "Reviewer" << "isSelected" << "";
        QTest::newRow("test isDefault") << "MetrologicalTests" << "isDefault" << "false";
        QTest::newRow("test unknown key") << "MetrologicalTests" << "signature" << "";
    }
    void gridRowGet()
    {
        QFETCH(QString, family);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const Json in = Json::parse(R"({"weightClass":"E2","reviewerSignature":"c2ln"})");
        // Held as a GridRow, the three types share one call of get below. A family other than the
        // two named falls to MetrologicalTests.
        std::unique_ptr<GridRow> row;
        if (family == QLatin1String("TestWeights"))
            row = std::make_unique<TestWeights>(TestWeights::fromJson(in));
        else if (family == QLatin1String("Reviewer"))
            row = std::make_unique<Reviewer>(Reviewer::fromJson(in));
        else
            row = std::make_unique<MetrologicalTests>(MetrologicalTests::fromJson(in));
        // The message is part of the check, so the exception is caught by hand. If get returns a
        // value instead, QFAIL reports it and leaves the function.
        if (value.isEmpty()) {
            try {
                row->get(key);
                QFAIL("expected an argument error");
            } catch (const ArgumentError &e) {
                QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("propery not found"));
            }
        } else {
            QCOMPARE(json::dump(row->get(key)), value);
        }
    }

    void gridFlagsAreKeptOnTheRow()
    {
        // The false sent here is not read, and an empty flag counts as not deletable. Reviewer
        // does read isDefault and takes a missing one as false, which is why the row made from an
        // empty object at the end is deletable.
        TestWeights w = TestWeights::fromJson(Json::parse(R"({"isDefault":false})"));
        QVERIFY(!w.isDefault);  // not a key of test weights: stays empty and protects the row
        QVERIFY(!w.deletable());
        w.setSelected(true);
        QVERIFY(w.selected());
        QVERIFY(Reviewer::fromJson(Json::object()).deletable());
    }
};

// The test class is declared in a source file, so its generated meta-object code has to be
// included here, after the class.
TULVO_TEST_GUILESS_MAIN(TestCommonRecords)
#include "tst_CommonRecords.moc"

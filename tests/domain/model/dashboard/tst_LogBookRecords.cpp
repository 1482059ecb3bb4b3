/*
 * Checks the logbook, its status and the dashboard rows in both directions between JSON and
 * records, and the lookups built on them. Table rows name a record type as text, and
 * logBookFamilies() turns that name into the matching conversion, so roundTrip() and typeErrors()
 * serve all the listed types. The samples build on each other: serverRow() embeds the logbook and
 * status samples as JSON text, as a dashboard row carries them. Those embedded records are decoded
 * late, so an error in one can surface after the row itself was read. The last slots cover status
 * lookup by kind and the cells a grid row offers.
 */
#include "domain/model/RecordSamples.h"
#include "domain/model/dashboard/Accessories.h"
#include "domain/model/dashboard/DashboardView.h"
#include "domain/model/dashboard/LogBookDetails.h"
#include "domain/model/dashboard/LogBookStatusDetails.h"
#include "domain/model/dashboard/Range.h"
#include "domain/model/dashboard/Technical.h"
#include "support/TestMain.h"

#include <QtTest>
#include <map>

namespace {

// Links the text in a test row to a record type, which a data column cannot hold. A new type needs
// an entry here before rows can name it, since at() throws for an unknown name.
const std::map<QString, samples::RoundTrip> &logBookFamilies()
{
    // Built on the first call and kept for the rest of the run, so handing out a reference is
    // valid.
    static const std::map<QString, samples::RoundTrip> map{
        {QStringLiteral("LogBook"), samples::roundTrip<LogBook>},
        {QStringLiteral("LogBookDetails"), samples::roundTrip<LogBookDetails>},
        {QStringLiteral("Range"), samples::roundTrip<Range>},
        {QStringLiteral("EquipmentRanges"), samples::roundTrip<EquipmentRanges>},
        {QStringLiteral("Technical"), samples::roundTrip<Technical>},
        {QStringLiteral("LogBookStatus"), samples::roundTrip<LogBookStatus>},
        {QStringLiteral("LogBookStatusDetails"), samples::roundTrip<LogBookStatusDetails>},
        {QStringLiteral("QualificationStatus"), samples::roundTrip<QualificationStatus>},
        {QStringLiteral("DashboardView"), samples::roundTrip<DashboardView>},
        {QStringLiteral("Data"), samples::roundTrip<Data>},
        {QStringLiteral("FilteredList"), samples::roundTrip<FilteredList>},
    };
    return map;
}

// A logbook as the server sends it, keys shuffled and one unknown key.
const char *serverLogBook = R"({
    "logBookID": 4711, "serialNumber": "SN-0042", "inventoryNumber": "INV-9", "qualificationOfficer": "Ada Lind",
    "companyName": "Example Labs", "companyEmailId": "lab@example.org", "manufacturerID": 3,
    "logBookNumber": "LB-2024-001", "forerunnerNo": "", "subsequentNo": null, "qoVisa": "AL",
    "dateofInstallation": "2024-03-05T11:59:00", "dateofPuttingOOS": "1753-01-01T00:00:00",
    "serviceContract": "Full", "sericeCaseTelephone": "ignored", "manufacturer": "Kestrel",
    "operatingInstructionsManagedby": "QA", "uploadServiceContract": 812, "serviceCaseTelephone": "+49 30 1234",
    "verifiedvalue": "1 mg", "status": 1,
    "ranges": [{"maxWeight": "220 g", "minWeight": "10 mg", "readOutWeight": "0.1 mg", "verificationValue": "1 mg",
                "weighingPlatform": "P1", "isDefault": true, "isSelected": false}],
    "language": "de", "model": "XB 220", "equipmentType": "Analytical balance", "scaleType": "Single-range balance",
    "verified": "Yes", "connectedAccessories": "Printer;Second display", "notes": "n", "executedBy": "Eve",
    "reviewedBy": "Ada", "createdBy": "Eve", "modifiedBy": 17, "serviceContractFileName": "contract.pdf",
    "filetype": "application/pdf", "singleRangeDevice": "Yes", "multiRangeDevice": "No",
    "multiIntervalDevice": "No", "somethingNew": 1})";

// The expected form of serverLogBook. The unknown key is gone, and "sericeCaseTelephone" is null
// although the input had a text for it, while the correctly spelt "serviceCaseTelephone" keeps its
// number. Dates stay exactly as sent, unlike the dates of a dashboard row.
const char *encodedLogBook = R"({"serialNumber":"SN-0042","inventoryNumber":"INV-9","qualificationOfficer":"Ada Lind",
    "companyName":"Example Labs","companyEmailId":"lab@example.org","manufacturerID":3,"logBookID":4711,
    "logBookNumber":"LB-2024-001","forerunnerNo":"","subsequentNo":null,"qoVisa":"AL",
    "dateofInstallation":"2024-03-05T11:59:00","dateofPuttingOOS":"1753-01-01T00:00:00","serviceContract":"Full",
    "sericeCaseTelephone":null,"manufacturer":"Kestrel","operatingInstructionsManagedby":"QA",
    "uploadServiceContract":812,"serviceCaseTelephone":"+49 30 1234","verifiedvalue":"1 mg","status":1,
    "ranges":[{"maxWeight":"220 g","minWeight":"10 mg","readOutWeight":"0.1 mg","verificationValue":"1 mg",
               "weighingPlatform":"P1","isDefault":true,"isSelected":false}],
    "language":"de","model":"XB 220","equipmentType":"Analytical balance","scaleType":"Single-range balance",
    "verified":"Yes","connectedAccessories":"Printer;Second display","notes":"n","executedBy":"Eve",
    "reviewedBy":"Ada","createdBy":"Eve","modifiedBy":17,"serviceContractFileName":"contract.pdf",
    "filetype":"application/pdf","singleRangeDevice":"Yes","multiRangeDevice":"No","multiIntervalDevice":"No"})";

// Installation stands before design here, and routine check is null. That shows that the order of
// the input does not matter and that a null entry is treated like a missing one.
const char *serverStatus = R"({"isOffLine": true, "logBookID": "4711", "logBookNumber": "LB-2024-001",
    "logBookVersion": "1", "tulvoStatus": 1, "equipmentName": "Analytical balance",
    "executedDate": "2024-03-05T11:59:00", "language": "de", "companyName": "Example Labs",
    "companyEmailID": "lab@example.org", "currentQualification": "IQ",
    "installationQualificationStatus": {"id": 91, "status": 1, "stepNo": 4, "isSavedDraft": true,
        "qualificationReviewedBy": null, "qualificationName": "IQ", "qualificationReviewedDate": null},
    "designQualificationStatus": {"id": 90, "status": 4, "stepNo": 6, "isSavedDraft": false,
        "qualificationReviewedBy": "Ada", "qualificationName": "DQ",
        "qualificationReviewedDate": "2024-03-05T11:59:00"},
    "routineCheckStatus": null})";

// Entries without a record are left out completely, so the null routine check of the input has no
// key here. Null fields inside an existing entry, such as the reviewer of the installation entry,
// are still written.
const char *encodedStatus = R"({"logBookID":"4711","logBookNumber":"LB-2024-001","logBookVersion":"1","tulvoStatus":1,
    "equipmentName":"Analytical balance","executedDate":"2024-03-05T11:59:00","language":"de",
    "companyName":"Example Labs","companyEmailID":"lab@example.org","currentQualification":"IQ","isOffLine":true,
    "designQualificationStatus":{"id":90,"status":4,"stepNo":6,"isSavedDraft":false,"qualificationReviewedBy":"Ada",
        "qualificationName":"DQ","qualificationReviewedDate":"2024-03-05T11:59:00"},
    "installationQualificationStatus":{"id":91,"status":1,"stepNo":4,"isSavedDraft":true,
        "qualificationReviewedBy":null,"qualificationName":"IQ","qualificationReviewedDate":null}})";

// A dashboard row: the embedded records travel as JSON text.
Json serverRow(const Json &overrides = Json::object())
{
    // Builds a valid row from which the tests derive their variants. Passing overrides keeps each
    // variant to the one key it is about.
    Json row = Json::parse(R"({"companyName":"Example Labs","logBookID":4711,"logBookNumber":"LB-2024-001",
        "logBookVersion":"1","manufacturer":"Kestrel","equipmentType":"Analytical balance","executedBy":"Eve",
        "executedDate":"2024-03-05T11:59:00","createdBy":"Eve","createdOn":"2024-03-04T23:30:00",
        "logBookStatus":"In-Progress","isMaintenanceReminderAvailable":false,"language":"de",
        "isSampleLogBook":false})");
    // dump() makes these values JSON texts. Assigning the parsed object instead would give the
    // form that the row "row status as object" expects to be refused.
    row["qualificationStatus"] = Json::parse(serverStatus).dump();
    row["logBookStartOff"] = Json::parse(serverLogBook).dump();
    // Runs last so that an override can also replace the two embedded texts. It replaces whole
    // values: an override for "logBookStartOff" takes the place of the complete logbook text and
    // is not merged into it.
    row.update(overrides);
    return row;
}

} // namespace

class TestLogBookRecords : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("logbook, full") << "LogBookDetails" << QString::fromLatin1(serverLogBook)
                                       << samples::compact(encodedLogBook);
        // All plain fields come out as null, but "ranges" has no key at all. An absent list must
        // stay distinguishable from an empty one, which is written as [].
        QTest::newRow("logbook, empty: no ranges key, misspelt telephone null")
            << "LogBookDetails" << "{}"
            << samples::compact(R"({"serialNumber":null,"inventoryNumber":null,"qualificationOfficer":null,"companyName":null,
                "companyEmailId":null,"manufacturerID":null,"logBookID":null,"logBookNumber":null,"forerunnerNo":null,
                "subsequentNo":null,"qoVisa":null,"dateofInstallation":null,"dateofPuttingOOS":null,
                "serviceContract":null,"sericeCaseTelephone":null,"manufacturer":null,
                "operatingInstructionsManagedby":null,"uploadServiceContract":null,"serviceCaseTelephone":null,
                "verifiedvalue":null,"status":null,"language":null,"model":null,"equipmentType":null,
                "scaleType":null,"verified":null,"connectedAccessories":null,"notes":null,"executedBy":null,
                "reviewedBy":null,"createdBy":null,"modifiedBy":null,"serviceContractFileName":null,"filetype":null,
                "singleRangeDevice":null,"multiRangeDevice":null,"multiIntervalDevice":null})");
        // The same logbook wrapped in an envelope must give the same inner text as on its own, so
        // both expectations are built from one constant.
        QTest::newRow("logbook envelope")
            << "LogBook"
            << QStringLiteral(R"({"version":"1.0","responseCode":20000,"error":{},"data":%1})")
                   .arg(QString::fromLatin1(serverLogBook))
            << QStringLiteral(R"({"version":"1.0","responseCode":20000,"error":{},"data":%1})")
                   .arg(samples::compact(encodedLogBook));
        // Both flags of a range may be null: a missing "isDefault" is not turned into false, as it
        // is for a technical record in the rows below.
        QTest::newRow("range, flags are keys without default")
            << "Range" << R"({"maxWeight":"6 kg","isSelected":true})"
            << samples::compact(R"({"maxWeight":"6 kg","minWeight":null,"readOutWeight":null,"verificationValue":null,
                "weighingPlatform":null,"isDefault":null,"isSelected":true})");
        QTest::newRow("ranges envelope, empty list kept")
            << "EquipmentRanges" << R"({"version":"1.0","responseCode":20000,"error":null,"data":[]})"
            << samples::compact(R"({"version":"1.0","responseCode":20000,"error":null,"data":[]})");
        // The envelope's own fields are written as null when missing, while a missing "data" is
        // left out.
        QTest::newRow("ranges envelope, no data")
            << "EquipmentRanges" << R"({"responseCode":20000})"
            << samples::compact(R"({"version":null,"responseCode":20000,"error":null})");
        // The input says true and the output says false, because the flag is written but not taken
        // from the input.
        QTest::newRow("technical from object: stored isDefault not read back")
            << "Technical" << R"({"isDefault":true,"technical":"Ioniser"})"
            << samples::compact(R"({"technical":"Ioniser","isDefault":false})");
        // The input is a JSON string, not an object. A bare text and an object with the key
        // "technical" must lead to the same record.
        QTest::newRow("technical from bare text") << "Technical" << R"("Ioniser")"
                                                  << samples::compact(R"({"technical":"Ioniser","isDefault":false})");
        QTest::newRow("status, server order differs, two entries")
            << "LogBookStatusDetails" << QString::fromLatin1(serverStatus) << samples::compact(encodedStatus);
        // The offline flag is the one field with a default here; the others are null and none of
        // the qualification entries gets a key.
        QTest::newRow("status, empty: isOffLine false, no entries")
            << "LogBookStatusDetails" << "{}"
            << samples::compact(R"({"logBookID":null,"logBookNumber":null,"logBookVersion":null,"tulvoStatus":null,
                "equipmentName":null,"executedDate":null,"language":null,"companyName":null,"companyEmailID":null,
                "currentQualification":null,"isOffLine":false})");
        QTest::newRow("status envelope without data") << "LogBookStatus" << R"({"version":"1.0","data":null})"
                                                      << samples::compact(R"({"version":"1.0","responseCode":null,"error":null})");
        QTest::newRow("qualification status, empty: seven nulls")
            << "QualificationStatus" << "{}"
            << samples::compact(R"({"id":null,"status":null,"stepNo":null,"isSavedDraft":null,"qualificationReviewedBy":null,
                "qualificationName":null,"qualificationReviewedDate":null})");
        // Input and output differ on purpose: "2024-03-05T11:59:00" becomes "05-03-2024", and
        // "2024-03-04T23:30:00" becomes "04-03-2024" without moving to the next day. The two
        // embedded texts are written as nested objects, so this output cannot be read back as a
        // row: objects are refused in their place.
        QTest::newRow("dashboard row: embedded texts become objects, dates in display form")
            << "FilteredList" << QString::fromStdString(serverRow().dump())
            << QStringLiteral(R"({"companyName":"Example Labs","logBookID":4711,"logBookNumber":"LB-2024-001",)"
                              R"("logBookVersion":"1","manufacturer":"Kestrel","equipmentType":"Analytical balance",)"
                              R"("executedBy":"Eve","executedDate":"05-03-2024","createdBy":"Eve",)"
                              R"("createdOn":"04-03-2024","logBookStatus":"In-Progress",)"
                              R"("isMaintenanceReminderAvailable":false,"language":"de","qualificationStatus":%1,)"
                              R"("logBookStartOff":%2,"isSampleLogBook":false})")
                   .arg(samples::compact(encodedStatus), samples::compact(encodedLogBook));
        // An empty date text and a null date both come out as null, not as an empty text or a
        // made-up date. The embedded records have no key when absent, unlike the plain fields.
        QTest::newRow("dashboard row, sparse: absent dates stay empty, no embedded keys")
            << "FilteredList" << R"({"logBookID":1,"executedDate":"","createdOn":null})"
            << samples::compact(R"({"companyName":null,"logBookID":1,"logBookNumber":null,"logBookVersion":null,
                "manufacturer":null,"equipmentType":null,"executedBy":null,"executedDate":null,"createdBy":null,
                "createdOn":null,"logBookStatus":null,"isMaintenanceReminderAvailable":null,"language":null,
                "isSampleLogBook":null})");
        // A page without a row list leaves the key out and still keeps its total; the next row
        // shows that an empty list is written.
        QTest::newRow("page without rows") << "Data" << R"({"totalRecords":37})" << samples::compact(R"({"totalRecords":37})");
        QTest::newRow("page envelope with empty row list")
            << "DashboardView" << R"({"version":"1.0","responseCode":20000,"error":{},
                                      "data":{"filteredList":[],"totalRecords":0}})"
            << samples::compact(R"({"version":"1.0","responseCode":20000,"error":{},
                "data":{"filteredList":[],"totalRecords":0}})");
    }
    void roundTrip()
    {
        QFETCH(QString, family);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // The comparison is made on the dumped text, so the order of keys counts, and a null value
        // differs from a key that is left out.
        QCOMPARE(json::dump(logBookFamilies().at(family)(json::parse(input))), expected);
    }

    void typeErrors_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("input");
        // The next two rows are a pair: "modifiedBy" takes a number and "createdBy" a text, so the
        // two similar fields fail on opposite inputs.
        QTest::newRow("modifiedBy as text") << "LogBookDetails" << R"({"modifiedBy":"17"})";
        QTest::newRow("createdBy as number") << "LogBookDetails" << R"({"createdBy":17})";
        QTest::newRow("range row not an object") << "LogBookDetails" << R"({"ranges":["220 g"]})";
        QTest::newRow("ranges as object") << "EquipmentRanges" << R"({"data":{}})";
        QTest::newRow("technical as number") << "Technical" << "5";
        // The status record holds its logbook id as text, "4711", while the logbook and the
        // dashboard row hold the same id as a number.
        QTest::newRow("status logBookID as number") << "LogBookStatusDetails" << R"({"logBookID":4711})";
        QTest::newRow("status tulvoStatus as text") << "LogBookStatusDetails" << R"({"tulvoStatus":"1"})";
        // The fault sits one level down, so this shows that an error inside an entry reaches the
        // caller of the outer record.
        QTest::newRow("entry stepNo as text")
            << "LogBookStatusDetails" << R"({"designQualificationStatus":{"stepNo":"2"}})";
        // Valid content in the wrong wrapping: the status sample is passed as an object where the
        // row expects a text holding JSON.
        QTest::newRow("row status as object") << "FilteredList"
                                              << QString::fromStdString(
                                                     serverRow({{"qualificationStatus", Json::parse(serverStatus)}})
                                                         .dump());
        QTest::newRow("row start-off not JSON text")
            << "FilteredList" << QString::fromStdString(serverRow({{"logBookStartOff", "{not json"}}).dump());
        // "[1]" is well-formed JSON, so this passes the parser and must be refused because it is
        // not an object.
        QTest::newRow("row start-off JSON text of a list")
            << "FilteredList" << QString::fromStdString(serverRow({{"logBookStartOff", "[1]"}}).dump());
        // The embedded text is a valid object, but its "status" is the text "1" where a number is
        // needed.
        QTest::newRow("row embedded record with a type error")
            << "FilteredList" << QString::fromStdString(serverRow({{"logBookStartOff", R"({"status":"1"})"}}).dump());
        QTest::newRow("row date as number") << "FilteredList" << R"({"createdOn":20240305})";
        QTest::newRow("page total as text") << "Data" << R"({"totalRecords":"37"})";
    }
    void typeErrors()
    {
        QFETCH(QString, family);
        QFETCH(QString, input);
        // The dump belongs inside the check. A row with a damaged embedded text can be read
        // without an error, and the exception comes when the record is needed for writing.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, json::dump(logBookFamilies().at(family)(json::parse(input))));
    }

    void rangesEmptinessIsKept()
    {
        // Three cases are kept apart here: no key gives no list, [] gives a list with no elements,
        // and that list is written as [] again.
        QVERIFY(!LogBookDetails::fromJson(Json::object()).ranges);
        const auto none = LogBookDetails::fromJson(Json::parse(R"({"ranges":[]})"));
        QVERIFY(none.ranges && none.ranges->empty());
        QCOMPARE(json::dump(none.toJson()["ranges"]), QStringLiteral("[]"));
        QVERIFY(!EquipmentRanges::fromJson(Json::object()).data);
    }

    void statusLookupByQualificationType()
    {
        auto status = LogBookStatusDetails::fromJson(Json::parse(serverStatus));
        // There are three layers to undo: the lookup gives a pointer to a member, the member is an
        // optional entry, and the id inside it is optional too. For 1001 this ends at the design
        // entry with id 90.
        QCOMPARE(*(*status.statusFor(1001))->id, 90);
        QCOMPARE(*(*status.statusFor(1002))->id, 91);
        // The pointers are valid although the entries are empty: these four kinds have a place in
        // the record but no data in the sample.
        QVERIFY(!*status.statusFor(1000) && !*status.statusFor(1003) && !*status.statusFor(1004)
                && !*status.statusFor(1005));
        // Comparing addresses shows that the lookup returns the member itself and not a copy,
        // which writing through it depends on.
        QCOMPARE(status.statusFor(1000), &status.qualificationReportStatus);
        QCOMPARE(status.statusFor(1003), &status.operationQualificationStatus);
        QCOMPARE(status.statusFor(1004), &status.performanceQualificationStatus);
        QCOMPARE(status.statusFor(1005), &status.routineCheckStatus);
        // A null pointer means that the record has no place for the kind. 1006 and 1007 are the
        // two recurring kinds, and 0 is no kind at all. Callers have to test the pointer before
        // they look at the entry.
        QVERIFY(!status.statusFor(1006) && !status.statusFor(1007) && !status.statusFor(0));
        // The store creates a missing entry through the lookup.
        status.statusFor(1003)->emplace().stepNo = 1;
        // The step written through the pointer shows up in the named member. The check that 1003
        // is empty has to come before this, because the entry exists from here on.
        QCOMPARE(*status.operationQualificationStatus->stepNo, 1);
        const auto &constStatus = status;
        // The lookup on a const record must lead to the same member as the one on a changeable
        // record.
        QCOMPARE(constStatus.statusFor(1003), &status.operationQualificationStatus);
    }

    void rowCarriesEmbeddedRecords()
    {
        const auto row = FilteredList::fromJson(serverRow());
        // Using the arrow on an embedded record gives access to its decoded fields; the row itself
        // was built from a JSON text.
        QCOMPARE(*row.qualificationStatus->currentQualification, QStringLiteral("IQ"));
        QCOMPARE(row.logBookStartOff->ranges->size(), size_t(1));
        // A null in place of the text means that there is no logbook record, which is not an
        // error.
        QVERIFY(!FilteredList::fromJson(serverRow({{"logBookStartOff", nullptr}})).logBookStartOff);
        // The grid's cells read without the embedded records: a damaged one
        // fails when it is asked for, with the error of a reading.
        const auto damaged = FilteredList::fromJson(serverRow({{"logBookStartOff", "{not json"}}));
        QCOMPARE(damaged.get(QStringLiteral("logBookNumber")), serverRow()["logBookNumber"]);
        // Testing for presence does not decode: the damaged text counts as present and does not
        // throw here. A caller that has to know whether the record is usable must have it decoded.
        QVERIFY(damaged.logBookStartOff);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, damaged.decodeEmbedded());
        // The cell holds the decoded record as an object, in the form its own toJson() gives, and
        // not the text the row arrived with.
        QCOMPARE(row.get(QStringLiteral("logBookStartOff")), row.logBookStartOff->toJson());
    }

    // The value column holds JSON text, so "null" expects a cell that is null, while an empty text
    // expects the key to be refused.
    void gridRowGet_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");  // empty: "propery not found" expected
        QTest::newRow("row number") << "FilteredList" << "logBookNumber" << R"("LB-2024-001")";
        QTest::newRow("row reminder flag") << "FilteredList" << "isMaintenanceReminderAvailable" << "false";
        // Selection and default flags are no cells of a dashboard row, whereas a range offers
        // "isSelected" as one, as a later row checks.
        QTest::newRow("row isSelected is no key") << "FilteredList" << "isSelected" << "";
        QTest::newRow("row isDefault is no key") << "FilteredList" << "isDefault" << "";
        // The accessory's name is found under "connectedAccessories". The member is called
        // accessoryName, but that name is refused as a key two rows further on.
        QTest::newRow("accessory name") << "Accessories" << "connectedAccessories" << R"("Printer")";
        QTest::newRow("accessory type always null") << "Accessories" << "accessories" << "null";
        QTest::newRow("accessory isDefault always false") << "Accessories" << "isDefault" << "false";
        QTest::newRow("accessory member name is no key") << "Accessories" << "accessoryName" << "";
        QTest::newRow("range isSelected is a key") << "Range" << "isSelected" << "true";
        QTest::newRow("technical isSelected is no key") << "Technical" << "isSelected" << "";
    }
    void gridRowGet()
    {
        QFETCH(QString, row);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // Held through the common base, so the calls to get() below are the same for all four row
        // types.
        std::unique_ptr<GridRow> r;
        if (row == QLatin1String("FilteredList")) {
            r = std::make_unique<FilteredList>(FilteredList::fromJson(serverRow()));
        } else if (row == QLatin1String("Accessories")) {
            // Filled member by member, whereas the other three rows are made by fromJson() or
            // fromText().
            auto a = std::make_unique<Accessories>();
            a->accessoryName = QStringLiteral("Printer");
            a->isDefault = true;  // the written flag stays false
            r = std::move(a);
        } else if (row == QLatin1String("Range")) {
            r = std::make_unique<Range>(Range::fromJson(Json::parse(R"({"isSelected":true})")));
        } else {
            // Also taken for any name not listed above, so a misspelt row type in the table would
            // be tested as a technical record.
            r = std::make_unique<Technical>(Technical::fromText(QStringLiteral("Ioniser")));
        }
        if (value.isEmpty()) {
            try {
                r->get(key);
                // Reached when get() returned a value for a key it should refuse; without this
                // line such a key would pass unnoticed.
                QFAIL("expected an argument error");
            } catch (const ArgumentError &e) {
                // The message is compared letter by letter, including its spelling, so correcting
                // the word in the code alone makes these rows fail.
                QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("propery not found"));
            }
        } else {
            QCOMPARE(json::dump(r->get(key)), value);
        }
    }

    void newAccessoryIsDeletableAndUnselected()
    {
        // Nothing is assigned, so this checks the defaults a new accessory starts with. A
        // technical record made from a text must be deletable as well.
        const Accessories a;
        QVERIFY(a.deletable());
        QVERIFY(!a.selected());
        QVERIFY(Technical::fromText(QStringLiteral("x")).deletable());
    }
};

TULVO_TEST_GUILESS_MAIN(TestLogBookRecords)
#include "tst_LogBookRecords.moc"

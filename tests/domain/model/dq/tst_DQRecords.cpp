/*
 * Checks how the design qualification records turn JSON into fields and back. The dumped text is
 * compared, so key order, nulls and empty lists count as much as the values. Constant JSON
 * fragments are glued into one stored document, and its steps are also tested alone. The _data
 * slots register a record type, an input and an expected result, and Qt Test runs the slot of the
 * same name once per row. The other slots build or decode records directly, to look at defaults,
 * row access and request maps that hold records.
 */
#include "domain/model/RecordSamples.h"
#include "domain/model/dq/DQDetails.h"
#include "domain/model/dq/DQView.h"
#include "support/TestMain.h"

#include <QtTest>

namespace {

// Keys stand in the order the encoder writes them, because this text is also part of the expected
// output of the stored DQ.
const std::string dqStep1 =
    R"({"isSavedForLater":false,"description":"Analytical balance for the QC lab","serviceDocumentName":"spec.pdf",)"
    R"("serviceDocumentID":311,"language":"en","logBookID":7,"designQualificationID":55})";

// Shared by step 2 and step 5. The two rows have opposite flags, and gridRows relies on Printer,
// the predefined one, coming first. Its empty type has to survive as "" and not turn into null.
const std::string accessories =
    R"([{"dqAccessoryName":"Printer","dqAccessoryType":"","isDefault":true,"isSelected":true},)"
    R"({"dqAccessoryName":"Weighing table","dqAccessoryType":"Stone","isDefault":false,"isSelected":false}])";

// Step 2 up to its lists, and its language after them.
const std::string step2Head =
    R"({"isSavedForLater":false,"designQualificationID":55,"logBookID":7,"dqMaxWeight":"220 g",)"
    R"("readoutAccuracy":"0.1 mg",)";
// Sixteen plain values, kept as text even where they look like numbers, such as "15". The fragment
// ends in a comma because the class lists or winshield follow it directly.
const std::string step2Values =
    R"("verifiability":"Yes","dqVerified":"No","minSampleWeight":"USP","netInitialWeight":"20 mg",)"
    R"("tareWeight":"100 g","requiredAccuracy":"0.1 %","reproducibility":"0.1 mg","linearity":"0.2 mg",)"
    R"("stabilizationTime":"2 s","temperatureRangeFrom":"15","temperatureRangeTo":"30","weighingPlatform":"90 mm",)"
    R"("weighingPlatformHeight":"5 mm","supplyVoltageFrom":"100","supplyVoltageTo":"240","supplyVoltageHz":"50/60",)";

// Puts the variable parts of step 2 at their fixed places. unit is a bare JSON value, so "null"
// gives "unit":null between readoutAccuracy and verifiability. classes is a run of members that
// must end in a comma, while lists must not, since the language member brings its own. The
// function also runs while the constants of this file are initialised, so step2Head, step2Values
// and accessories have to stay defined above step2Stored.
std::string step2(const std::string &unit, const std::string &classes, const std::string &lists)
{
    return step2Head + R"("unit":)" + unit + "," + step2Values + classes
        + R"("winshield":"Yes","automaticWinshield":"Automatic","manualWinshield":"",)" + lists + R"(,"language":"en"})";
}

// The stored form: every row an object.
const std::string step2Stored = step2(
    R"(["g","mg"])", R"("electricalProtectionClass":["I","II"],"cleanroomClass":["C"],)",
    R"("interfaces":[{"interface":"RS-232","isDefault":false},{"interface":"USB","isDefault":false}],)"
    R"("calibratingMethods":["Internal","External"],"dqOtherWeights":[{"adjustment":"Test weight set","isDefault":false}],)"
    R"("techFeatures":["Level indicator"],"dqOtherFeatures":[{"technical":"Ionizer","isDefault":false}],)"
    R"("applications":["Dosing"],"dqOtherApplications":[{"application":"Pipette check","isDefault":false}],)"
    R"("accessories":)" + accessories + R"(,"deviceRange":["Single-range balance"])");

// The list key is dqOtherDocuments, but the key inside its rows is dqotherDocuments with a small
// o. Both spellings belong to the format, and step 4 has the same pair for services.
const std::string step3 =
    R"({"isSavedForLater":false,"designQualificationID":55,"logBookID":7,)"
    R"("dqDocuments":["Operating instructions","Calibration certificate"],)"
    R"("dqOtherDocuments":[{"dqotherDocuments":"Wiring diagram","isDefault":false}],"language":"en"})";
// The one step here that is saved for later. With true in the input, a decoder that fell back to
// false would be noticed.
const std::string step4 =
    R"({"isSavedForLater":true,"designQualificationID":55,"logBookID":7,"dqServices":["Installation","Training"],)"
    R"("dqOtherServices":[{"dqotherServices":"Annual calibration","isDefault":false}],"language":"en"})";
const std::string step5 =
    R"({"isSavedForLater":false,"designQualificationID":55,"logBookID":7,"manufacturer":"Kestrel","model":"XP-220",)"
    R"("step5WeighingPlatform":"90 mm","accessories":)" + accessories + R"(,"step5SystemRemarks":"NA","language":"en"})";

// Members without braces and without a trailing comma; dq adds both around them.
const std::string dqHead =
    R"("logBookID":7,"language":"en","designQualificationId":55,"designQualificationStatus":3,)" + samples::audit;
// Joined from the same step texts that are tested alone further down, so a change to one step
// changes the nested and the standalone case together.
const std::string dq = R"({"reviewer":)" + samples::reviewer + R"(,"executor":)" + samples::executor + "," + dqHead
    + R"(,"designQualificationStep1":)" + dqStep1 + R"(,"designQualificationStep2":)" + step2Stored
    + R"(,"designQualificationStep3":)" + step3 + R"(,"designQualificationStep4":)" + step4
    + R"(,"designQualificationStep5":)" + step5 + R"(,"editedFields":)" + samples::editedFields + "}";

} // namespace

class TestDQRecords : public QObject {
    Q_OBJECT
private slots:
    // A canonical row expects its input back unchanged; a conversion row names a different output.
    // For step 2 the conversions cover two looser inputs. In the request map a bare "RS-232"
    // becomes a row with isDefault false, a row flag of true is reset to false, and the extra
    // userId disappears, while accessories keep their own flags. In the joined form "g;mg" becomes
    // ["g","mg"] and an empty text becomes an empty list, except for unit.
    void roundTrip_data()
    {
        samples::addRoundTripColumns();
        samples::addCanonical<DQDetails>("stored DQ", dq);
        samples::addCanonical<DQView>("details answer", samples::answer(dq));
        samples::addConversion<DQView>("answer without data", samples::answer("null"), samples::answer());
        // Plain members that are missing come back as null, but a missing reviewer, executor, step
        // or edit list leaves no key at all. The row after this one shows the other half of the
        // rule: an edit list that is present but empty is still written as [].
        samples::addConversion<DQDetails>(
            "skipped DQ", R"({"logBookID":7,"designQualificationStatus":0,"language":"en"})",
            R"({"logBookID":7,"language":"en","designQualificationId":null,"designQualificationStatus":0,)"
                + samples::emptyAudit + "}");
        // The steps use "designQualificationID"; the DQ itself does not read it.
        samples::addConversion<DQDetails>(
            "identifier only in step spelling", R"({"designQualificationID":55,"editedFields":[]})",
            R"({"logBookID":null,"language":null,"designQualificationId":null,"designQualificationStatus":null,)"
                + samples::emptyAudit + R"(,"editedFields":[]})");
        // serviceDocumentName keeps whatever kind of value it was given, here the number 12. Its
        // neighbour description is strict and refuses a number, as typeErrors_data checks.
        samples::addConversion<DesignQualificationStep1>(
            "step 1 untyped document name", R"({"serviceDocumentName":12})",
            R"({"isSavedForLater":null,"description":null,"serviceDocumentName":12,"serviceDocumentID":null,)"
            R"("language":null,"logBookID":null,"designQualificationID":null})");

        // The screen's request map: bare texts in the row lists, whatever isDefault a row object held.
        samples::addConversion<DesignQualificationStep2>(
            "step 2 request map",
            step2(R"(["g","mg"])", R"("electricalProtectionClass":["I","II"],"cleanroomClass":["C"],)",
                  R"("interfaces":["RS-232",{"interface":"USB","isDefault":true}],)"
                  R"("calibratingMethods":["Internal","External"],"dqOtherWeights":["Test weight set"],)"
                  R"("techFeatures":["Level indicator"],"dqOtherFeatures":["Ionizer"],)"
                  R"("applications":["Dosing"],"dqOtherApplications":["Pipette check"],)"
                  R"("accessories":)" + accessories + R"(,"deviceRange":["Single-range balance"],"userId":42)"),
            step2Stored);
        // The edit history writes a list back as one ";"-joined text.
        samples::addConversion<DesignQualificationStep2>(
            "step 2 joined texts",
            step2(R"("g;mg")", R"("electricalProtectionClass":"I;II","cleanroomClass":"",)",
                  R"("interfaces":"","calibratingMethods":"Internal;External","dqOtherWeights":"",)"
                  R"("techFeatures":"","dqOtherFeatures":"","applications":"","dqOtherApplications":"",)"
                  R"("accessories":"","deviceRange":"")"),
            step2(R"(["g","mg"])", R"("electricalProtectionClass":["I","II"],"cleanroomClass":[],)",
                  R"("interfaces":[],"calibratingMethods":["Internal","External"],"dqOtherWeights":[],)"
                  R"("techFeatures":[],"dqOtherFeatures":[],"applications":[],"dqOtherApplications":[],)"
                  R"("accessories":[],"deviceRange":[])"));
        // Only unit stays empty when absent; its empty text is one empty unit.
        const std::string noLists =
            R"("interfaces":[],"calibratingMethods":[],"dqOtherWeights":[],"techFeatures":[],"dqOtherFeatures":[],)"
            R"("applications":[],"dqOtherApplications":[],"accessories":[],"deviceRange":[])";
        // The input is joined by hand because step2() cannot leave the unit member out. In the
        // output the missing unit is null at its usual place, and the other missing lists are [].
        samples::addConversion<DesignQualificationStep2>(
            "step 2 without lists",
            step2Head + step2Values + R"("winshield":"Yes","automaticWinshield":"Automatic","manualWinshield":"","language":"en"})",
            step2("null", R"("electricalProtectionClass":[],"cleanroomClass":[],)", noLists));
        // An empty unit text gives a list with one empty entry, whereas the empty cleanroomClass
        // of the joined row above gives no entries. Null class lists also end up as [].
        samples::addConversion<DesignQualificationStep2>(
            "step 2 empty unit",
            step2(R"("")", R"("electricalProtectionClass":null,"cleanroomClass":null,)", noLists),
            step2(R"([""])", R"("electricalProtectionClass":[],"cleanroomClass":[],)", noLists));

        samples::addCanonical<DesignQualificationStep3>("step 3", step3);
        // Two conversions in one row: the text is split at ";" into two documents, and the row
        // flag true is reset to false, which gives exactly the stored step 3.
        samples::addConversion<DesignQualificationStep3>(
            "step 3 request map",
            R"({"isSavedForLater":false,"designQualificationID":55,"logBookID":7,)"
            R"("dqDocuments":"Operating instructions;Calibration certificate",)"
            R"("dqOtherDocuments":[{"dqotherDocuments":"Wiring diagram","isDefault":true}],"language":"en"})",
            step3);
        // Absent and empty lists both become [], but an absent isSavedForLater stays null. The
        // false of a new record is not applied when decoding.
        samples::addConversion<DesignQualificationStep3>(
            "step 3 empty lists", R"({"dqDocuments":""})",
            R"({"isSavedForLater":null,"designQualificationID":null,"logBookID":null,"dqDocuments":[],)"
            R"("dqOtherDocuments":[],"language":null})");
        samples::addCanonical<DesignQualificationStep4>("step 4", step4);
        samples::addConversion<DesignQualificationStep4>(
            "step 4 request map",
            R"({"isSavedForLater":true,"designQualificationID":55,"logBookID":7,"dqServices":["Installation","Training"],)"
            R"("dqOtherServices":["Annual calibration"],"language":"en","userId":42})",
            step4);
        samples::addCanonical<DesignQualificationStep5>("step 5", step5);
        samples::addConversion<DesignQualificationStep5>(
            "step 5 without accessories", R"({"manufacturer":"Kestrel"})",
            R"({"isSavedForLater":null,"designQualificationID":null,"logBookID":null,"manufacturer":"Kestrel",)"
            R"("model":null,"step5WeighingPlatform":null,"accessories":[],"step5SystemRemarks":null,"language":null})");
    }
    void roundTrip() { samples::checkRoundTrip(); }

    // The inputs are valid JSON with a value of the wrong kind in one place. Nothing is coerced,
    // so "7" is no substitute for 7.
    void typeErrors_data()
    {
        samples::addTypeErrorColumns();
        samples::addTypeError<DQDetails>("text for logBookID", R"({"logBookID":"7"})");
        samples::addTypeError<DQDetails>("array for a step", R"({"designQualificationStep1":[]})");
        samples::addTypeError<DQDetails>("text in editedFields", R"({"editedFields":["description"]})");
        samples::addTypeError<DesignQualificationStep1>("text for serviceDocumentID", R"({"serviceDocumentID":"12"})");
        samples::addTypeError<DesignQualificationStep1>("number for description", R"({"description":3})");
        // Text is refused here, although the joined row above accepts an empty text for this same
        // key. A plain text list such as calibratingMethods would be split at ";" instead.
        samples::addTypeError<DesignQualificationStep2>("text for a row list", R"({"dqOtherWeights":"Test weight set"})");
        samples::addTypeError<DesignQualificationStep2>("object for a text list", R"({"cleanroomClass":{}})");
        // One bad element fails the whole list; the valid "Dosing" before it does not help.
        samples::addTypeError<DesignQualificationStep2>("number among applications", R"({"applications":["Dosing",3]})");
        samples::addTypeError<DesignQualificationStep2>("number as a row", R"({"interfaces":[3]})");
        samples::addTypeError<DesignQualificationStep2>("number under a row's key", R"({"interfaces":[{"interface":3}]})");
        samples::addTypeError<DesignQualificationStep3>("number among documents", R"({"dqDocuments":[1]})");
        samples::addTypeError<DesignQualificationStep4>("object for services", R"({"dqServices":{}})");
        samples::addTypeError<DesignQualificationStep5>("text flag of an accessory", R"({"accessories":[{"isDefault":"true"}]})");
    }
    void typeErrors() { samples::checkTypeError(); }

    // The screens build their request maps with row records inside; such a
    // map reads as if its rows had been written out.
    void requestMapWithRecords()
    {
        AccessoriesStep printer;
        printer.accessoryName = QStringLiteral("Printer");
        // An assigned but empty QString is written as "". The second accessory below never had its
        // texts set, so they are written as null.
        printer.accessoryType = QString();
        printer.isDefault = true;
        printer.isSelected = true;
        Json map = Json::object();
        map["accessories"] = std::vector<AccessoriesStep>{printer, AccessoriesStep()};
        // A string list works like an array of bare texts: its entry ends up in the interfaceName
        // of a new row.
        map["interfaces"] = QStringList{QStringLiteral("RS-232")};
        const auto step = DesignQualificationStep2::fromJson(map);
        QCOMPARE(step.accessories->size(), size_t(2));
        QCOMPARE(samples::dumped(step.toJson()["accessories"]),
                 QStringLiteral(R"([{"dqAccessoryName":"Printer","dqAccessoryType":"","isDefault":true,"isSelected":true},)"
                                R"({"dqAccessoryName":null,"dqAccessoryType":null,"isDefault":false,"isSelected":false}])"));
        QCOMPARE(*step.interfaces->front().interfaceName, QStringLiteral("RS-232"));
    }

    // A step made by its constructor starts with isSavedForLater false and null elsewhere. Its
    // lists are null too, unlike the [] that step 2 gets from decoding.
    void newRecordsStartUnsaved()
    {
        QCOMPARE(samples::dumped(DesignQualificationStep1().toJson()),
                 QStringLiteral(R"({"isSavedForLater":false,"description":null,"serviceDocumentName":null,)"
                                R"("serviceDocumentID":null,"language":null,"logBookID":null,"designQualificationID":null})"));
        const Json step2 = DesignQualificationStep2().toJson();
        // Unset members are still written, so the count is fixed: 5 in step2Head, unit, 16 in
        // step2Values, 2 classes, 3 winshield members, 9 lists and language make 37. A new member
        // of step 2 has to raise this number.
        QCOMPARE(step2.size(), size_t(37));
        QCOMPARE(samples::dumped(step2["isSavedForLater"]), QStringLiteral("false"));
        // step2 is const, so operator[] cannot insert a null for a missing key and make these
        // checks pass by itself. The local name also hides the step2() function.
        QVERIFY(step2["accessories"].is_null() && step2["unit"].is_null());
        for (const Json &j : {DesignQualificationStep3().toJson(), DesignQualificationStep4().toJson(),
                              DesignQualificationStep5().toJson()})
            QCOMPARE(samples::dumped(j["isSavedForLater"]), QStringLiteral("false"));
        QCOMPARE(samples::dumped(DQDetails().toJson()),
                 QStringLiteral(R"({"logBookID":null,"language":null,"designQualificationId":null,)"
                                R"("designQualificationStatus":null,"createdDate":null,"createdBy":null,)"
                                R"("modifiedDate":null,"modifiedBy":null})"));
    }

    void gridRows()
    {
        const auto step = DesignQualificationStep2::fromJson(Json::parse(step2Stored));
        const Interface &usb = step.interfaces->at(1);
        // get() takes the JSON key, "interface", not the C++ member name interfaceName.
        QCOMPARE(usb.get(QStringLiteral("interface")).get<std::string>(), std::string("USB"));
        QVERIFY(!usb.isSelected && !*usb.isDefault && usb.deletable());
        // An interface row does not write isSelected, so asking for it throws even though the
        // member exists. An accessory row does write it, and there the same lookup succeeds.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, usb.get(QStringLiteral("isSelected")));
        const AccessoriesStep &printer = step.accessories->front();
        QVERIFY(printer.get(QStringLiteral("isSelected")).get<bool>());
        // Predefined rows cannot be deleted. Printer has isDefault true, in contrast to the USB
        // row above.
        QVERIFY(!printer.deletable());

        const auto documents = DesignQualificationStep3::fromJson(Json::parse(step3));
        const ServiceDocument &wiring = documents.dqOtherDocuments->front();
        QCOMPARE(*wiring.document, QStringLiteral("Wiring diagram"));
        QCOMPARE(wiring.get(QStringLiteral("dqotherDocuments")).get<std::string>(), std::string("Wiring diagram"));
        // Key lookup is case-sensitive: the spelling with a capital O names the list in step 3,
        // not the text in its rows.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, wiring.get(QStringLiteral("dqOtherDocuments")));

        // The add dialogs start from a blank row.
        const ServicePerformance added;
        // Both flags are set to false, not left empty, so they can be dereferenced at once; the
        // text has no value yet.
        QVERIFY(!*added.isDefault && !*added.isSelected && !added.dqotherServices);
    }
};

// The class has Q_OBJECT and lives in a source file, so the .moc include below has to follow it;
// without that include its meta-object code is missing at link time.
TULVO_TEST_GUILESS_MAIN(TestDQRecords)
#include "tst_DQRecords.moc"

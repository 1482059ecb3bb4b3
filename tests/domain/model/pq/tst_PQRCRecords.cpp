/*
 * Checks how the PQ and RC records are read from JSON and written back. The sample texts at the
 * top are built from the inside out: a step text goes into its stored record, and the record goes
 * into a server answer. The data functions register these texts for a record type, and the test
 * functions paired with them leave the comparison to the shared sample helpers. The last two tests
 * start from records made in code instead, to pin how nested records are taken over and how unset
 * fields are written.
 */
#include "domain/model/RecordSamples.h"
#include "domain/model/pq/PQView.h"
#include "domain/model/rc/RCView.h"
#include "support/TestMain.h"

#include <QtTest>

namespace {

// Used twice: as the step inside pq and as the expected output of the step-1 request map row. It
// must stay above pq, because namespace-scope strings in one source file are initialised from top
// to bottom and pq copies this one.
const std::string pqStep1 =
    R"({"isSavedForLater":false,"logBookID":7,"performanceQualificationID":61,"pqStep1WeighingBalance":"Yes",)"
    R"("pqStep1BalanceConditions":"Yes","descriptionOfBalance":"Model tested by the maker",)"
    R"("descriptionOfCondition":"Level and warmed up","pqStep1Remarks":"NA","language":"en"})";
const std::string pq = R"({"isSavedForLater":false,"reviewer":)" + samples::reviewer + R"(,"executor":)"
    + samples::executor + R"(,"logBookID":7,"performanceQualificationID":61,"language":"en",)"
    + R"("performanceQualificationStatus":3,)" + samples::audit + R"(,"performanceQualificationStep1":)" + pqStep1
    + R"(,"editedFields":)" + samples::editedFields + "}";

const std::string instructions =
    R"([{"instructionsTitle":"Daily check","instructionsDescription":"Check the level","isDefault":false}])";
const std::string testWeights =
    R"([{"weightRating":"200 g","weightClass":"E2","errorLimit":"0.3 mg","dAkksIssuedOn":"2023-11-02T11:59:00",)"
    R"("errorBalance":"0.5 mg","testSubstanceNumber":"W-1043"}])";

// Step 1 of the RC around its two lists, each given with its key (or nothing).
std::string routineCheck(const std::string &instructionsKey, const std::string &testWeightsKey)
{
    // Both list arguments bring their own trailing comma, so an empty argument still leaves valid
    // JSON: with two empty texts, "routineTests":"Yes", runs straight on to "testInterval".
    return R"({"isSavedForLater":false,"logBookID":7,"routineCheckID":63,"testSequence":"Yes","routineTests":"Yes",)"
        + instructionsKey + R"("testInterval":"Weekly","userDefinedTestDocumentName":"",)"
        + R"("userDefinedTestDocumentID":0,"routineCheckRemarks":"","routineIntervalDays":"7",)" + testWeightsKey
        + R"("language":"en"})";
}
const std::string rcStep1 =
    routineCheck(R"("instructions":)" + instructions + ",", R"("testWeights":)" + testWeights + ",");
const std::string rc = R"({"isSavedForLater":false,"reviewer":)" + samples::reviewer + R"(,"executor":)"
    + samples::executor + R"(,"logBookID":7,"routineCheckID":63,"language":"en","routineCheckStatus":1,)" + samples::audit
    + R"(,"routineCheckStep1":)" + rcStep1 + R"(,"editedFields":)" + samples::editedFields
    + R"(,"isReviewerCall":true})";

} // namespace

class TestPQRCRecords : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before roundTrip() and then runs roundTrip() once per row, so a failure
    // names its row. A canonical row gives one text for input and output; a conversion row gives
    // the input and the differing output.
    void roundTrip_data()
    {
        samples::addRoundTripColumns();
        samples::addCanonical<PQDetails>("stored PQ", pq);
        samples::addCanonical<PQView>("PQ answer", samples::answer(pq));
        // A null data member is dropped on writing, while the null error next to it stays.
        samples::addConversion<PQView>("PQ answer without data", R"({"version":"1.0","responseCode":20000,"error":null,"data":null})",
                              R"({"version":"1.0","responseCode":20000,"error":null})");
        // Decoding does not fall back to the default of a new record here: PQDetails() writes
        // false for the saved mark, but an absent key gives null. The absent step record leaves no
        // key at all.
        samples::addConversion<PQDetails>(
            "PQ without saved mark", R"({"logBookID":7})",
            R"({"isSavedForLater":null,"logBookID":7,"performanceQualificationID":null,"language":null,)"
            R"("performanceQualificationStatus":null,)" + samples::emptyAudit + "}");
        // Cutting off the closing brace lets one more key be appended to the step. The record does
        // not keep userId, so the result is plain pqStep1 again.
        samples::addConversion<PerformanceQualificationStep1>(
            "PQ step-1 request map", pqStep1.substr(0, pqStep1.size() - 1) + R"(,"userId":42})", pqStep1);

        samples::addCanonical<RCDetails>("stored RC", rc);
        samples::addCanonical<RCView>("RC answer", samples::answer(rc));
        samples::addCanonical<RCView>("RC answer without data", samples::answer());
        // The saved mark reads as false when absent; the reviewer call stays empty.
        samples::addConversion<RCDetails>(
            "RC without flags", R"({"logBookID":7,"editedFields":null})",
            R"({"isSavedForLater":false,"logBookID":7,"routineCheckID":null,"language":null,)"
            R"("routineCheckStatus":null,)" + samples::emptyAudit + R"(,"isReviewerCall":null})");
        // Two things change on the way through: the null saved mark becomes false and userId is
        // dropped. Both lists come back as they were sent.
        samples::addConversion<RoutineCheck>(
            "RC step-1 request map",
            R"({"userId":42,"isSavedForLater":null,"logBookID":7,"routineCheckID":63,"testSequence":"Yes",)"
            R"("routineTests":"Yes","instructions":)" + instructions + R"(,"testInterval":"Weekly",)"
            R"("userDefinedTestDocumentName":"","userDefinedTestDocumentID":0,"routineCheckRemarks":"",)"
            R"("routineIntervalDays":"7","testWeights":)" + testWeights + R"(,"language":"en"})",
            rcStep1);
        // Lists missing from the input are written as empty lists. A RoutineCheck made in code
        // behaves differently: newRecordsStartUnsaved() expects no list keys for it.
        samples::addConversion<RoutineCheck>("RC step 1 without lists", routineCheck("", ""),
                                    routineCheck(R"("instructions":[],)", R"("testWeights":[],)"));
    }
    void roundTrip() { samples::checkRoundTrip(); }

    // Text and numbers are not converted into each other: "3" is refused for a status that the
    // samples hold as 3, and 7 for interval days that they hold as "7". Empty text does not pass
    // for an empty list either.
    void typeErrors_data()
    {
        samples::addTypeErrorColumns();
        samples::addTypeError<PQDetails>("text for the status", R"({"performanceQualificationStatus":"3"})");
        samples::addTypeError<PQDetails>("number in editedFields", R"({"editedFields":[1]})");
        samples::addTypeError<PerformanceQualificationStep1>("number for remarks", R"({"pqStep1Remarks":1})");
        samples::addTypeError<RCDetails>("text for the reviewer call", R"({"isReviewerCall":"true"})");
        samples::addTypeError<RoutineCheck>("empty text for instructions", R"({"instructions":""})");
        samples::addTypeError<RoutineCheck>("text among test weights", R"({"testWeights":["E2"]})");
        samples::addTypeError<RoutineCheck>("number for the interval days", R"({"routineIntervalDays":7})");
    }
    void typeErrors() { samples::checkTypeError(); }

    // The RC screen puts its grid rows into the request map as records.
    void requestMapWithRecords()
    {
        // The two records set different fields, so rows that were swapped or merged would show up
        // in the dumped texts below.
        TestWeights first;
        first.weightRating = QStringLiteral("200 g");
        TestWeights second;
        second.weightClass = QStringLiteral("F1");
        Json map = Json::object();
        // The assignment turns the records into JSON, so fromJson() finds an array under the key
        // just as it would after parsing text.
        map["testWeights"] = std::vector<TestWeights>{first, second};
        const auto step = RoutineCheck::fromJson(map);
        QCOMPARE(step.testWeights->size(), size_t(2));
        QCOMPARE(samples::dumped(step.testWeights->at(0).toJson()), samples::dumped(first.toJson()));
        QCOMPARE(samples::dumped(step.testWeights->at(1).toJson()), samples::dumped(second.toJson()));
    }

    void newRecordsStartUnsaved()
    {
        QCOMPARE(samples::dumped(PQDetails().toJson()["isSavedForLater"]), QStringLiteral("false"));
        QCOMPARE(samples::dumped(PerformanceQualificationStep1().toJson()["isSavedForLater"]), QStringLiteral("false"));
        const Json rcJson = RCDetails().toJson();
        QCOMPARE(samples::dumped(rcJson["isSavedForLater"]), QStringLiteral("false"));
        QCOMPARE(samples::dumped(rcJson["isReviewerCall"]), QStringLiteral("false"));
        // The keys instructions and testWeights are missing on purpose: lists that were never set
        // are left out, whereas unset plain fields are written as null.
        QCOMPARE(samples::dumped(RoutineCheck().toJson()),
                 QStringLiteral(R"({"isSavedForLater":false,"logBookID":null,"routineCheckID":null,"testSequence":null,)"
                                R"("routineTests":null,"testInterval":null,"userDefinedTestDocumentName":null,)"
                                R"("userDefinedTestDocumentID":null,"routineCheckRemarks":null,)"
                                R"("routineIntervalDays":null,"language":null})"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included here, after the class.
TULVO_TEST_GUILESS_MAIN(TestPQRCRecords)
#include "tst_PQRCRecords.moc"

/*
 * Checks how the operation qualification, its ten steps and their row records read and write JSON.
 * One large text, built by fullOQ() from three shared fragments, serves both as the round-trip
 * input and as the source of records for the request-map test. Smaller rows pin down what happens
 * to missing, null, unknown and wrongly typed values, and how a newly made record differs from a
 * decoded one. QtTest calls each _data slot before its partner and repeats the partner for each
 * row; the slots share no state, so each builds what it needs.
 */
#include "domain/model/oq/OQView.h"

#include "support/RecordRoundTrip.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace recordtest;

namespace {

// Fills %1 in fullOQ(), where it stands for the top-level reviewer, the trainer, both trainees,
// the step 9 reviewer and the step 10 identification. A change to a key or its order here
// therefore alters all six places, and each of those records must still write the same shape.
const char *reviewerJson = R"({"reviewerFirstName":"Jana","reviewerLastName":"Korsak",
    "reviewerFullName":"Jana Korsak","reviewerCompanyName":"Korsak Labs","reviewerDesignation":"QA lead",
    "reviewerIsAgreementSigned":true,"reviewerSignature":"iVBORw0KGgo=","language":"en",
    "reviewedDate":"2024-05-02T11:59:00","showReviewedDate":"2024-05-02T11:59:00","isDefault":false})";

// Fills %2, once at the top level of the OQ and once inside step 9.
const char *executorJson = R"({"executorFirstName":"Ole","executorLastName":"Brandt",
    "executorSignature":"iVBORw0KGgo=","executedBy":"17","executedDate":"2024-05-02T10:00:00"})";

const char *metrologicalTestJson = R"({"testID":4,"testTitle":"Repeatability","performedState":"Performed",
    "documentID":88,"documentName":"cert.pdf","isMeasuringUncertaintyChecked":true,
    "isTraceabilityOfBalanceChecked":false,"isDefault":true})";

// Every key of the OQ and of its ten steps, in the order they are written.
QString fullOQ()
{
    // The fragments are plain ASCII, so Latin-1 decoding keeps them unchanged.
    const QString reviewer = QString::fromLatin1(reviewerJson);
    // Key order is part of the expectation and is not uniform: step 1 starts with
    // operationQualificationID, steps 6 and 10 with logBookID, and most others with
    // isSavedForLater. Step 10 spells its flag issavedforlater and has no
    // operationQualificationID. The deviation rows of steps 7 and 8 also differ in their keys and
    // order. Tidying any of this would break the round trip. The three-argument arg() fills the
    // markers in one pass, so inserted text is not searched for markers again.
    return QStringLiteral(R"({"reviewer":%1,"executor":%2,"logBookID":12,"operationQualificationID":34,
  "language":"de","operationQualificationStatus":3,"createdDate":"2024-05-01T09:00:00","createdBy":"17",
  "modifiedDate":"2024-05-02T10:00:00","modifiedBy":"18",
  "operationQualificationStep1":{"operationQualificationID":34,"isSavedForLater":false,"logBookID":12,
    "oqSwitchCondition":"Ja","oqApplianceCondition":"Ja","oqTareFunction":"Nein","oqPrintFunction":"NA",
    "specialFunctions":[{"functionID":5,"newFunction":"Counting","functionDescription":"Piece counting",
      "functionCondition":"Ja","isDefault":true}],
    "oqStep1Remarks":"ok","language":"de"},
  "operationQualificationStep2":{"isSavedForLater":true,"logBookID":12,"operationQualificationID":34,
    "oqStep2BalanceAdjustedBy":"Internally","oqStep2PrintMessage":"Yes","oqStep2AdjustmentSuccessfull":"Yes",
    "oqStep2Remarks":"r2","language":"de"},
  "operationQualificationStep3":{"isSavedForLater":false,"logBookID":12,"operationQualificationID":34,
    "metrologicalTests":[%3],"oqStep3Readability":"0.1 mg","oqStep3ReadabilityMeets":"Yes",
    "oqStep3WeighingRange":"220 g","oqStep3WeighingRangeMeets":"Yes","oqStep3USPLogNumber":"USP-1",
    "oqStep3MinimumInitialWeight":"82 mg","oqStep3USPMinimumInitialWeight":"41 mg",
    "oqStep3USPReadoutError":"0.05","oqStep3DakksLogNumber":"D-7","oqStep3DakksRequirements":"req",
    "oqStep3DakksSpecifications":"spec","oqStep3ReProducibilityLogNumber":"R-3",
    "oqStep3SdReproducibilityFrom":"0.01","oqStep3SdReproducibilityTo":"0.03","oqStep3SdCalibration":"0.02",
    "oqStep3MetrologicalRemarks":"r3","language":"de"},
  "operationQualificationStep4":{"isSavedForLater":false,"logBookID":12,"operationQualificationID":34,
    "testDocuments":[{"testDocumentId":9,"testDocuments":"Linearity protocol","availability":"Yes",
      "protocolNumber":"P-9","isDefault":true}],
    "otherTestDocuments":[{"oqStep4OtherDocumentsName":"Extra","oqStep4OtherDocumentsAvailability":"No",
      "oqStep4OtherDocumentsProtocolNumber":"P-10","isDefault":false}],
    "oqStep4TestDocumentsRemarks":"r4","language":"de"},
  "operationQualificationStep5":{"isSavedForLater":false,"logBookID":12,"operationQualificationID":34,
    "errorMessages":[{"errorMessageID":2,"errorDescription":"Overload","correctErrorMessage":"OL",
      "functionality":"Yes","isDefault":false}],
    "otherErrorMessages":[{"oqStep5OtherErrorDescription":"Underload","oqStep5OtherCorrectErrorMessage":"UL",
      "oqStep5OtherFunctionality":"Yes","isDefault":false}],
    "oqStep5ErrorMessagesRemarks":"r5","language":"de"},
  "operationQualificationStep6":{"logBookID":12,"isSavedForLater":false,"language":"de",
    "operationQualificationID":34,"trainers":[%1],"trainees":[%1,%1],"oqStep6UserRemarks":"r6",
    "isTrainer":true},
  "operationQualificationStep7":{"isSavedForLater":false,"logBookID":12,"operationQualificationID":34,
    "deviations":[{"deviationNo":"OQ_DA_1_2024","description":"Door sticks","deviationSignature":"iVBORw0KGgo=",
      "deviationPageNo":"4","deviationID":61,"isDefault":false}],
    "oqStep7DeviationRemarks":"r7","language":"de"},
  "operationQualificationStep8":{"isSavedForLater":false,"logBookID":12,"operationQualificationID":34,
    "deviations":[{"deviationID":61,"deviationNo":"OQ_DA_1_2024","description":"Door sticks",
      "deviationType":"Minor","impactOfDeviation":"none","assessmentOfDeviation":"acceptable",
      "descriptionOfMeasureOfElimination":"oiled","remarks":"fine","checkedByName":"Ole Brandt",
      "isDeviationEliminated":"Yes","isCustomerConfirmed":true,"resolvedBy":"Ole"}],
    "remarks":"r8","language":"de"},
  "operationQualificationStep9":{"isSavedForLater":false,"logBookID":12,"operationQualificationID":34,
    "oqStep9AssessmentOfOQ":"passed","oqStep9QualificationSuccessfull":"Yes",
    "oqStep9DetailsOfReservation":"","qualificationCreatedDate":"2024-05-02T11:00:00",
    "reviewer":%1,"executor":%2,"language":"de"},
  "operationQualificationStep10":{"logBookID":12,"issavedforlater":false,"language":"de",
    "identifications":[%1]},
  "editedFields":[{"fieldName":"oqStep2Remarks","fieldID":0,"stepNo":2}]})")
        .arg(reviewer, QString::fromLatin1(executorJson), QString::fromLatin1(metrologicalTestJson));
}

} // namespace

// QtTest finds the tests through the private slots and pairs each one with the slot of the same
// name plus _data. Renaming one without the other would leave the test without its rows.
class TestOQRecords : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        // Declares the columns that the rows below fill with a function, an input and an
        // expectation; QtTest needs them before the first row.
        addRoundTripColumns();

        // Built once and used for both the bare record and the envelope, so a failure in the
        // second row alone points to OQView rather than to the OQ itself.
        const QString oq = fullOQ();
        QTest::newRow("whole OQ") << &reencode<OQDetails> << oq << QString();
        QTest::newRow("envelope") << &reencode<OQView>
                                  << QStringLiteral(R"({"version":"1.0","responseCode":20000,"error":{},"data":%1})")
                                         .arg(oq)
                                  << QString();
        // userID and teamMembers disappear without an error. Missing plain keys come back as null,
        // but the reviewer, the executor, the steps and editedFields are left out when they are
        // absent.
        QTest::newRow("unknown keys dropped")
            << &reencode<OQDetails> << QStringLiteral(R"({"logBookID":1,"userID":5,"teamMembers":[]})")
            << QStringLiteral(R"({"logBookID":1,"operationQualificationID":null,"language":null,)"
                              R"("operationQualificationStatus":null,"createdDate":null,"createdBy":null,)"
                              R"("modifiedDate":null,"modifiedBy":null})");
        // Null is handled differently by key: a null error is written back as null, while a null
        // data removes the key from the output.
        QTest::newRow("envelope without data")
            << &reencode<OQView> << QStringLiteral(R"({"version":"1.0","responseCode":20000,"error":null,"data":null})")
            << QStringLiteral(R"({"version":"1.0","responseCode":20000,"error":null})");

        // Saved-for-later: only step 1 and step 6's isTrainer fall back to false.
        QTest::newRow("step 1 flag defaults to false")
            << &reencode<OperationQualificationStep1> << QStringLiteral(R"({"logBookID":3})")
            << QStringLiteral(R"({"operationQualificationID":null,"isSavedForLater":false,"logBookID":3,)"
                              R"("oqSwitchCondition":null,"oqApplianceCondition":null,"oqTareFunction":null,)"
                              R"("oqPrintFunction":null,"oqStep1Remarks":null,"language":null})");
        // Same flag, different rule from step 1 above: an explicit null stays null here, so a
        // reader can still tell "not given" from false.
        QTest::newRow("step 2 flag stays empty")
            << &reencode<OperationQualificationStep2> << QStringLiteral(R"({"isSavedForLater":null})")
            << QStringLiteral(R"({"isSavedForLater":null,"logBookID":null,"operationQualificationID":null,)"
                              R"("oqStep2BalanceAdjustedBy":null,"oqStep2PrintMessage":null,)"
                              R"("oqStep2AdjustmentSuccessfull":null,"oqStep2Remarks":null,"language":null})");
        // Three rules meet here. The null trainers list loses its key, the empty trainees list is
        // kept as [], and isTrainer becomes false although isSavedForLater in the same record
        // stays null.
        QTest::newRow("step 6 isTrainer defaults, lists stay absent")
            << &reencode<OperationQualificationStep6> << QStringLiteral(R"({"trainers":null,"trainees":[]})")
            << QStringLiteral(R"({"logBookID":null,"isSavedForLater":null,"language":null,)"
                              R"("operationQualificationID":null,"trainees":[],"oqStep6UserRemarks":null,"isTrainer":false})");

        // Row identifiers read and write 0 when missing.
        QTest::newRow("special function without id")
            << &reencode<SpecialFunctions> << QStringLiteral(R"({"newFunction":"x"})")
            << QStringLiteral(R"({"functionID":0,"newFunction":"x","functionDescription":null,)"
                              R"("functionCondition":null,"isDefault":null})");
        // An explicit null identifier also becomes 0, so null and missing are treated alike.
        // isDefault has no such fallback and is written as null.
        QTest::newRow("test document without id")
            << &reencode<TestDocuments> << QStringLiteral(R"({"testDocumentId":null})")
            << QStringLiteral(R"({"testDocumentId":0,"testDocuments":null,"availability":null,)"
                              R"("protocolNumber":null,"isDefault":null})");
        // With no keys at all the row still decodes: the identifier becomes 0 and everything else
        // null.
        QTest::newRow("error message without id")
            << &reencode<ErrorMessages> << QStringLiteral(R"({})")
            << QStringLiteral(R"({"errorMessageID":0,"errorDescription":null,"correctErrorMessage":null,)"
                              R"("functionality":null,"isDefault":null})");

        // Other documents and messages are never predefined, whatever the text says.
        QTest::newRow("other test document isDefault")
            << &reencode<OtherTestDocuments> << QStringLiteral(R"({"oqStep4OtherDocumentsName":"a","isDefault":true})")
            << QStringLiteral(R"({"oqStep4OtherDocumentsName":"a","oqStep4OtherDocumentsAvailability":null,)"
                              R"("oqStep4OtherDocumentsProtocolNumber":null,"isDefault":false})");
        // The true in the input must come back as false. A round trip of this record is therefore
        // deliberately not faithful for isDefault.
        QTest::newRow("other error message isDefault")
            << &reencode<OtherErrorMessages> << QStringLiteral(R"({"isDefault":true})")
            << QStringLiteral(R"({"oqStep5OtherErrorDescription":null,"oqStep5OtherCorrectErrorMessage":null,)"
                              R"("oqStep5OtherFunctionality":null,"isDefault":false})");

        // The step-10 request carries keys the record does not keep.
        QTest::newRow("step 10 request")
            << &reencode<OperationQualificationStep10>
            << QStringLiteral(R"({"logBookID":12,"operationqualificationID":34,"userID":17,"isSavedForLater":true,)"
                              R"("issavedforlater":false,"language":"en","teamMembers":[],"identifications":[]})")
            << QStringLiteral(R"({"logBookID":12,"issavedforlater":false,"language":"en","identifications":[]})");

        // Records the program makes start as the screens expect.
        QTest::newRow("new step 1") << &fresh<OperationQualificationStep1> << QString()
                                    << QStringLiteral(R"({"operationQualificationID":null,"isSavedForLater":false,)"
                                                      R"("logBookID":null,"oqSwitchCondition":null,"oqApplianceCondition":null,)"
                                                      R"("oqTareFunction":null,"oqPrintFunction":null,"oqStep1Remarks":null,"language":null})");
        // Neither document list has been set, so both keys are missing from the output, while the
        // unset plain values appear as null.
        QTest::newRow("new step 4") << &fresh<OperationQualificationStep4> << QString()
                                    << QStringLiteral(R"({"isSavedForLater":false,"logBookID":null,)"
                                                      R"("operationQualificationID":null,"oqStep4TestDocumentsRemarks":null,"language":null})");
        // A new step 6 has false for isSavedForLater, whereas the decoded step 6 above has null.
        // The false start value belongs to making a record and must not leak into decoding.
        QTest::newRow("new step 6") << &fresh<OperationQualificationStep6> << QString()
                                    << QStringLiteral(R"({"logBookID":null,"isSavedForLater":false,"language":null,)"
                                                      R"("operationQualificationID":null,"oqStep6UserRemarks":null,"isTrainer":false})");
        // isDefault starts as false here, but the decoded special function without that key
        // reported null. The identifier is 0 in both cases.
        QTest::newRow("new special function") << &fresh<SpecialFunctions> << QString()
                                              << QStringLiteral(R"({"functionID":0,"newFunction":null,)"
                                                                R"("functionDescription":null,"functionCondition":null,"isDefault":false})");
        QTest::newRow("new test document") << &fresh<TestDocuments> << QString()
                                           << QStringLiteral(R"({"testDocumentId":0,"testDocuments":null,)"
                                                             R"("availability":null,"protocolNumber":null,"isDefault":false})");
        // As with the other two row types, a new message starts with identifier 0 and isDefault
        // false, and its texts are null.
        QTest::newRow("new error message") << &fresh<ErrorMessages> << QString()
                                           << QStringLiteral(R"({"errorMessageID":0,"errorDescription":null,)"
                                                             R"("correctErrorMessage":null,"functionality":null,"isDefault":false})");
    }
    void roundTrip() { checkRoundTrip(); }

    void typeErrors_data()
    {
        // These rows have no expectation column, because the input alone has to make decoding
        // fail.
        addTypeErrorColumns();
        // Numeric text is not converted: "12" is an error even though 12 would be a valid
        // logBookID.
        QTest::newRow("text for an identifier") << &reencode<OQDetails> << QStringLiteral(R"({"logBookID":"12"})");
        QTest::newRow("list for a step") << &reencode<OQDetails> << QStringLiteral(R"({"operationQualificationStep3":[]})");
        // The list itself has the right type, so the error has to come from decoding its single
        // element, the number 1.
        QTest::newRow("row that is no object")
            << &reencode<OperationQualificationStep1> << QStringLiteral(R"({"specialFunctions":[1]})");
        QTest::newRow("object for a list")
            << &reencode<OperationQualificationStep7> << QStringLiteral(R"({"deviations":{}})");
        // Step 10 takes a real flag only. The MQ list row accepts a stored 0 or 1 for its flag, so
        // that leniency must not be carried over to this record.
        QTest::newRow("number for a flag")
            << &reencode<OperationQualificationStep10> << QStringLiteral(R"({"issavedforlater":0})");
    }
    void typeErrors() { checkTypeError(); }

    // A screen's request map holds its rows as records; they must decode like
    // the same rows read from stored text.
    void requestMapWithRecords()
    {
        // The parsed text is kept beside the decoded records, because it supplies the expected
        // values for both comparisons below.
        const Json stored = json::parse(fullOQ());
        const auto steps = OQDetails::fromJson(stored);

        Json request = Json::object();
        request["logBookID"] = 12;
        // Puts the decoded rows themselves into the map instead of their original text, so they
        // are converted to JSON on assignment. The dereferences rely on fullOQ() filling step 1
        // and its list.
        request["specialFunctions"] = *steps.operationQualificationStep1->specialFunctions;
        // Compares with the stored text, not with the request, so a value lost while the records
        // went into the map is noticed. The row with functionID 5 and "Counting" must arrive with
        // all five keys in their original order.
        QCOMPARE(json::dump(OperationQualificationStep1::fromJson(request).toJson()["specialFunctions"]),
                 json::dump(stored["operationQualificationStep1"]["specialFunctions"]));

        // Starts again from an empty object so that the step 1 keys do not end up in the step 10
        // request. The identification rows then take the same path through another record type.
        request = Json::object();
        request["identifications"] = *steps.operationQualificationStep10->identifications;
        QCOMPARE(json::dump(OperationQualificationStep10::fromJson(request).toJson()["identifications"]),
                 json::dump(stored["operationQualificationStep10"]["identifications"]));
    }

    void gridRows()
    {
        // Only newFunction is given, which lets the next checks tell a defaulted key from an empty
        // one.
        const auto row = SpecialFunctions::fromJson(json::parse(QStringLiteral(R"({"newFunction":"Counting"})")));
        // Lookup by key gives the same fallback as writing: the missing identifier reads as 0,
        // while the missing description on the next line reads as null.
        QCOMPARE(json::dump(row.get(QStringLiteral("functionID"))), QStringLiteral("0"));
        QVERIFY(row.get(QStringLiteral("functionDescription")).is_null());
        // A known key without a value gives null, but an unknown key raises ArgumentError, so the
        // two cases cannot be confused. The next line expects the same from a newly made test
        // document.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, row.get(QStringLiteral("isSelected")));
        QVERIFY_THROWS_EXCEPTION(ArgumentError, TestDocuments().get(QStringLiteral("isSelected")));
        // A newly made message row must report itself as deletable.
        QVERIFY(ErrorMessages().deletable());
    }
};

// The class lives in this source file, so the moc output included below supplies its meta-object
// code, and it must come after the class definition it refers to.
TULVO_TEST_GUILESS_MAIN(TestOQRecords)
#include "tst_OQRecords.moc"

/*
 * Checks the RQ record, its two steps with the fault protocol, the server envelope around it and
 * the list of RQs. Each table row carries a reencode function for its record type, the input text
 * and, where decoding should succeed, the expected output, so a single test function serves many
 * types. The sample texts nest: the protocol goes into the RQ, and the RQ into the envelope. Two
 * further tests build a request map from a decoded protocol and use a list row the way a grid
 * does.
 */
#include "domain/model/rq/RQList.h"
#include "domain/model/rq/RQView.h"

#include "support/RecordRoundTrip.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace recordtest;

namespace {

// The protocol stands in a function of its own because it is used both inside fullRQ() and alone
// in requestMapWithProtocol(). The raw text contains line breaks and indentation, so it has to go
// through compact() before it is compared with written JSON.
QString faultDetection()
{
    return QStringLiteral(R"({"faultDetectionID":7,"failureDetectionDate":"2024-06-03T11:59:00",
      "equipmentDecommisioned":"No","failureDetectedBy":"Jana Korsak","failureDetectedBySignature":"iVBORw0KGgo=",
      "failureRemarks":"display flickers","repairDate":"2024-06-04T11:59:00","performedBy":"Ole Brandt",
      "signature":"iVBORw0KGgo=","equipmentRepaired":"Yes","metrologicalTestPerformed":"Yes",
      "certificateIssued":"Yes","testPerformedSuccessfully":"Yes","nextMaintenance":"2025-06-04T11:59:00",
      "metrologicalTests":[{"testID":4,"testTitle":"Repeatability","performedState":"Performed","documentID":88,
        "documentName":"cert.pdf","isMeasuringUncertaintyChecked":true,"isTraceabilityOfBalanceChecked":false,
        "isDefault":true}],
      "readabilityNumber":"0.1 mg","readabilitySpecifications":"Yes","weighingRangeNumber":"220 g",
      "weighingRangeSpecifications":"Yes","uspLogNumber":"USP-1","minimumInitialWeight":"82 mg",
      "uspMinimumInitialWeight":"41 mg","uspReadOutError":"0.05","dakksLogNumber":"D-7",
      "dakksRequirements":"req","dakksSpecifications":"spec","reProducibilityLogNumber":"R-3",
      "sdReproducibilityFrom":"0.01","sdReproducibilityTo":"0.03","sdCalibration":"0.02",
      "metrologicalRemarks":"fine"})");
}

// Every key of an RQ as the server answers it: the step status as "stepStatus".
QString fullRQ()
{
    // The placeholder %1 takes the protocol text. Dates in this record are plain text and come
    // back unchanged, unlike the creation date of a list row, and createdBy and modifiedBy are
    // text although they hold digits.
    return QStringLiteral(R"({"isSavedForLater":false,"logBookID":12,"repairQualificationID":3,
  "repairQualificationNumber":"LB-12_RQ3","language":"fr","stepNo":2,"repairQualificationStatus":3,
  "createdDate":"2024-06-03T09:00:00","createdBy":"17","modifiedDate":"2024-06-05T10:00:00","modifiedBy":"18",
  "stepStatus":3,
  "repairQualificationStep1":{"logBookID":12,"rqReferenceID":3,"repairQualificationID":3,
    "faultDetection":%1,"language":"fr"},
  "repairQualificationStep2":{"isSavedForLater":false,"logBookID":12,"repairQualificationID":3,
    "dateOfFinalDecommissioning":"1753-01-01T00:00:00","equipmentScrappedProperly":"NA",
    "responsiblePersonName":"Ole Brandt","responsiblePersonSignature":"iVBORw0KGgo=","remarks":"kept",
    "language":"fr"},
  "editedFields":[{"fieldName":"failureRemarks","fieldID":0,"stepNo":1}]})")
        .arg(faultDetection());
}

// Derives the expected output from the input: the record reads its step status from "stepStatus"
// but writes it as "status". The text is taken by value because replace() changes the string in
// place. compact() then removes the layout of the raw string.
QString withStatusKey(QString text) { return compact(text.replace(QLatin1String("\"stepStatus\""), QLatin1String("\"status\""))); }

// The saved mark is the number 1 here and has to come back as true; the local row further down
// sends 0 and expects false.
const char *rqListRow = R"({"status":true,"logBookID":12,"logbookNumber":"LB-12","isSavedForLater":1,
    "repairQualificationID":3,"repairQualificationNumber":"LB-12_RQ3","executorFirstName":"Ole",
    "executorLastName":"Brandt","executorFullName":"Ole Brandt","createdDate":"2024-06-03T09:00:00",
    "stepNo":2,"stepStatus":1,"language":"fr"})";

} // namespace

class TestRQRecords : public QObject {
    Q_OBJECT
private slots:
    // The first column holds a function pointer, which lets rows for different record types share
    // one table. The functions match in signature, and the template argument picks the record to
    // decode.
    void roundTrip_data()
    {
        addRoundTripColumns();

        const QString rq = fullRQ();
        // The input keeps its line breaks while the expected text is compact, so the row also
        // shows that layout in the input does not matter.
        QTest::newRow("whole RQ") << &reencode<RQDetails> << rq << withStatusKey(rq);
        // The envelope adds nothing to the record inside it: the same RQ text is used, and the
        // renamed status key is again the difference in content. The empty error object is kept as
        // {}.
        QTest::newRow("envelope") << &reencode<RQView>
                                  << QStringLiteral(R"({"version":"1.0","responseCode":20000,"error":{},"data":%1})").arg(rq)
                                  << withStatusKey(QStringLiteral(R"({"version":"1.0","responseCode":20000,"error":{},"data":%1})").arg(rq));
        // A null data member is not written back, while the other three keys stay.
        QTest::newRow("envelope without data")
            << &reencode<RQView> << QStringLiteral(R"({"version":"1.0","responseCode":20000,"error":{},"data":null})")
            << QStringLiteral(R"({"version":"1.0","responseCode":20000,"error":{}})");
        // What toJson wrote does not read back as a step status.
        QTest::newRow("status is not read")
            << &reencode<RQDetails> << QStringLiteral(R"({"status":3})")
            << QStringLiteral(R"({"isSavedForLater":null,"logBookID":null,"repairQualificationID":null,)"
                              R"("repairQualificationNumber":null,"language":null,"stepNo":null,)"
                              R"("repairQualificationStatus":null,"createdDate":null,"createdBy":null,)"
                              R"("modifiedDate":null,"modifiedBy":null,"status":null})");
        // The input lists its keys in another order than the output, so the written order comes
        // from the record and not from the text read. The identifiers 3 and 4 differ so that a
        // mix-up between them would show. userID is not kept, and the absent protocol leaves no
        // key.
        QTest::newRow("step 1 writes the reference before the identifier")
            << &reencode<RepairQualificationStep1>
            << QStringLiteral(R"({"language":"fr","repairQualificationID":3,"rqReferenceID":4,"logBookID":12,"userID":17})")
            << QStringLiteral(R"({"logBookID":12,"rqReferenceID":4,"repairQualificationID":3,"language":"fr"})");
        // An empty test list is written as [], not as null and not left out. The other absent
        // fields of the protocol appear as null.
        QTest::newRow("protocol with empty test list")
            << &reencode<FaultDetection> << QStringLiteral(R"({"faultDetectionID":7,"metrologicalTests":[]})")
            << QStringLiteral(R"({"faultDetectionID":7,"failureDetectionDate":null,"equipmentDecommisioned":null,)"
                              R"("failureDetectedBy":null,"failureDetectedBySignature":null,"failureRemarks":null,)"
                              R"("repairDate":null,"performedBy":null,"signature":null,"equipmentRepaired":null,)"
                              R"("metrologicalTestPerformed":null,"certificateIssued":null,)"
                              R"("testPerformedSuccessfully":null,"nextMaintenance":null,"metrologicalTests":[],)"
                              R"("readabilityNumber":null,"readabilitySpecifications":null,"weighingRangeNumber":null,)"
                              R"("weighingRangeSpecifications":null,"uspLogNumber":null,"minimumInitialWeight":null,)"
                              R"("uspMinimumInitialWeight":null,"uspReadOutError":null,"dakksLogNumber":null,)"
                              R"("dakksRequirements":null,"dakksSpecifications":null,"reProducibilityLogNumber":null,)"
                              R"("sdReproducibilityFrom":null,"sdReproducibilityTo":null,"sdCalibration":null,)"
                              R"("metrologicalRemarks":null})");

        // The list: server dates are shown as the local day.
        QTest::newRow("list") << &reencode<RQList>
                              << QStringLiteral(R"({"version":"1.0","responseCode":20000,"error":null,"data":[%1]})")
                                     .arg(QString::fromLatin1(rqListRow))
                              << compact(QStringLiteral(R"({"version":"1.0","responseCode":20000,"error":null,"data":[%1]})")
                                             .arg(QString::fromLatin1(rqListRow))
                                             .replace(QLatin1String("\"isSavedForLater\":1"), QLatin1String("\"isSavedForLater\":true"))
                                             .replace(QLatin1String("2024-06-03T09:00:00"), QLatin1String("03-06-2024")));
        // An empty list and a missing one stay distinct: here data is written as [], in the next
        // row the key disappears. The envelope keys that were not sent are written as null in
        // both.
        QTest::newRow("empty list") << &reencode<RQList> << QStringLiteral(R"({"data":[]})")
                                    << QStringLiteral(R"({"version":null,"responseCode":null,"error":null,"data":[]})");
        QTest::newRow("list without data") << &reencode<RQList> << QStringLiteral(R"({"data":null})")
                                           << QStringLiteral(R"({"version":null,"responseCode":null,"error":null})");
        // A row of the local RQ table lacks the server-only keys; its date stays empty.
        QTest::newRow("local row")
            << &reencode<RQListDetails>
            << QStringLiteral(R"({"repairQualificationID":3,"logBookID":12,"logbookNumber":"LB-12","isSavedForLater":0,)"
                              R"("stepStatus":1,"stepNo":1,"repairQualificationNumber":"LB-12_RQ3",)"
                              R"("executorFullName":"Ole Brandt","language":"fr"})")
            << QStringLiteral(R"({"status":null,"logBookID":12,"logbookNumber":"LB-12","isSavedForLater":false,)"
                              R"("repairQualificationID":3,"repairQualificationNumber":"LB-12_RQ3",)"
                              R"("executorFirstName":null,"executorLastName":null,"executorFullName":"Ole Brandt",)"
                              R"("createdDate":null,"stepNo":1,"stepStatus":1,"language":"fr"})");
    }
    void roundTrip() { checkRoundTrip(); }

    // Qt Test runs typeErrors() once for each of these rows. They hold input without an expected
    // output, because decoding has to fail.
    void typeErrors_data()
    {
        addTypeErrorColumns();
        QTest::newRow("text for step status") << &reencode<RQDetails> << QStringLiteral(R"({"stepStatus":"3"})");
        QTest::newRow("text for a step") << &reencode<RQDetails> << QStringLiteral(R"({"repairQualificationStep2":"x"})");
        QTest::newRow("test that is no object") << &reencode<FaultDetection> << QStringLiteral(R"({"metrologicalTests":[[]]})");
        QTest::newRow("number for a list date") << &reencode<RQListDetails> << QStringLiteral(R"({"createdDate":20240603})");
        // The first row, {}, would decode, since absent keys are allowed. The text "2" for stepNo
        // in the second row makes the whole list fail, so no shortened list is returned.
        QTest::newRow("bad row fails the list") << &reencode<RQList> << QStringLiteral(R"({"data":[{},{"stepNo":"2"}]})");
    }
    void typeErrors() { checkTypeError(); }

    // The step-1 request map carries the protocol the screen filled in.
    void requestMapWithProtocol()
    {
        // Decoding the sample first gives a record object, as opposed to JSON text, to put into
        // the map.
        const auto protocol = FaultDetection::fromJson(json::parse(faultDetection()));
        Json request = Json::object();
        request["logBookID"] = 12;
        // The assignment converts the record to JSON, so the step decodes it again from there. A
        // field lost in either direction would show in the comparison below.
        request["faultDetection"] = protocol;
        request["userID"] = 17;
        // The map has no repairQualificationID and carries a userID that the step does not keep;
        // neither stops the decoding.
        const auto step = RepairQualificationStep1::fromJson(request);
        QCOMPARE(json::dump(step.faultDetection->toJson()), compact(faultDetection()));
    }

    void listRowAsGridRow()
    {
        // The row is not const because a field is changed further down.
        auto row = RQListDetails::fromJson(json::parse(QString::fromLatin1(rqListRow)));
        QCOMPARE(json::dump(row.get(QStringLiteral("createdDate"))), QStringLiteral(R"("03-06-2024")"));
        // get() answers for the data keys of the row and throws for the two grid flags, even
        // though both exist as members.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, row.get(QStringLiteral("isSelected")));
        QVERIFY_THROWS_EXCEPTION(ArgumentError, row.get(QStringLiteral("isDefault")));
        QVERIFY(!row.deletable());  // decoded rows carry no grid flags
        // The new value shows up in get() at once, so the lookup reads the current field and not a
        // copy kept from decoding.
        row.stepNo = 1;
        QCOMPARE(json::dump(row.get(QStringLiteral("stepNo"))), QStringLiteral("1"));

        // A row made for an RQ created offline.
        const RQListDetails created;
        // An empty optional does not compare equal to false, so this shows that both flags are
        // set, in contrast to the decoded row above.
        QVERIFY(created.isDefault == false && created.isSelected == false);
        // A new row starts with false for status. The decoded local row, which has no status key,
        // gives null instead.
        QCOMPARE(json::dump(created.get(QStringLiteral("status"))), QStringLiteral("false"));
        QCOMPARE(json::dump(created.get(QStringLiteral("isSavedForLater"))), QStringLiteral("false"));
    }
};

TULVO_TEST_GUILESS_MAIN(TestRQRecords)
#include "tst_RQRecords.moc"

/*
 * Checks how the installation qualification records are read from JSON and written back, from
 * single grid rows up to a finished qualification in its response envelope. Rows of roundTrip pair
 * a function pointer, either reencode or fresh for one record type, with an input and the expected
 * text, so one slot serves many types. A second table lists inputs that must be refused. The last
 * two slots work on the objects themselves, to show which row flags can be read, which rows can be
 * deleted and what is lost when a row passes through JSON.
 */
#include "domain/model/iq/Deviations.h"
#include "domain/model/iq/IQDetails.h"
#include "domain/model/iq/Instructions.h"

#include "support/RecordRoundTrip.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace recordtest;

namespace {

// Used three times in the finished IQ: at the top level, in step 10 and as a team member in step
// 11. The line breaks are harmless because the whole text is compacted or parsed before it is
// compared.
const std::string reviewer = R"({"reviewerFirstName":"Ruth","reviewerLastName":"Hahn","reviewerFullName":"Ruth Hahn",
    "reviewerCompanyName":"Brivane","reviewerDesignation":"Qualification officer","reviewerIsAgreementSigned":true,
    "reviewerSignature":"iVBORw0KGgo=","language":"en","reviewedDate":"2024-02-19T11:02:00",
    "showReviewedDate":"2024-02-19T11:02:00","isDefault":false})";

const std::string executor = R"({"executorFirstName":"Jonas","executorLastName":"Weber",
    "executorSignature":"iVBORw0KGgo=","executedBy":"118","executedDate":"2024-02-12T09:14:00"})";

// Opening members shared by steps 2 to 10, with the trailing comma that their first own member
// needs. Step 1 writes the same three keys in another order, and step 11 has its own spellings, so
// neither can use this fragment.
const std::string head = R"("isSavedForLater":false,"logBookID":412,"installationQualificationID":97,)";

// An IQ as the server answers it once all eleven steps are done, every key in the order written.
const std::string completedIQ = R"({"reviewer":)" + reviewer + R"(,"executor":)" + executor + R"(,
    "logBookID":412,"installationQualificationID":97,"language":"en","installationQualificationStatus":3,
    "createdDate":"2024-02-12T09:14:00","createdBy":"118","modifiedDate":"2024-02-19T11:02:00","modifiedBy":"118",
    "installationQualificationStep1":{"installationQualificationID":97,"isSavedForLater":false,"logBookID":412,
        "deliveryBill":"Yes","deliveryNoteNumber":"LS-2024-0815","iqEquipmentType":"Yes","iqType":"XS205",
        "iqEquipmentSerialnumber":"B412345678","supplyUnit":"Yes","weighingPlate":"Yes",
        "operatingInstructions":"Yes","publicationNumber":"30005678","ceConfirmity":"Yes","language":"en"},
    "installationQualificationStep2":{)" + head + R"("installationBuilding":"B7","installationFloor":"2",
        "installationRoom":"2.14","installationPlace":"Weighing table, left","installationAddress":"Main street 12",
        "installationCountry":"Germany","installationPostalCode":"12345","installationCity":"Sampletown",
        "heatRadiation":"No","windowFan":"No","operatorInstructions":"Yes","temperatureInstallation":"Yes",
        "voltageInstallation":"Yes","frequencyInstallation":"Yes","language":"en","installationRemarks":null},
    "installationQualificationStep3":{)" + head + R"("balanceInstallation":"Yes","cableConnected":"Yes",
        "powerConnection":"Yes","peripheralsConnection":"NA","equipmentLevel":"Yes","warmUpTime":"Yes",
        "language":"en","hardwareRemarks":"Printer not yet delivered"},
    "installationQualificationStep4":{)" + head + R"("equipmentSettings":"Yes","equipmentConditions":"Stable",
        "parameterInterface":"NA","language":"en","equipmentRemarks":null},
    "installationQualificationStep5":{)" + head + R"("cleaningInstructions":"Yes",
        "cleaningDocumentNumber":"SOP-CL-014","cleaningDocumentName":"cleaning.pdf","cleaningDocumentID":5531,
        "placeOfStorage":"QA office","cleaningPerformedby":"J. Weber","performedDate":"2024-02-13T11:59:00",
        "cleaningRemarks":null,"language":"en"},
    "installationQualificationStep6":{)" + head + R"("instructions":[{"workInstructionsTitle":"Daily check",
        "availabilityManner":"Printed at the balance","documentNumber":5532,"revisionNumber":"3",
        "documentName":"daily-check.pdf","isDefault":false}],"workInstructionRemarks":null,"language":"en"},
    "installationQualificationStep7":{)" + head + R"("manufacturer":"Brivane","model":"XS205",
        "analysisCreatedDate":"2024-02-14T11:59:00","analysisByAuthor":"R. Hahn","language":"en"},
    "installationQualificationStep8":{)" + head + R"("deviations":[{"deviationNo":"IQ_DA_1_2024",
        "description":"Draught shield cracked","deviationSignature":"iVBORw0KGgo=","deviationPageNo":"4",
        "deviationID":88,"isDefault":false}],"deviationRemarks":"Replacement ordered","language":"en"},
    "installationQualificationStep9":{)" + head + R"("deviations":[{"deviationID":88,"deviationNo":"IQ_DA_1_2024",
        "description":"Draught shield cracked","deviationType":"Minor","impactOfDeviation":"None on results",
        "assessmentOfDeviation":"Acceptable","descriptionOfMeasureOfElimination":"Shield replaced","remarks":null,
        "checkedByName":"R. Hahn","isDeviationEliminated":"Yes","isCustomerConfirmed":true,"resolvedBy":"Service"}],
        "language":"en"},
    "installationQualificationStep10":{)" + head + R"("assessmentOfIQ":"Installed as specified",
        "qualificationCompleted":"Yes","reservationDetails":null,"qualificationCreatedDate":"2024-02-19T11:02:00",
        "reviewer":)" + reviewer + R"(,"executor":)" + executor + R"(,"language":"en"},
    "installationQualificationStep11":{"logBookID":412,"qualificationID":97,"issavedforlater":false,"language":"en",
        "teamMembers":[)" + reviewer + R"(]},
    "editedFields":[{"fieldName":"hardwareRemarks","fieldID":0,"stepNo":3}]})";

} // namespace

class TestIQRecords : public QObject {
    Q_OBJECT
private slots:
    // Decode, encode and compare the dumped text: key order, kinds and the
    // conversions on the way. An empty expectation means "same as the input".
    void roundTrip_data()
    {
        // The columns have to exist before the first newRow, because the streamed values fill them
        // in order: function, input, expected text.
        addRoundTripColumns();

        const QString empty;
        // The expectation is empty, so the whole envelope has to come back unchanged, including
        // "error":{}, which must not collapse to null.
        QTest::newRow("completed IQ in its envelope")
            << &reencode<IQView>
            << compact(QString::fromStdString(R"({"version":"1.0","responseCode":10000,"error":{},"data":)" + completedIQ
                                                + "}"))
            << empty;

        // Derived from the finished IQ by erasing the reviewer and steps 4 to 11, so the members
        // that remain keep their order and values. Erased parts must not return as null.
        Json savedUpToStep3 = Json::parse(completedIQ);
        for (const char *key : {"reviewer", "installationQualificationStep4", "installationQualificationStep5",
                                "installationQualificationStep6", "installationQualificationStep7",
                                "installationQualificationStep8", "installationQualificationStep9",
                                "installationQualificationStep10", "installationQualificationStep11"})
            savedUpToStep3.erase(key);
        // Overwrites an existing key, which therefore keeps its place at the end. An empty edit
        // list has to be written as [], unlike an absent one, which leaves no key.
        savedUpToStep3["editedFields"] = Json::array();
        QTest::newRow("kept offline up to step 3, no edits yet")
            << &reencode<IQDetails> << QString::fromStdString(savedUpToStep3.dump()) << empty;

        // The eight plain members are written as null. Reviewer, executor, the steps and the edit
        // list are left out while they are absent.
        QTest::newRow("empty IQ writes its plain keys only")
            << &reencode<IQDetails> << "{}"
            << compact(R"({"logBookID":null,"installationQualificationID":null,"language":null,
                "installationQualificationStatus":null,"createdDate":null,"createdBy":null,"modifiedDate":null,
                "modifiedBy":null})");
        QTest::newRow("screen map: userID dropped")
            << &reencode<InstallationQualificationStep4>
            << compact(R"({"isSavedForLater":true,"logBookID":412,"installationQualificationID":97,"userID":118,
                "equipmentSettings":"Yes","equipmentConditions":"Stable","parameterInterface":"NA","language":"en",
                "equipmentRemarks":"ok"})")
            << compact(R"({"isSavedForLater":true,"logBookID":412,"installationQualificationID":97,
                "equipmentSettings":"Yes","equipmentConditions":"Stable","parameterInterface":"NA","language":"en",
                "equipmentRemarks":"ok"})");
        // Null here means that the input said nothing. The false that a newly constructed step
        // starts with is not applied by decoding.
        QTest::newRow("absent saved-for-later stays empty")
            << &reencode<InstallationQualificationStep7> << "{}"
            << compact(R"({"isSavedForLater":null,"logBookID":null,"installationQualificationID":null,
                "manufacturer":null,"model":null,"analysisCreatedDate":null,"analysisByAuthor":null,"language":null})");
        // Two rules at once: isSavedForLater with capitals is ignored although it is true, and the
        // missing issavedforlater becomes false. Step 7 in the row above keeps null in the same
        // situation. The absent team leaves no key.
        QTest::newRow("step 11 screen map: only the lower-case flag counts")
            << &reencode<InstallationQualificationStep11>
            << compact(R"({"logBookID":412,"qualificationID":97,"userID":118,"isSavedForLater":true,"language":"en"})")
            << compact(R"({"logBookID":412,"qualificationID":97,"issavedforlater":false,"language":"en"})");
        QTest::newRow("step 11 empty team stays a list")
            << &reencode<InstallationQualificationStep11> << compact(R"({"logBookID":1,"qualificationID":2,"issavedforlater":true,"language":"en",
                "teamMembers":[]})")
            << empty;
        // The flag true in the input comes back as false, so a decoded instruction counts as one
        // the user added. The output also places revisionNumber before documentName, whatever the
        // input order was.
        QTest::newRow("work instruction is never read as predefined")
            << &reencode<WorkInstructions>
            << compact(R"({"workInstructionsTitle":"Daily check","availabilityManner":"Printed","documentNumber":5,
                "documentName":"d.pdf","revisionNumber":"3","isDefault":true})")
            << compact(R"({"workInstructionsTitle":"Daily check","availabilityManner":"Printed","documentNumber":5,
                "revisionNumber":"3","documentName":"d.pdf","isDefault":false})");
        // isDefault is reset as for work instructions, and isSelected is dropped because this row
        // does not encode it.
        QTest::newRow("deviation is never read as predefined")
            << &reencode<Deviation>
            << compact(R"({"deviationNo":"OQ_DA_2_2024","description":"d","deviationSignature":null,
                "deviationPageNo":"7","deviationID":0,"isDefault":true,"isSelected":true})")
            << compact(R"({"deviationNo":"OQ_DA_2_2024","description":"d","deviationSignature":null,
                "deviationPageNo":"7","deviationID":0,"isDefault":false})");
        // A missing checkedByName becomes "" while the other missing members become null. No
        // isDefault is written, since this record does not have that key in its JSON form.
        QTest::newRow("assessed deviation: checker defaults to empty text")
            << &reencode<Deviations> << R"({"deviationID":88,"isDefault":false})"
            << compact(R"({"deviationID":88,"deviationNo":null,"description":null,"deviationType":null,
                "impactOfDeviation":null,"assessmentOfDeviation":null,"descriptionOfMeasureOfElimination":null,
                "remarks":null,"checkedByName":"","isDeviationEliminated":null,"isCustomerConfirmed":null,
                "resolvedBy":null})");
        // Comes back unchanged because checkedByName is already "" in the input; left out, it
        // would be added as an empty text.
        QTest::newRow("deviations to assess")
            << &reencode<GetAssessmentDeviation>
            << compact(R"({"version":"1.0","responseCode":10000,"error":null,"data":[{"deviationID":88,
                "deviationNo":"IQ_DA_1_2024","description":"d","deviationType":null,"impactOfDeviation":null,
                "assessmentOfDeviation":null,"descriptionOfMeasureOfElimination":null,"remarks":null,
                "checkedByName":"","isDeviationEliminated":null,"isCustomerConfirmed":false,"resolvedBy":null}]})")
            << empty;
        // A null data member is dropped, whereas a null error is kept.
        QTest::newRow("no deviations to assess")
            << &reencode<GetAssessmentDeviation> << R"({"version":"1.0","responseCode":10000,"error":null,"data":null})"
            << R"({"version":"1.0","responseCode":10000,"error":null})";
        QTest::newRow("routine-check instruction")
            << &reencode<Instructions> << R"({"instructionsTitle":"Level","instructionsDescription":"Check bubble","isDefault":true})"
            << R"({"instructionsTitle":"Level","instructionsDescription":"Check bubble","isDefault":false})";

        // Records a screen makes itself start with these flags; decoding applies none of them.
        QTest::newRow("new step")
            << &fresh<InstallationQualificationStep10> << "{}"
            << compact(R"({"isSavedForLater":false,"logBookID":null,"installationQualificationID":null,
                "assessmentOfIQ":null,"qualificationCompleted":null,"reservationDetails":null,
                "qualificationCreatedDate":null,"language":null})");
        // The input "{}" only fills the column for records made by fresh. The flag uses the
        // lower-case key here as well, and the team is left out because it has no value yet.
        QTest::newRow("new step 11")
            << &fresh<InstallationQualificationStep11> << "{}"
            << R"({"logBookID":null,"qualificationID":null,"issavedforlater":false,"language":null})";
        // deviationID starts at 0 and not null, and the unset isSelected does not show up in the
        // text.
        QTest::newRow("new deviation")
            << &fresh<Deviation> << "{}"
            << compact(R"({"deviationNo":null,"description":null,"deviationSignature":null,"deviationPageNo":null,
                "deviationID":0,"isDefault":false})");
        // The mirror image of decoding an object without these keys: here checkedByName is null
        // and isCustomerConfirmed is false, while decoding gives "" and null.
        QTest::newRow("new assessed deviation")
            << &fresh<Deviations> << "{}"
            << compact(R"({"deviationID":null,"deviationNo":null,"description":null,"deviationType":null,
                "impactOfDeviation":null,"assessmentOfDeviation":null,"descriptionOfMeasureOfElimination":null,
                "remarks":null,"checkedByName":null,"isDeviationEliminated":null,"isCustomerConfirmed":false,
                "resolvedBy":null})");
    }
    void roundTrip() { checkRoundTrip(); }

    void typeErrors_data()
    {
        addTypeErrorColumns();
        QTest::newRow("logbook as digits") << &reencode<IQDetails> << R"({"logBookID":"412"})";
        QTest::newRow("step as text") << &reencode<IQDetails> << R"({"installationQualificationStep3":"done"})";
        // documentNumber is a number, although revisionNumber beside it is text.
        QTest::newRow("document id as text") << &reencode<WorkInstructions> << R"({"documentNumber":"5532"})";
        // These two neighbours have opposite kinds: isDeviationEliminated holds a text such as
        // "Yes", and isCustomerConfirmed is a real boolean. Swapping them must fail in both
        // directions.
        QTest::newRow("eliminated as flag") << &reencode<Deviations> << R"({"isDeviationEliminated":true})";
        QTest::newRow("confirmed as text") << &reencode<Deviations> << R"({"isCustomerConfirmed":"true"})";
        QTest::newRow("team as object") << &reencode<InstallationQualificationStep11> << R"({"teamMembers":{}})";
    }
    void typeErrors() { checkTypeError(); }

    void gridRows()
    {
        // The same object is decoded as both deviation types. Its isDefault true matters for the
        // checks below: one type resets it, the other has no such key.
        const Json deviation = Json::parse(R"({"deviationNo":"IQ_DA_1_2024","isDefault":true})");
        const Deviation d = Deviation::fromJson(deviation);
        const Deviations assessed = Deviations::fromJson(deviation);
        const WorkInstructions w = WorkInstructions::fromJson(Json::object());
        const Instructions i = Instructions::fromJson(Json::object());

        // Rows that write their flag are deletable after decoding; assessed ones count as predefined.
        for (const GridRow *row : std::initializer_list<const GridRow *>{&d, &w, &i}) {
            // For the deviation this proves the reset from true to false; for the other two rows
            // it shows the value given when the key is missing.
            QCOMPARE(json::dump(row->get("isDefault")), QStringLiteral("false"));
            QVERIFY(row->deletable());
        }
        // Deviations does not carry isDefault in its JSON, so the input cannot make such a row
        // deletable, and get() throws for that key.
        QVERIFY(!assessed.deletable());
        QVERIFY_THROWS_EXCEPTION(ArgumentError, assessed.get("isDefault"));
        // The raw string holds two quote characters, which is how an empty JSON text is dumped.
        // The name was missing from the input, so this is the decoding default.
        QCOMPARE(json::dump(assessed.get("checkedByName")), QStringLiteral(R"("")"));
        // None of the four row types offers isSelected through get(). For a deviation that holds
        // even though the member itself exists, as the next test uses it.
        for (const GridRow *row : std::initializer_list<const GridRow *>{&d, &assessed, &w, &i})
            QVERIFY_THROWS_EXCEPTION(ArgumentError, row->get("isSelected"));
    }

    // Offline the step screens put their in-memory rows into the step record
    // unchanged; rows that went through JSON are new rows.
    void rowsHeldAsRecords()
    {
        Deviation row;
        row.deviationNo = QStringLiteral("IQ_DA_1_2024");
        row.isSelected = true;
        Json map = Json::parse(R"({"isSavedForLater":false,"logBookID":412,"userID":118})");
        // Putting records into a Json value encodes them, so the selection is already lost here,
        // before the step is decoded.
        map["deviations"] = std::vector<Deviation>{row};

        auto step = InstallationQualificationStep8::fromJson(map);
        QCOMPARE(step.deviations->at(0).deviationNo, row.deviationNo);
        // The number survived the trip but the selection did not: the member has no value, which
        // is not the same as false.
        QVERIFY(!step.deviations->at(0).isSelected);

        // Assigning the records directly to the step skips JSON, so the selected flag stays. Code
        // that needs a row's selection has to take this way and not the map.
        step.deviations = std::vector<Deviation>{row};
        QVERIFY(*step.deviations->at(0).isSelected);
    }
};

// The .moc include below must stay after the class: it supplies the meta-object code that Q_OBJECT
// declares, and the program does not link without it.
TULVO_TEST_GUILESS_MAIN(TestIQRecords)
#include "tst_IQRecords.moc"

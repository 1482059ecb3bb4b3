/*
 * Checks which page a qualification opens on, given its stored status entry, an optional fresher
 * one, the logbook id and two flags. Table rows hold these inputs as JSON text and plain values,
 * together with the expected route as text. One test body turns a row into a QualificationOpening,
 * passes it to qualificationStepRoute() and compares the described result. Because the whole
 * argument record is compared as text, a change in a field's value, name or order fails the row.
 * Two smaller tests pin how copyFreshStatus() merges a fresh entry and which codes and type ids
 * the chain knows.
 */
#include "presentation/routes/QualificationOpening.h"
#include "support/TestMain.h"

#include <QtTest>

// Where each qualification of the chain opens, from its status entry (and a
// fresh read of it), as route name and argument record.
class tst_QualificationOpening : public QObject {
    Q_OBJECT

private:
    // A missing entry and an entry with missing fields are different inputs: "" gives no entry at
    // all, while {"id":5} is an entry that, for OQ, counts as completed.
    static std::optional<QualificationStatus> entryFrom(const QString &json)
    {
        if (json.isEmpty())
            return std::nullopt;
        return QualificationStatus::fromJson(Json::parse(json.toStdString()));
    }

    // "nothing", the name of a route without arguments, or its record's text.
    static QString describe(const std::optional<PageRouteInfo> &route)
    {
        if (!route)
            return QStringLiteral("nothing");
        // Routes without a record, such as CreateDQRoute, have no args() to print, so this check
        // has to come before the dereference below.
        if (!route->args())
            return route->routeName();
        // The expected texts show the record and not the route's own name, so a right record
        // attached to a wrong route would pass unnoticed. The prefix makes such a pair fail.
        const QString text = route->args()->toString();
        // A record is named after its route.
        return text.startsWith(route->routeName() + QStringLiteral("Args{")) ? text
                                                                            : QStringLiteral("mismatch: ") + text;
    }

private slots:
    // Qt Test finds this function by its _data suffix, runs it first and then calls
    // opensAtTheStep() once per row. The values streamed into a row must follow the order and
    // types of the columns below; string literals arrive as QString.
    void opensAtTheStep_data()
    {
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<QString>("entry");   // "" : the record has none
        QTest::addColumn<QString>("fresh");   // "" : not read afresh, or the read brought no data
        QTest::addColumn<QString>("logBookID"); // "-" : absent
        QTest::addColumn<bool>("isRCSkipped");
        QTest::addColumn<bool>("isStillActive");
        QTest::addColumn<QString>("expected");

        const QString lb = QStringLiteral("12");
        // Resume: a step saved completely leads to the next, a draft reopens.
        QTest::newRow("DQ 1, step 2 saved") << "DQ" << R"({"id":7,"status":1,"stepNo":2,"isSavedDraft":false})" << "" << lb
            << false << true
            << "DQDocumentationStep3RouteArgs{key: null, dqID: 7, isReadOnly: false, isDQCompleted: false, isSavedDraft: false, stepNo: 3}";
        QTest::newRow("DQ 1, step 2 draft") << "DQ" << R"({"id":7,"status":1,"stepNo":2,"isSavedDraft":true})" << "" << lb
            << false << true
            << "DQBalanceWeighingSystemStep2RouteArgs{key: null, dqID: 7, isReadOnly: false, isDQCompleted: false, isSavedDraft: true, stepNo: 2}";
        // DQ has six steps, so 6 + 1 = 7 has no page. The result falls back to step 1 as a new
        // step, with stepNo 1 and not 7.
        QTest::newRow("DQ 1, step 6 saved: beyond, step 1 new") << "DQ" << R"({"id":7,"status":1,"stepNo":6,"isSavedDraft":false})" << ""
            << lb << false << true
            << "DQDescriptionStep1RouteArgs{key: null, dqID: 7, stepNo: 1, isReadOnly: false, isDQCompleted: false, isSavedDraft: false}";
        QTest::newRow("DQ 2, step 5 saved") << "DQ" << R"({"id":7,"status":2,"stepNo":5,"isSavedDraft":false})" << "" << lb
            << false << true
            << "DQAcceptanceStep6RouteArgs{key: null, dqID: 7, isReadOnly: false, isSavedDraft: false, isDQCompleted: false, stepNo: 6}";
        // Step 11 is the last of IQ, and 11 + 1 = 12 has no page either. Unlike DQ, the fallback
        // to step 1 keeps the number that was out of range, so stepNo is 12.
        QTest::newRow("IQ 1, step 11 saved: step 1 with step 12") << "IQ" << R"({"id":4,"status":1,"stepNo":11,"isSavedDraft":false})"
            << "" << lb << false << true
            << "IQVisualCheckStep1RouteArgs{key: null, iqID: 4, isReadOnly: false, isIQCompleted: false, isSavedDraft: false, stepNo: 12}";
        // Step 0 is the exception to advancing after a complete save: page 1 opens, but stepNo
        // stays 0.
        QTest::newRow("IQ 1, step 0: no increment") << "IQ" << R"({"id":4,"status":1,"stepNo":0,"isSavedDraft":false})" << "" << lb
            << false << true
            << "IQVisualCheckStep1RouteArgs{key: null, iqID: 4, isReadOnly: false, isIQCompleted: false, isSavedDraft: false, stepNo: 0}";
        // Advancing needs isSavedDraft to be present and false. When it is absent the same step
        // reopens as for a draft, although the record then says isSavedDraft: false.
        QTest::newRow("IQ 1, step 3 without draft flag: reopens") << "IQ" << R"({"id":4,"status":1,"stepNo":3})" << "" << lb
            << false << true
            << "IQHardwareInstallationStep3RouteArgs{key: null, iqID: 4, isReadOnly: false, isIQCompleted: false, isSavedDraft: false, stepNo: 3}";
        QTest::newRow("OQ 1, step 12 draft: step 1 keeps draft and step") << "OQ" << R"({"id":5,"status":1,"stepNo":12,"isSavedDraft":true})"
            << "" << lb << false << true
            << "OQTestBasicFunctionStep1RouteArgs{key: null, oqID: 5, isReadOnly: false, isOQCompleted: false, isSavedDraft: true, stepNo: 12}";
        // An absent stepNo is treated like 0: page 1 opens and the record carries stepNo 0.
        QTest::newRow("OQ 1, no step number") << "OQ" << R"({"id":5,"status":1,"isSavedDraft":false})" << "" << lb << false << true
            << "OQTestBasicFunctionStep1RouteArgs{key: null, oqID: 5, isReadOnly: false, isOQCompleted: false, isSavedDraft: false, stepNo: 0}";
        // Status 0 resumes for PQ, here from saved step 1 to step 2. The DQ and OQ rows with
        // status 0 further down open nothing.
        QTest::newRow("PQ 0 resumes") << "PQ" << R"({"id":7,"status":0,"stepNo":1,"isSavedDraft":false})" << "" << lb << false << true
            << "PQAcceptanceStep2RouteArgs{key: null, pqID: 7, isReadOnly: false, isPQCompleted: false, isSavedDraft: false, stepNo: 2}";
        // RC ends at step 2, so a complete save there falls back to step 1 with stepNo 1, the way
        // DQ does, instead of carrying 3.
        QTest::newRow("RC 1, step 2 saved: step 1 new") << "RC" << R"({"id":3,"status":1,"stepNo":2,"isSavedDraft":false})" << "" << lb
            << false << true
            << "RCRoutineChecksByUserStep1RouteArgs{key: null, rcID: 3, isReadOnly: false, isRCCompleted: false, isSavedDraft: false, stepNo: 1}";
        // While the report is unfinished, the RC flag goes into the record of whichever QR step
        // opens, as this row and the next show for steps 2 and 1.
        QTest::newRow("QR 1, step 1 saved, RC skipped") << "QR" << R"({"id":9,"status":1,"stepNo":1,"isSavedDraft":false})" << "" << lb
            << true << true
            << "QualificationReportStep2RouteArgs{key: null, qrID: 9, stepNo: 2, isQRCompleted: false, isSavedDraft: false, isRCSkipped: true}";
        QTest::newRow("QR 1, step 1 draft") << "QR" << R"({"id":9,"status":1,"stepNo":1,"isSavedDraft":true})" << "" << lb << true << true
            << "QREquipmentQualificationStep1RouteArgs{key: null, qrID: 9, isReadOnly: false, isQRCompleted: false, isSavedDraft: true, stepNo: 1, isRCSkipped: true}";
        // An absent id is not the same as an id of 0. Absent, the step still opens and the record
        // carries 0; written out as 0 in the entry, as in the IQ row below, nothing opens.
        QTest::newRow("absent id resumes with 0") << "PQ" << R"({"status":1,"stepNo":1,"isSavedDraft":false})" << "" << lb << false << true
            << "PQAcceptanceStep2RouteArgs{key: null, pqID: 0, isReadOnly: false, isPQCompleted: false, isSavedDraft: false, stepNo: 2}";

        // Resume refused.
        QTest::newRow("id 0: nothing") << "IQ" << R"({"id":0,"status":1,"stepNo":2,"isSavedDraft":false})" << "" << lb << false << true
            << "nothing";
        // Resuming depends on a logbook id. Opening a completed qualification does not, as a later
        // row with the same empty id shows.
        QTest::newRow("empty logbook id: nothing") << "PQ" << R"({"id":7,"status":1,"stepNo":1})" << "" << "" << false << true
            << "nothing";
        QTest::newRow("absent logbook id: nothing") << "QR" << R"({"id":9,"status":1,"stepNo":1})" << "" << "-" << false << true
            << "nothing";

        // Not performed or skipped.
        QTest::newRow("DQ 0: nothing") << "DQ" << R"({"id":7,"status":0,"stepNo":6})" << "" << lb << false << true << "nothing";
        QTest::newRow("OQ 0: nothing") << "OQ" << R"({"id":5,"status":0,"stepNo":3})" << "" << lb << false << true << "nothing";

        // Completed (3, 4, absent or any other status): step 1 read-only.
        QTest::newRow("DQ 3") << "DQ" << R"({"id":7,"status":3,"stepNo":6,"isSavedDraft":true})" << "" << lb << false << true
            << "DQDescriptionStep1RouteArgs{key: null, dqID: 7, stepNo: 6, isReadOnly: true, isDQCompleted: true, isSavedDraft: false}";
        // The stepNo of a completed qualification is not taken from the entry: OQ has none and
        // gets 10, PQ with 2 gets 4, and RC gets 4 from both 2 and 1. A draft flag left in the
        // entry is dropped as well, as in the DQ row above.
        QTest::newRow("IQ 4") << "IQ" << R"({"id":4,"status":4,"stepNo":11,"isSavedDraft":false})" << "" << lb << false << true
            << "IQVisualCheckStep1RouteArgs{key: null, iqID: 4, isReadOnly: true, isIQCompleted: true, isSavedDraft: false, stepNo: 11}";
        QTest::newRow("OQ without status") << "OQ" << R"({"id":5})" << "" << lb << false << true
            << "OQTestBasicFunctionStep1RouteArgs{key: null, oqID: 5, isReadOnly: true, isOQCompleted: true, isSavedDraft: false, stepNo: 10}";
        QTest::newRow("PQ 4") << "PQ" << R"({"id":7,"status":4,"stepNo":2})" << "" << lb << false << true
            << "PQBasicFunctionsStep1RouteArgs{key: null, pqID: 7, isReadOnly: true, isPQCompleted: true, isSavedDraft: false, stepNo: 4}";
        QTest::newRow("RC 3") << "RC" << R"({"id":3,"status":3,"stepNo":2})" << "" << lb << false << true
            << "RCRoutineChecksByUserStep1RouteArgs{key: null, rcID: 3, isReadOnly: true, isRCCompleted: true, isSavedDraft: false, stepNo: 4}";
        QTest::newRow("RC 5 counts as completed") << "RC" << R"({"id":3,"status":5,"stepNo":1})" << "" << lb << false << true
            << "RCRoutineChecksByUserStep1RouteArgs{key: null, rcID: 3, isReadOnly: true, isRCCompleted: true, isSavedDraft: false, stepNo: 4}";
        // A completed QR departs from the others by opening step 2, the report, instead of step 1.
        // The flag passed in is true, yet the record says isRCSkipped: false.
        QTest::newRow("QR 3 ignores the RC flag") << "QR" << R"({"id":9,"status":3,"stepNo":2})" << "" << lb << true << true
            << "QualificationReportStep2RouteArgs{key: null, qrID: 9, stepNo: 2, isQRCompleted: true, isSavedDraft: false, isRCSkipped: false}";
        QTest::newRow("completed without logbook id still opens") << "IQ" << R"({"id":4,"status":4})" << "" << "" << false << true
            << "IQVisualCheckStep1RouteArgs{key: null, iqID: 4, isReadOnly: true, isIQCompleted: true, isSavedDraft: false, stepNo: 11}";

        // No entry: the qualification starts.
        QTest::newRow("no DQ entry") << "DQ" << "" << "" << lb << false << true << "CreateDQRoute";
        // With no entry there is no id to pass on, so the record of step 1 carries 0. DQ, in the
        // row above, goes to a route without arguments instead.
        QTest::newRow("no IQ entry") << "IQ" << "" << "" << lb << false << true
            << "IQVisualCheckStep1RouteArgs{key: null, iqID: 0, isReadOnly: false, isIQCompleted: false, isSavedDraft: false, stepNo: 1}";
        QTest::newRow("no QR entry") << "QR" << "" << "" << lb << true << true
            << "QREquipmentQualificationStep1RouteArgs{key: null, qrID: 0, isReadOnly: false, isQRCompleted: false, isSavedDraft: false, stepNo: 1, isRCSkipped: true}";
        // isStillActive decides whether a qualification without an entry may start. It does not
        // hold back an existing entry, stored or fresh: the next row and the OQ row with a fresh
        // draft both open with the flag false.
        QTest::newRow("no entry, another step selected") << "DQ" << "" << "" << lb << false << false << "nothing";
        QTest::newRow("an entry opens although another step was selected") << "PQ" << R"({"id":7,"status":4})" << "" << lb << false
            << false
            << "PQBasicFunctionsStep1RouteArgs{key: null, pqID: 7, isReadOnly: true, isPQCompleted: true, isSavedDraft: false, stepNo: 4}";

        // Fresh reads.
        QTest::newRow("fresh step 0 without entry") << "IQ" << "" << R"({"id":11,"status":1,"stepNo":0})" << lb << false << true
            << "IQVisualCheckStep1RouteArgs{key: null, iqID: 0, isReadOnly: false, isIQCompleted: false, isSavedDraft: false, stepNo: 1}";
        // A fresh step 0 with status 1 starts step 1 again under the stored id, so 3 is used and
        // not 8. The stored status 4 no longer counts, which is why the page is editable. Without
        // a stored entry, as in the row above, the id is 0 and the fresh 11 is not used.
        QTest::newRow("fresh step 0 keeps the earlier id") << "RC" << R"({"id":3,"status":4,"stepNo":2})"
            << R"({"id":8,"status":1,"stepNo":0})" << lb << false << true
            << "RCRoutineChecksByUserStep1RouteArgs{key: null, rcID: 3, isReadOnly: false, isRCCompleted: false, isSavedDraft: false, stepNo: 1}";
        QTest::newRow("fresh step 0 of QR carries the RC flag") << "QR" << "" << R"({"id":9,"status":1,"stepNo":0})" << lb << true << true
            << "QREquipmentQualificationStep1RouteArgs{key: null, qrID: 0, isReadOnly: false, isQRCompleted: false, isSavedDraft: false, stepNo: 1, isRCSkipped: true}";
        // For DQ a fresh step 0 is resumed like a stored one. The fresh id 3 therefore reaches the
        // record, and stepNo becomes 1, where IQ resuming from step 0 keeps 0.
        QTest::newRow("DQ has no fresh step 0 rule") << "DQ" << "" << R"({"id":3,"status":1,"stepNo":0,"isSavedDraft":false})" << lb
            << false << true
            << "DQDescriptionStep1RouteArgs{key: null, dqID: 3, stepNo: 1, isReadOnly: false, isDQCompleted: false, isSavedDraft: false}";
        QTest::newRow("fresh values replace the entry's") << "OQ" << R"({"id":5,"status":1,"stepNo":2,"isSavedDraft":false})"
            << R"({"id":6,"status":4,"stepNo":10,"isSavedDraft":false})" << lb << false << true
            << "OQTestBasicFunctionStep1RouteArgs{key: null, oqID: 6, isReadOnly: true, isOQCompleted: true, isSavedDraft: false, stepNo: 10}";
        QTest::newRow("fresh entry where the record had none") << "OQ" << "" << R"({"id":6,"status":1,"stepNo":3,"isSavedDraft":true})"
            << lb << false << false
            << "OQMetrologicalTestStep3RouteArgs{key: null, oqID: 6, isReadOnly: false, isOQCompleted: false, isSavedDraft: true, stepNo: 3}";
        // The stored flag is false and would advance step 5 to 6. The fresh entry lacks the flag,
        // and that absence replaces the stored value, so step 5 reopens.
        QTest::newRow("fresh entry without draft flag does not advance") << "IQ" << R"({"id":4,"status":1,"stepNo":2,"isSavedDraft":false})"
            << R"({"id":4,"status":1,"stepNo":5})" << lb << false << true
            << "IQInitialCleaningStep5RouteArgs{key: null, iqID: 4, isReadOnly: false, isIQCompleted: false, isSavedDraft: false, stepNo: 5}";
        // A completed qualification whose status names no step (an upload of
        // offline work) opens completed, never as a new step 1 whose save
        // would create a second one.
        QTest::newRow("fresh step 0 of a completed IQ opens it read-only") << "IQ" << R"({"id":4,"status":4,"stepNo":0})"
            << R"({"id":4,"status":4,"stepNo":0,"isSavedDraft":false})" << lb << false << true
            << "IQVisualCheckStep1RouteArgs{key: null, iqID: 4, isReadOnly: true, isIQCompleted: true, isSavedDraft: false, stepNo: 11}";
        // The completed status takes precedence over the step 0 rule. With status 1 the QR row
        // above gave step 1 and id 0; with status 3 the fresh id 9 is kept and the report opens.
        QTest::newRow("fresh step 0 of a completed QR opens the report") << "QR" << ""
            << R"({"id":9,"status":3,"stepNo":0})" << lb << false << true
            << "QualificationReportStep2RouteArgs{key: null, qrID: 9, stepNo: 2, isQRCompleted: true, isSavedDraft: false, isRCSkipped: false}";
        // The stored entry alone would reopen step 2. The fresh status 0 replaces it, and DQ opens
        // nothing for status 0.
        QTest::newRow("fresh DQ 0: nothing") << "DQ" << R"({"id":7,"status":1,"stepNo":2})" << R"({"id":7,"status":0,"stepNo":6})"
            << lb << false << true << "nothing";
    }

    void opensAtTheStep()
    {
        QFETCH(QString, qualification);
        QFETCH(QString, entry);
        QFETCH(QString, fresh);
        QFETCH(QString, logBookID);
        QFETCH(bool, isRCSkipped);
        QFETCH(bool, isStillActive);
        QFETCH(QString, expected);

        QualificationOpening opening;
        // The code in a row must belong to the chain. For any other code the optional is empty,
        // and dereferencing it is undefined behaviour instead of a failed check.
        opening.qualification = *chainQualificationFromCode(qualification);
        opening.entry = entryFrom(entry);
        opening.freshEntry = entryFrom(fresh);
        // The marker leaves recordLogBookID as constructed, so an absent id and an empty one
        // remain two separate cases.
        if (logBookID != QLatin1String("-"))
            opening.recordLogBookID = logBookID;
        opening.isRCSkipped = isRCSkipped;
        opening.isStillActive = isStillActive;
        QCOMPARE(describe(qualificationStepRoute(opening)), expected);
    }

    // The fresh entry brings status 4 and stepNo 11 but neither id nor isSavedDraft, so the stored
    // 4 and true turn into null instead of surviving. qualificationName is missing from the fresh
    // entry too, yet it stays "IQ" because it is not among the copied fields.
    void freshValuesOverwriteEvenWhenAbsent()
    {
        QualificationStatus entry = *entryFrom(R"({"id":4,"status":1,"stepNo":2,"isSavedDraft":true,"qualificationName":"IQ"})");
        copyFreshStatus(entry, *entryFrom(R"({"status":4,"stepNo":11})"));
        // The comparison is on the dumped text, so the order of the keys and the writing of absent
        // values as null are part of what is checked.
        QCOMPARE(QString::fromStdString(entry.toJson().dump()),
                 QStringLiteral(R"({"id":null,"status":4,"stepNo":11,"isSavedDraft":null,"qualificationReviewedBy":null,"qualificationName":"IQ","qualificationReviewedDate":null})"));
    }

    void typeIdentifiersAndCodes()
    {
        // QR comes last in the chain but has the lowest identifier, 1000, so an id cannot be
        // worked out from a position in this list.
        const QList<std::pair<QString, qint64>> chain{{"DQ", 1001}, {"IQ", 1002}, {"OQ", 1003},
                                                      {"PQ", 1004}, {"RC", 1005}, {"QR", 1000}};
        for (const auto &[code, typeId] : chain)
            QCOMPARE(qualificationtype::id(*chainQualificationFromCode(code)), typeId);
        // MQ is a qualification with steps of its own but not a member of the chain. The
        // lower-case code shows that the lookup is case-sensitive.
        QVERIFY(!chainQualificationFromCode("MQ"));
        QVERIFY(!chainQualificationFromCode("dq"));
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a source
// file and not in a header; its name has to match this source file's.
TULVO_TEST_GUILESS_MAIN(tst_QualificationOpening)
#include "tst_QualificationOpening.moc"

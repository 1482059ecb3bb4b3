/*
 * Exercises the table that maps a qualification and a step to a page route and back. stepRoute()
 * puts a StepRouteValues into the route's record, and stepRouteTarget() recovers qualification,
 * step and values from a route; the tests send filled and default values through both. Others pin
 * the number of steps, the text of the records, and what StepRules and QualificationStepper hand
 * on when the user moves between steps. The step itself counts from 1 and is separate from stepNo,
 * a carried value that may differ from the step of the page.
 */
#include "presentation/routes/StepRouteTable.h"
#include "presentation/screens/common/QualificationStepper.h"
#include "presentation/screens/mq/MQSteps.h"
#include "presentation/screens/qr/QRSteps.h"
#include "support/TestMain.h"

#include <QtTest>

#include <stdexcept>

// QTest::addColumn() and QFETCH need the enum registered as a meta-type. The macro has to stand at
// global scope, ahead of the first use.
Q_DECLARE_METATYPE(QualificationType)

// The step routes of every qualification: built from step values and read
// back, their records' text form, and the moves between steps that carry the
// values on.
class tst_StepRouteTable : public QObject {
    Q_OBJECT

private:
    // Every value set, none at its default.
    static StepRouteValues allSet()
    {
        // stepNo is 3 whichever step a test opens, so a route that filled it from its own step
        // would fail at the other steps. Designated initializers must keep the order in which the
        // members are declared.
        return {.qualificationID = 12,
                .isReadOnly = true,
                .isCompleted = true,
                .isSavedDraft = true,
                .stepNo = 3,
                .qualificationNo = QStringLiteral("4"),
                .isRCSkipped = true};
    }

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QualificationType>("qualification");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("routeName");
        // Which of the values the route's record carries besides identifier,
        // completed flag, draft flag and stepNo.
        QTest::addColumn<bool>("carriesReadOnly");
        // True for the MQ and RQ rows, whose records hold the number as mqNo or rqNo. The next
        // column is true for the two QR rows.
        QTest::addColumn<bool>("carriesNumber");
        QTest::addColumn<bool>("carriesRCSkipped");

        using Q = QualificationType;
        // Adds a row per name, with the position in the list plus 1 as the step: the second DQ
        // name is expected at step 2. The order of the names is therefore part of the test. The
        // fixed flags fit these five qualifications, whose records carry the read-only flag but
        // neither the number nor the RC flag.
        const auto chain = [](Q q, const QStringList &names) {
            // addRow() takes a printf-style format, so the route name is passed as an argument to
            // "%s" and not as the format itself.
            for (int i = 0; i < names.size(); ++i)
                QTest::addRow("%s", qPrintable(names[i])) << q << i + 1 << names[i] << true << false << false;
        };
        chain(Q::DQ, {"DQDescriptionStep1Route", "DQBalanceWeighingSystemStep2Route", "DQDocumentationStep3Route",
                      "DQServicePerformanceStep4Route", "DQDecisonForBalanceStep5Route", "DQAcceptanceStep6Route"});
        chain(Q::IQ, {"IQVisualCheckStep1Route", "IQPlaceOfInstallationStep2Route", "IQHardwareInstallationStep3Route",
                      "IQEquipmentSettingsStep4Route", "IQInitialCleaningStep5Route", "IQWorkInstructionStep6Route",
                      "IQGenericRiskAnalysisStep7Route", "IQDeviationsStep8Route",
                      "IQAssessmentOfDeviationStep9Route", "IQFinalReportStep10Route",
                      "IQSignatureIdentificationStep11Route"});
        chain(Q::OQ, {"OQTestBasicFunctionStep1Route", "OQAdjustmentStep2Route", "OQMetrologicalTestStep3Route",
                      "OQTestProtocolStep4Route", "OQErrorMessageStep5Route", "OQBriefingOfUsersStep6Route",
                      "OQDeviationsStep7Route", "OQAssessmentOfDeviationsStep8Route", "OQFinalReportStep9Route",
                      "OQSignatureIdentificationStep10Route"});
        chain(Q::PQ, {"PQBasicFunctionsStep1Route", "PQAcceptanceStep2Route"});
        chain(Q::RC, {"RCRoutineChecksByUserStep1Route", "RCAcceptanceStep2Route"});
        QTest::newRow("QR 1") << Q::QR << 1 << "QREquipmentQualificationStep1Route" << true << false << true;
        // The read-only flag goes in as true from allSet() and has to come back as false, since
        // this record has no field for it.
        QTest::newRow("QR 2, no read-only flag") << Q::QR << 2 << "QualificationReportStep2Route" << false << false
                                                 << true;
        QTest::newRow("MQ 1") << Q::MQ << 1 << "MQServiceProviderStep1Route" << true << true << false;
        QTest::newRow("MQ 2") << Q::MQ << 2 << "MQMaintenanceFrequencyStep2Route" << true << true << false;
        QTest::newRow("MQ 3") << Q::MQ << 3 << "MQMaintenanceProtocolStep3Route" << true << true << false;
        QTest::newRow("RQ 1") << Q::RQ << 1 << "RQProtocolsoffailuresandrepairStep1Route" << true << true << false;
        QTest::newRow("RQ 2") << Q::RQ << 2 << "RQFinalDecommissioningStep2Route" << true << true << false;
    }

    // A route built from values reads back as the same qualification, step and
    // values; a value its record does not carry reads back as its default.
    void roundTrip()
    {
        QFETCH(QualificationType, qualification);
        QFETCH(int, step);
        QFETCH(QString, routeName);
        QFETCH(bool, carriesReadOnly);
        QFETCH(bool, carriesNumber);
        QFETCH(bool, carriesRCSkipped);

        QCOMPARE(stepRouteName(qualification, step), routeName);
        const PageRouteInfo route = stepRoute(qualification, step, allSet());
        QCOMPARE(route.routeName(), routeName);
        QVERIFY(route.args()->toString().startsWith(routeName + QStringLiteral("Args{")));

        StepRouteValues expected = allSet();
        // allSet() has true here, so the column can serve as the expected value itself: true when
        // the record carries the flag, false, the default, when it does not. The same holds for
        // isRCSkipped below.
        expected.isReadOnly = carriesReadOnly;
        expected.qualificationNo = carriesNumber ? QStringLiteral("4") : QString();
        expected.isRCSkipped = carriesRCSkipped;
        const std::optional<StepRouteTarget> target = stepRouteTarget(route);
        // QVERIFY returns from the test on failure, so the dereferences below are not reached with
        // an empty target.
        QVERIFY(target);
        QCOMPARE(target->qualification, qualification);
        QCOMPARE(target->step, step);
        // The fields are compared one by one first so that a failure names the field. The
        // comparison of the whole struct afterwards also exercises its operator==.
        QCOMPARE(target->values.qualificationID, expected.qualificationID);
        QCOMPARE(target->values.isReadOnly, expected.isReadOnly);
        QCOMPARE(target->values.isCompleted, expected.isCompleted);
        QCOMPARE(target->values.isSavedDraft, expected.isSavedDraft);
        QCOMPARE(target->values.stepNo, expected.stepNo);
        QCOMPARE(target->values.qualificationNo, expected.qualificationNo);
        QCOMPARE(target->values.isRCSkipped, expected.isRCSkipped);
        QVERIFY(target->values == expected);

        // Defaults travel as defaults.
        const std::optional<StepRouteTarget> plain = stepRouteTarget(stepRoute(qualification, step, {}));
        QVERIFY(plain);
        // stepNo has to come back as its default too, not as the step the route was built for.
        QVERIFY(plain->values == StepRouteValues{});
        // A route that arrived without its record reads as the defaults.
        const std::optional<StepRouteTarget> bare = stepRouteTarget(PageRouteInfo(routeName));
        QVERIFY(bare);
        // There is no record to read here, so the step is recovered from the route name alone.
        QCOMPARE(bare->step, step);
        QVERIFY(bare->values == StepRouteValues{});
    }

    // The counts have to agree with the names listed in roundTrip_data(), where IQ for example has
    // eleven. Adding a step to a qualification means changing both places.
    void stepCounts_data()
    {
        QTest::addColumn<QualificationType>("qualification");
        QTest::addColumn<int>("count");
        QTest::newRow("DQ") << QualificationType::DQ << 6;
        QTest::newRow("IQ") << QualificationType::IQ << 11;
        QTest::newRow("OQ") << QualificationType::OQ << 10;
        QTest::newRow("PQ") << QualificationType::PQ << 2;
        QTest::newRow("RC") << QualificationType::RC << 2;
        QTest::newRow("QR") << QualificationType::QR << 2;
        QTest::newRow("MQ") << QualificationType::MQ << 3;
        QTest::newRow("RQ") << QualificationType::RQ << 2;
    }

    // Steps outside 1 to the count have no route.
    void stepCounts()
    {
        QFETCH(QualificationType, qualification);
        QFETCH(int, count);
        QCOMPARE(stepCount(qualification), count);
        // Tests both neighbours of the valid range. With a count of 6, as for DQ, steps 0 and 7
        // must throw std::out_of_range and not return some route.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, stepRoute(qualification, 0, {}));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, stepRoute(qualification, count + 1, {}));
    }

    void otherRoutesAreNoSteps()
    {
        // CreateDQRoute belongs to a qualification but is not one of its steps, so it gives no
        // target. A default-constructed route is accepted as well and gives none.
        QVERIFY(!stepRouteTarget(CreateDQRoute()));
        QVERIFY(!stepRouteTarget(DashboardRoute()));
        QVERIFY(!stepRouteTarget(MaintenanceQualificationListRoute()));
        QVERIFY(!stepRouteTarget(PageRouteInfo()));
    }

    // The record texts are produced here, while the rows are being built, and textForm() merely
    // compares them. A stepRoute() call that throws would therefore fail in this function and not
    // in a row.
    void textForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const StepRouteValues v = allSet();
        QTest::newRow("DQ 1: stepNo after dqID")
            << stepRoute(QualificationType::DQ, 1, v).args()->toString()
            << "DQDescriptionStep1RouteArgs{key: null, dqID: 12, stepNo: 3, isReadOnly: true, isDQCompleted: true, "
               "isSavedDraft: true}";
        // Step 6 lists isSavedDraft ahead of isDQCompleted, while step 1 in the row above has them
        // the other way round. One field order cannot be shared by the DQ records.
        QTest::newRow("DQ 6: draft before completed")
            << stepRoute(QualificationType::DQ, 6, {.qualificationID = 7, .isSavedDraft = true, .stepNo = 6})
                   .args()
                   ->toString()
            << "DQAcceptanceStep6RouteArgs{key: null, dqID: 7, isReadOnly: false, isSavedDraft: true, "
               "isDQCompleted: false, stepNo: 6}";
        QTest::newRow("QR 2: no isReadOnly")
            << stepRoute(QualificationType::QR, 2, v).args()->toString()
            << "QualificationReportStep2RouteArgs{key: null, qrID: 12, stepNo: 3, isQRCompleted: true, "
               "isSavedDraft: true, isRCSkipped: true}";
        // commonValues is a field of this record without a counterpart in StepRouteValues, so a
        // route built from the table shows it as null.
        QTest::newRow("MQ 1: number, common values absent")
            << stepRoute(QualificationType::MQ, 1, v).args()->toString()
            << "MQServiceProviderStep1RouteArgs{key: null, mqID: 12, mqNo: 4, isReadOnly: true, isMQCompleted: true, "
               "isSavedDraft: true, stepNo: 3, commonValues: null}";
        QTest::newRow("RQ 2: number")
            << stepRoute(QualificationType::RQ, 2, {.qualificationID = 2, .stepNo = 2, .qualificationNo = "1"})
                   .args()
                   ->toString()
            << "RQFinalDecommissioningStep2RouteArgs{key: null, rqID: 2, rqNo: 1, isReadOnly: false, "
               "isRQCompleted: false, isSavedDraft: false, stepNo: 2}";
    }

    // The records list their fields as before, per qualification.
    void textForm()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // Next, Back and save and next stay with the qualification's number and
    // isRCSkipped (QR step 1 hands the flag on to the report).
    void stepMovesCarryNumberAndRCSkipped()
    {
        const StepRouteValues route{.qualificationID = 5, .stepNo = 1, .qualificationNo = QStringLiteral("2"),
                                    .isRCSkipped = true};
        SavedLaterMemory memory;
        // Each of the three moves returns a new set of values, and the number and the flag must
        // come through in all of them, although the moves themselves only concern the step.
        for (const StepRouteValues &moved :
             {StepRules::afterSave(route, 2), StepRules::next(route, 1), StepRules::back(route, memory)}) {
            QCOMPARE(moved.qualificationNo, QStringLiteral("2"));
            QVERIFY(moved.isRCSkipped);
        }
        // The flag also has to survive the table: afterSave() keeps it, the report's record stores
        // it and stepRouteTarget() reads it back. stepNo arrives as 2, the step given to
        // afterSave(), and not as the 1 in the original values.
        const std::optional<StepRouteTarget> report =
            stepRouteTarget(stepRoute(QualificationType::QR, 2, StepRules::afterSave(route, 2)));
        QVERIFY(report && report->values.isRCSkipped);
        QCOMPARE(report->values.stepNo, 2);
    }

    // The stepper opens the tapped step through the table: read-only when it
    // is complete, with the MQ's number, and never with isRCSkipped.
    void stepperTapOpensTheTableRoute()
    {
        // routeForTap() takes an index from 0, while currentStep counts from 1. With currentStep
        // 2, index 0 is step 1, already passed and so read-only, and index 1 is step 2, the
        // current one and still editable.
        QualificationStepper stepper(mqSteps(),
                                     {.qualificationID = 5, .currentStep = 2, .stepNo = 2,
                                      .qualificationNo = QStringLiteral("3")});
        // The page is step 1, but stepNo remains the 2 given to the stepper. isMQCompleted stays
        // false because the page is read-only on account of its step, not of the whole
        // qualification.
        QCOMPARE(stepper.routeForTap(0).args()->toString(),
                 QStringLiteral("MQServiceProviderStep1RouteArgs{key: null, mqID: 5, mqNo: 3, isReadOnly: true, "
                                "isMQCompleted: false, isSavedDraft: false, stepNo: 2, commonValues: null}"));
        const std::optional<StepRouteTarget> current = stepRouteTarget(stepper.routeForTap(1));
        QVERIFY(current);
        QCOMPARE(current->step, 2);
        QVERIFY(!current->values.isReadOnly);
        // Outside the steps: the first step, editable.
        QCOMPARE(stepRouteTarget(stepper.routeForTap(7))->step, 1);
        // MQ has three steps, so index 7 falls back to step 1. Index 0 opened that same page
        // read-only, so the fallback is not equivalent to tapping the first step.
        QVERIFY(!stepRouteTarget(stepper.routeForTap(7))->values.isReadOnly);

        // Index 1 is step 2 here, one past currentStep, and it still opens the report. Its record
        // has no read-only field, so the text cannot show whether the step counts as editable.
        QualificationStepper report(qrSteps(), {.qualificationID = 9, .currentStep = 1, .stepNo = 2});
        QCOMPARE(report.routeForTap(1).args()->toString(),
                 QStringLiteral("QualificationReportStep2RouteArgs{key: null, qrID: 9, stepNo: 2, isQRCompleted: false, "
                                "isSavedDraft: false, isRCSkipped: false}"));
    }
};

TULVO_TEST_MAIN(tst_StepRouteTable)
#include "tst_StepRouteTable.moc"

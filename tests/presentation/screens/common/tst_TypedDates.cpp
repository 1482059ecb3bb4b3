/*
 * Types a day into date boxes of the IQ, MQ and RQ steps through simulated key presses and checks
 * what the box keeps and what is sent. One data-driven test opens a fresh form for each row,
 * types, and looks at the box's text and error. A second test completes an RQ first, edits its
 * date and checks the recorded change. Both use the same typing helper and the same program, whose
 * edit recording is started once before the tests and stopped after them.
 */
#include "presentation/screens/common/IQAndOQSteps.h"
#include "QualificationTestSupport.h"

#include "domain/model/rq/FaultDetection.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/iq/IQGenericRiskAnalysisStep7Widget.h"
#include "presentation/screens/iq/IQInitialCleaningStep5Widget.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/mq/MQSteps.h"
#include "presentation/screens/rq/RQSteps.h"
#include "presentation/screens/mq/MQMaintenanceProtocolStep3Widget.h"
#include "presentation/screens/rq/RQFinalDecommissioningStep2Widget.h"
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Screen.h"
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Widget.h"
#include "repository/IQRepo.h"
#include "repository/MQRepo.h"
#include "repository/RQRepo.h"

#include "support/TestMain.h"

#include <QLineEdit>

using namespace qualtest;

namespace typeddates {

// A user types a day with a few slips: letters and a slash are refused, the
// digits and hyphens stay, and the box ends at ten characters.
const char *const typedKeys = "0a5-0x3-2024/7";
// Traced through typedKeys: a, x and the slash drop out, which leaves 05-03-2024, already ten
// characters, so the final 7 finds no room. The day comes first: this is 5 March, not 3 May.
const QString acceptedText = QStringLiteral("05-03-2024");

} // namespace typeddates

// Every date field of every step takes a day typed on the keyboard, in the
// step and in its edit mode.
class tst_TypedDates : public QObject {
    Q_OBJECT

    QualificationProgram _p;
    // Filled in initTestCase and held as a member, so it lives across all the tests and not just
    // the setup function.
    std::shared_ptr<RecordingPrompts> _prompts;

    // Creates the MQ through the repository, not the form, and returns the ID that the step 3
    // route needs.
    static qint64 newMQ(qint64 logBook)
    {
        return awaitTask(MQRepo().createMQStep1({{"logBookID", logBook}, {"language", "en"}}, RequestKey::generate()))
            .data["maintenanceQualificationID"]
            .get<qint64>();
    }

    // A new RQ whose step 1 says the equipment was decommissioned; completed
    // when asked, with its decommissioning date.
    static qint64 newRQ(qint64 logBook, bool completed)
    {
        FaultDetection fault;
        fault.equipmentDecommisioned = text("LBLYes");
        // Step 1 has to come first: its answer holds the ID that the step 2 update below sends
        // back.
        const qint64 rq = awaitTask(RQRepo().createRQStep1({{"logBookID", logBook},
                                                            {"userID", "1"},
                                                            {"faultDetection", fault.toJson()},
                                                            {"language", "en"}}, RequestKey::generate()))
                              .data["repairQualificationID"]
                              .get<qint64>();
        // With isSavedForLater false, step 2 is submitted and not kept as a draft. The stored day,
        // 1 March, differs from the typed 5 March, so an edit made later is a real change.
        if (completed)
            awaitTask(RQRepo().updateRQStep2({{"logBookID", logBook},
                                              {"repairQualificationID", rq},
                                              {"userID", "1"},
                                              {"dateOfFinalDecommissioning", "2024-03-01T11:59:00"},
                                              {"equipmentScrappedProperly", stdText("LBLYes")},
                                              {"remarks", "scrapped"},
                                              {"language", "en"},
                                              {"isSavedForLater", false}}, RequestKey::generate()));
        return rq;
    }

    // The step's form, opened editable on a new logbook of the stand-in.
    StepForm *openStep(const QString &step)
    {
        // A new logbook for each call keeps the rows apart: two rows that open the same step don't
        // see each other's records.
        const qint64 logBook = newNamedLogbook(_p, false, QStringLiteral("LB7"));
        if (step == QLatin1String("IQ5"))
            return openStepForm<IQInitialCleaningStep5Widget>(
                _p, iqInitialCleaningStep5().route({.qualificationID = qualtest::createIQ(logBook), .stepNo = 5}));
        if (step == QLatin1String("IQ7"))
            return openStepForm<IQGenericRiskAnalysisStep7Widget>(
                _p, iqGenericRiskAnalysisStep7().route({.qualificationID = qualtest::createIQ(logBook), .stepNo = 7}));
        if (step == QLatin1String("MQ3"))
            return openStepForm<MQMaintenanceProtocolStep3Widget>(
                _p, mqMaintenanceProtocolStep3().route({.qualificationID = newMQ(logBook), .stepNo = 3, .qualificationNo = "1"}));
        // No RQ is created here, since step 1 is the step that creates one; the route carries a
        // fixed ID of 1. This call also names the screen type as second template argument.
        if (step == QLatin1String("RQ1"))
            return openStepForm<RQProtocolsoffailuresandrepairStep1Widget, RQProtocolsoffailuresandrepairStep1Screen>(
                _p, rqProtocolsoffailuresandrepairStep1().route({.qualificationID = 1, .stepNo = 1, .qualificationNo = "1"}));
        if (step == QLatin1String("RQ2"))
            return openStepForm<RQFinalDecommissioningStep2Widget>(
                _p, rqFinalDecommissioningStep2().route({.qualificationID = newRQ(logBook, false), .stepNo = 2, .qualificationNo = "1"}));
        // An unknown step key ends here, and the caller's QVERIFY on the form turns it into a
        // failure.
        return nullptr;
    }

    // A failed QVERIFY in here leaves only this helper, not the test that called it, so a caller
    // that must stop has to ask QTest::currentTestFailed().
    static void typeInto(TulvoFormTextBox *box)
    {
        QLineEdit *line = box->lineEdit();
        QVERIFY(line);
        QVERIFY(!line->isReadOnly());
        line->setFocus(Qt::MouseFocusReason);
        // Any date already in the box is selected and deleted first. Left in place, it would use
        // up the ten characters and the typed day would not fit.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, typeddates::typedKeys);
    }

private slots:
    void initTestCase()
    {
        _prompts = startRecordingEdits(_p);
        QVERIFY(_prompts);
    }

    // Qt Test runs this after each data row as well as after each test, so a form left open by a
    // failed row is not carried into the next.
    void cleanup() { closeLeftovers(_p); }

    void cleanupTestCase() { stopRecordingEdits(_p); }

    // The first value picks the branch in openStep, the second is the object name by which
    // findChild locates the box. A new date field of a known step needs only a row here; a new
    // step needs a branch too.
    void typedInTheStep_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("field");
        QTest::addRow("IQ step 5, performed on") << "IQ5" << "performedDate";
        QTest::addRow("IQ step 7, created on") << "IQ7" << "analysisCreatedDate";
        QTest::addRow("MQ step 3, maintenance date") << "MQ3" << "maintenanceDate";
        QTest::addRow("MQ step 3, next maintenance") << "MQ3" << "nextMaintenance";
        QTest::addRow("RQ step 1, failure detected on") << "RQ1" << "failureDetectionDate";
        QTest::addRow("RQ step 1, repaired on") << "RQ1" << "repairDate";
        QTest::addRow("RQ step 1, next maintenance") << "RQ1" << "nextMaintenance";
        QTest::addRow("RQ step 2, final decommissioning") << "RQ2" << "dateOfFinalDecommissioning";
    }

    // The typed day stands in the box as typed and reads as a date: no
    // "invalid date format" (a rule of the field's own range may still apply).
    void typedInTheStep()
    {
        QFETCH(QString, step);
        QFETCH(QString, field);
        StepForm *form = openStep(step);
        QVERIFY(form);
        auto *box = form->findChild<TulvoFormTextBox *>(field);
        QVERIFY2(box, qPrintable(field));
        typeInto(box);
        // Without this check the test would go on after a failure inside typeInto and add a
        // misleading mismatch of the text.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(box->text(), typeddates::acceptedText);
        // Validation is called directly, so the error text read next belongs to the typed day and
        // does not depend on the box losing focus.
        box->validate();
        QVERIFY(box->errorText() != text("LBLInvalidDateFormat"));
    }

    // A completed RQ's decommissioning date edited by typing: the typed day
    // is recorded.
    void typedInEditMode()
    {
        const qint64 logBook = newNamedLogbook(_p, false, QStringLiteral("LB7"));
        const qint64 rq = newRQ(logBook, true);
        // The route opens the step as completed and read-only, so the date can be changed only
        // through the edit that recordEdit drives below.
        auto *form = openStepForm<RQFinalDecommissioningStep2Widget>(
            _p, rqFinalDecommissioningStep2().route(
                    {.qualificationID = rq, .isReadOnly = true, .isCompleted = true, .stepNo = 2, .qualificationNo = "1"}));
        QVERIFY(form);
        // isVisibleTo asks whether the field would show if the form did, so the check holds even
        // when the form's window is not on screen.
        QVERIFY(form->dateField()->isVisibleTo(form));
        QVERIFY(recordEdit(form->view(), form->dateField()->label(), [&] {
            typeInto(form->dateField());
            QCOMPARE(form->dateField()->text(), typeddates::acceptedText);
        }));
        // Exactly one request is expected: a second one would mean the edit was recorded twice,
        // none that it never left the program.
        const Json sent = _p.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json("dateOfFinalDecommissioning"));
        // The typed 05-03-2024 goes out year first, as 2024-03-05, with the time 11:59:00, the
        // same time of day that newRQ stored.
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("2024-03-05T11:59:00"));
    }
};

TULVO_TEST_MAIN(tst_TypedDates)
#include "tst_TypedDates.moc"

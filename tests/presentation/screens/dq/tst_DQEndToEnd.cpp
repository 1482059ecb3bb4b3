/*
 * Drives one complete design qualification through the widgets of a running program and then
 * checks what the server received. A single test slot walks the steps in order, and each depends
 * on the state the one before it left: the logbook created first, the route the router stands on,
 * and the DQ's ID, which is read from the route of step 2 and compared again at the end. Each
 * numbered step is awaited with waitForStep, filled by simulated mouse and key events where it
 * needs input, and left through saveAndNext, so a failed check ends the whole walk.
 */
#include "DQScreenTestSupport.h"
#include "presentation/screens/dq/DQSteps.h"
#include "presentation/screens/iq/IQSteps.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/screens/common/AcceptanceStepScreen.h"
#include "presentation/screens/common/EndToEndSupport.h"
#include "presentation/screens/dashboard/DashboardScreen.h"
#include "presentation/screens/dashboard/DashboardWidget.h"
#include "presentation/screens/dq/CreateDQScreen.h"
#include "presentation/screens/dq/DQDecisionForBalanceStep5Widget.h"
#include "presentation/screens/dq/DQDescriptionStep1Widget.h"
#include "presentation/screens/dq/DQDocumentationStep3Widget.h"
#include "presentation/screens/dq/DQServicePerformanceStep4Widget.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/layouts/QualificationProgress.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

using namespace qualtest;
using namespace e2etest;
using Button = BottomNavigationBarWidget::Button;

namespace {

} // namespace

// The whole design qualification as a user runs it in the real program: log in,
// open a new logbook from the dashboard, start the DQ, fill the steps, have the
// reviewer sign, and land on the IQ in the progress column.
class tst_DQEndToEnd : public QObject {
    Q_OBJECT

    QualificationProgram _dq;

    using P = QualificationProgress;

    QWidget *page() const { return _dq.router()->topPage(); }

    // Polls until the top page is a Screen in state Shown and the layout's loader is gone, so that
    // the events that follow reach a finished form. The page is looked up again on every poll,
    // because the previous step may still be on top when the call begins. Gives null on time-out,
    // which callers check before use.
    template <class Screen>
    Screen *waitForStep()
    {
        Screen *screen = nullptr;
        const bool shown = TestWait::waitFor([&] {
            screen = dynamic_cast<Screen *>(page());
            return screen && screen->state() == StepScreen::State::Shown && !_dq.layout()->showLoader();
        }, waitMs);
        // On time-out screen may still hold a page of the right type that never became ready, so
        // the flag decides and not the pointer.
        return shown ? screen : nullptr;
    }

    static void saveAndNext(StepScreen *screen) { press(screen->view()->footer()->button(Button::SaveAndNext)); }

private slots:
    void initTestCase() { QVERIFY(_dq.start()); }
    void cleanupTestCase() { _dq.stop(); }

    void aUserRunsTheDesignQualification()
    {
        // A new logbook on the server, the only one in the list.
        QVERIFY(_dq.server().control({{"resetData", true}}));
        Json form = storetest::sampleLogBook(0).toJson();
        form["language"] = "en";
        // The server assigns the ID; it is kept to recognise the logbook's row in the dashboard.
        const qint64 logBook = awaitTask(LogBookRepo().createLogBook(form, RequestKey::generate())).data["id"].get<qint64>();

        // The dashboard lists it; its view icon opens it.
        HomeScreen *home = _dq.program().home();
        QVERIFY(home);
        home->replaceChild(DashboardRoute());
        DashboardScreen *dashboard = nullptr;
        // The assignment sits inside the condition, so each retry looks at the widget now in the
        // outlet; the later terms guard against a null body and wait for exactly one row.
        QTRY_VERIFY_WITH_TIMEOUT((dashboard = qobject_cast<DashboardScreen *>(home->outlet()->currentWidget()))
                                     && dashboard->isLoaded() && dashboard->listBody()
                                     && dashboard->listBody()->rows().size() == 1,
                                 waitMs);
        QCOMPARE(dashboard->listBody()->rows().front().logBookID, std::optional<qint64>(logBook));
        auto *grid = qobject_cast<DalmiDataGrid *>(dashboard->listBody()->grid());
        QVERIFY(grid);
        // An empty rectangle has no centre worth clicking, so it is ruled out before the click
        // goes to the viewport.
        const QRect view = grid->actionRect(0, GridAction::view);
        QVERIFY(!view.isEmpty());
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, view.center());

        // The progress column opens the start page of the DQ.
        QTRY_COMPARE_WITH_TIMEOUT(_dq.program().childRouteName(), CreateDQRoute::name(), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(home->qualificationProgressColumn()->isVisible(), waitMs);
        QVERIFY(P::isActive(P::stageOf(QualificationType::DQ)));
        auto *start = qobject_cast<CreateDQScreen *>(page());
        QVERIFY(start);
        QTRY_VERIFY_WITH_TIMEOUT(start->getStartedButton()->isVisible(), waitMs);
        press(start->getStartedButton());

        // Step 1: the planned application.
        auto *step1 = waitForStep<DQDescriptionStep1Screen>();
        QVERIFY(step1);
        auto *description = formOf<DQDescriptionStep1Widget>(step1);
        description->descriptionField()->textEdit()->setFocus();
        QTest::keyClicks(description->descriptionField()->textEdit(), "Weighing of reference standards");
        saveAndNext(step1);
        QTRY_COMPARE_WITH_TIMEOUT(_dq.program().childRouteName(), dqBalanceWeighingSystemStep2().routeName, waitMs);
        // The test learns the DQ's ID from the arguments of step 2's route.
        const auto step2 = _dq.router()->topRoute().argsOr<StepRouteArgs>().values;
        const qint64 dqID = step2.qualificationID;
        QVERIFY(dqID > 0);

        // Step 2: the balance as the fresh step offers it (the built-in accessories).
        auto *balance = waitForStep<DQBalanceWeighingSystemStep2Screen>();
        QVERIFY(balance);
        saveAndNext(balance);

        // Step 3: one fixed document.
        auto *step3 = waitForStep<DQDocumentationStep3Screen>();
        QVERIFY(step3);
        auto *documents = formOf<DQDocumentationStep3Widget>(step3);
        // One ticked box is the least this step accepts; with none, save and next is refused.
        QTest::mouseClick(documents->choiceList()->checkBoxes().at(0)->box(), Qt::LeftButton);
        saveAndNext(step3);

        // Step 4: one service.
        auto *step4 = waitForStep<DQServicePerformanceStep4Screen>();
        QVERIFY(step4);
        auto *services = formOf<DQServicePerformanceStep4Widget>(step4);
        QTest::mouseClick(services->choiceList()->checkBoxes().at(1)->box(), Qt::LeftButton);
        saveAndNext(step4);

        // Step 5: the balance of the logbook, with its printer.
        auto *step5 = waitForStep<DQDecisionForBalanceStep5Screen>();
        QVERIFY(step5);
        auto *decision = formOf<DQDecisionForBalanceStep5Widget>(step5);
        QCOMPARE(decision->modelField()->text(), QStringLiteral("XS-4200"));
        saveAndNext(step5);

        // Step 6: the reviewer signs in the signature dialog, then Submit.
        auto *step6 = waitForStep<AcceptanceStepScreen>();
        QVERIFY(step6);
        auto *acceptance = formOf<AcceptanceStepForm>(step6);
        auto *request = acceptance->findChild<TulvoButton *>(QStringLiteral("requestReviewButton"));
        QVERIFY(request);
        press(request);
        SignaturePadDialogBox *dialog = nullptr;
        // The dialog is searched from the window rather than from the screen, and looked up again
        // on each retry, since it need not exist yet right after the press.
        QTRY_VERIFY_WITH_TIMEOUT((dialog = _dq.root()->window()->findChild<SignaturePadDialogBox *>()) && dialog->isVisible(),
                                 waitMs);
        QVERIFY(!dialog->companyField());
        QTest::keyClicks(dialog->firstNameField()->lineEdit(), "Rolf");
        QTest::keyClicks(dialog->lastNameField()->lineEdit(), "Reviewer");
        QTest::keyClicks(dialog->designationField()->lineEdit(), "Head of QA");
        drawOn(dialog->pad());
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        press(dialog->submitButton());
        QTRY_VERIFY(acceptance->isSigned());
        // The form joins first and last name with a space: Rolf and Reviewer give Rolf Reviewer.
        QCOMPARE(acceptance->reviewerNameField()->text(), QStringLiteral("Rolf Reviewer"));
        saveAndNext(step6);

        ConfirmationDialog *done = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((done = _dq.root()->window()->findChild<ConfirmationDialog *>()) && done->isVisible(), waitMs);
        // The task behind the confirmation's button is awaited before the received requests are
        // counted.
        awaitTask(done->press());

        // The server has the whole DQ; the column has moved on to the IQ.
        const Json review = _dq.received("api/v1/LogBook/Review");
        QCOMPARE(review.size(), 1u);
        QCOMPARE(review[0]["reviewer"]["reviewerLastName"], Json("Reviewer"));
        // Ties the signature to the same DQ that step 2's route named.
        QCOMPARE(review[0]["qualificationID"], Json(dqID));
        // Exactly one request per step shows that no save was skipped or sent twice on the way.
        for (const char *path :
             {"api/v1/DQ/Step1", "api/v1/DQ/Step2", "api/v1/DQ/Step3", "api/v1/DQ/Step4", "api/v1/DQ/Step5"})
            QCOMPARE(_dq.received(QString::fromLatin1(path)).size(), 1u);
        QTRY_COMPARE_WITH_TIMEOUT(_dq.program().childRouteName(), iqVisualCheckStep1().routeName, waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(P::isActive(P::stageOf(QualificationType::IQ)), waitMs);
        QVERIFY(!P::isActive(P::stageOf(QualificationType::DQ)));
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output is included below it;
// without that the link would fail for want of the meta-object.
TULVO_TEST_MAIN(tst_DQEndToEnd)
#include "tst_DQEndToEnd.moc"

/*
 * Drives the application through its user interface against a test server, from a logbook that
 * stands at the PQ to the first QR step, and then checks which requests the server received. Both
 * test slots begin with openLogbookAtThePQ and runThePQ, and part at the routine checks question:
 * Yes goes through a second signed acceptance, No finishes from a popup. The slots share one
 * running program in _e2e, so each resets the server data and builds its own logbook before
 * touching a screen. Helpers report trouble through Qt Test's failure flag or a zero id, which the
 * slots check before they go on.
 */
#include "../dq/DQScreenTestSupport.h"
#include "presentation/screens/pq/PQSteps.h"
#include "presentation/screens/qr/QRSteps.h"
#include "presentation/screens/rc/RCSteps.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/AcceptanceStepScreen.h"
#include "presentation/screens/common/EndToEndSupport.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/dashboard/DashboardScreen.h"
#include "presentation/screens/dashboard/DashboardWidget.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/layouts/QualificationProgress.h"
#include "presentation/screens/pq/PQBasicFunctionsStep1Widget.h"
#include "presentation/screens/rc/RCRoutineChecksByUserStep1Widget.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;

namespace {

// Limit in milliseconds for waits on a new route, screen or popup. The plain QTRY macros in this
// class keep Qt Test's shorter default.
constexpr int e2eWaitMs = 20000;

// Delivers one mouse event synchronously, bypassing the window system. `button` is the one that
// caused the event, `buttons` the set held down once it has happened, so the two differ for moves
// and releases.
void e2eMouse(QWidget *widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A stroke on a signature pad, as a hand draws it.
void e2eDraw(QWidget *pad)
{
    const QList<QPointF> path{{30, 30}, {120, 100}, {300, 40}};
    e2eMouse(pad, QEvent::MouseButtonPress, path.first(), Qt::LeftButton, Qt::LeftButton);
    // No button changes state during a move, hence NoButton as the cause, while the left button
    // stays in the held set so that the move counts as a drag.
    for (qsizetype i = 1; i < path.size(); ++i)
        e2eMouse(pad, QEvent::MouseMove, path[i], Qt::NoButton, Qt::LeftButton);
    e2eMouse(pad, QEvent::MouseButtonRelease, path.last(), Qt::LeftButton, Qt::NoButton);
}

QString e2eText(const char *key)
{
    return tulvoText(QString::fromLatin1(key));
}

// Types into a text box, one line or several, as the keyboard does.
void e2eType(TulvoFormTextBox *box, const QString &typed)
{
    // A box offers either a line edit or a multi-line editor. The cast gives both branches of the
    // conditional a common type.
    QWidget *editor = box->lineEdit() ? static_cast<QWidget *>(box->lineEdit()) : box->textEdit();
    // QVERIFY returns from this helper only. The caller carries on, with the test already marked
    // as failed.
    QVERIFY(editor);
    editor->setFocus();
    QTest::keyClicks(editor, typed);
}

// Builds the server's record of one qualification stage, not a draft and with no reviewer or
// review date. Only the status, step number and name vary.
Json chainEntry(qint64 status, qint64 stepNo, const char *name)
{
    return Json{{"id", 1},
                {"status", status},
                {"stepNo", stepNo},
                {"isSavedDraft", false},
                {"qualificationReviewedBy", nullptr},
                {"qualificationName", name},
                {"qualificationReviewedDate", nullptr}};
}

} // namespace

// The end of the chain as a user runs it: a logbook whose OQ is completed
// opens at the PQ; its two steps, then the routine checks, answered Yes (with
// their acceptance) or No (done at once), lead to the qualification report.
class tst_PQRCEndToEnd : public QObject {
    Q_OBJECT

    QualificationProgram _e2e;

    QWidget *page() const { return _e2e.router()->topPage(); }

    // The screen type follows from the form through StepScreenOf. A form whose screen has to be
    // named explicitly passes it as the second argument, as accept() does.
    template <class Form, class Screen = StepScreenOf<Form>>
    Form *waitForForm()
    {
        return e2etest::waitForForm<Form, Screen>(_e2e, e2eWaitMs);
    }

    // Fills in and submits the signature dialog that a review request opens. It returns only once
    // the dialog is gone or hidden, so the caller can use the form behind it again.
    void signDialog()
    {
        SignaturePadDialogBox *dialog = nullptr;
        // The condition is evaluated again on each retry, so the search is repeated and `dialog`
        // is assigned until a visible one turns up.
        QTRY_VERIFY_WITH_TIMEOUT((dialog = _e2e.root()->window()->findChild<SignaturePadDialogBox *>()) && dialog->isVisible(),
                                 e2eWaitMs);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const std::pair<TulvoFormTextBox *, QString> entries[] = {{dialog->firstNameField(), QStringLiteral("Rolf")},
                                                                  {dialog->lastNameField(), QStringLiteral("Reviewer")},
                                                                  {dialog->designationField(), QStringLiteral("Head of QA")}};
        for (const auto &[field, value] : entries) {
            // Typing adds to whatever text is there, so a prefilled name would otherwise end up
            // joined to the new one.
            field->lineEdit()->clear();
            e2eType(field, value);
        }
        // The stroke uses fixed pixel positions, so drawing waits until the layout has given the
        // pad a real width.
        QTRY_VERIFY(dialog->pad()->width() > 100);
        e2eDraw(dialog->pad());
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        press(dialog->submitButton());
        // The lookup comes first: `dialog` is dereferenced only while a signature dialog still
        // exists in the window, not after its deletion.
        QTRY_VERIFY(!_e2e.root()->window()->findChild<SignaturePadDialogBox *>() || !dialog->isVisible());
    }

    // Signs the acceptance on screen and proceeds from its success popup.
    void accept(const QString &nextRoute)
    {
        auto *form = waitForForm<AcceptanceStepForm, AcceptanceStepScreen>();
        QVERIFY(form);
        press(form->requestReviewButton());
        signDialog();
        // Saving comes after the form itself reports the signature; the closed dialog alone does
        // not show that.
        QTRY_VERIFY(form->isSigned());
        press(form->view()->footer()->button(Button::SaveAndNext));
        ConfirmationDialog *done = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((done = _e2e.root()->window()->findChild<ConfirmationDialog *>()) && done->isVisible(), e2eWaitMs);
        awaitTask(done->press());
        // The route to expect is the caller's choice, since the PQ acceptance leads to the routine
        // checks and theirs to the QR.
        QTRY_COMPARE_WITH_TIMEOUT(_e2e.program().childRouteName(), nextRoute, e2eWaitMs);
    }

    // A new logbook on the server whose OQ is completed, opened from the dashboard.
    qint64 openLogbookAtThePQ()
    {
        // The dashboard wait below needs exactly one row, and the second test expects one review
        // although the first sends two. Both rest on this reset.
        _e2e.server().control({{"resetData", true}});
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
        Json form = storetest::sampleLogBook(0).toJson();
        form["language"] = "en";
        const qint64 logBook = awaitTask(LogBookRepo().createLogBook(form, RequestKey::generate())).data["id"].get<qint64>();
        // The three earlier stages get the same status value and their own step numbers, and PQ is
        // named as the current one. There is no entry for the PQ itself.
        const Json status{{"currentQualification", "PQ"},
                          {"tulvoStatus", 1},
                          {"designQualificationStatus", chainEntry(4, 6, "DQ")},
                          {"installationQualificationStatus", chainEntry(4, 11, "IQ")},
                          {"operationQualificationStatus", chainEntry(4, 10, "OQ")}};
        if (_e2e.server().controlAt(QStringLiteral("__control/logBookStatus"), {{"logBookID", logBook}, {"status", status}})
                .is_null())
            return 0;
        HomeScreen *home = _e2e.program().home();
        if (!home)
            return 0;
        // The dashboard is opened only after the logbook and its status are on the server, so that
        // what it loads already includes them.
        home->replaceChild(DashboardRoute());
        DashboardScreen *dashboard = nullptr;
        (void)TestWait::waitFor([&] {
            // The current widget is looked up on each pass because the route change may not have
            // put the dashboard in place yet. The cast yields null for any other screen, which
            // keeps the wait going.
            dashboard = qobject_cast<DashboardScreen *>(home->outlet()->currentWidget());
            return dashboard && dashboard->isLoaded() && dashboard->listBody()
                   && dashboard->listBody()->rows().size() == 1;
        }, e2eWaitMs);
        if (!dashboard || !dashboard->listBody())
            return 0;
        auto *grid = qobject_cast<DalmiDataGrid *>(dashboard->listBody()->grid());
        if (!grid)
            return 0;
        const QRect view = grid->actionRect(0, GridAction::view);
        // Item views take mouse input on their viewport, so the click goes there, at the centre of
        // the first row's view action.
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, view.center());
        return logBook;
    }

    // Answers the first PQ step, saves it and signs the acceptance, ending at the routine checks.
    // It starts by waiting for the PQ route, as openLogbookAtThePQ returns right after its click.
    void runThePQ()
    {
        QTRY_COMPARE_WITH_TIMEOUT(_e2e.program().childRouteName(), pqBasicFunctionsStep1().routeName, e2eWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(QualificationProgress::isActive(QualificationProgress::stageOf(QualificationType::PQ)), e2eWaitMs);
        auto *pq1 = waitForForm<PQBasicFunctionsStep1Widget>();
        QVERIFY(pq1);
        // Option 0 is Yes and option 1 is No: the second answer below, at index 1, reaches the
        // server as "No".
        QTest::mouseClick(pq1->answerField("pqStep1WeighingBalance")->field()->options().at(0), Qt::LeftButton);
        e2eType(pq1->descriptionField("pqStep1WeighingBalance"), "Daily weighing of samples");
        QTest::mouseClick(pq1->answerField("pqStep1BalanceConditions")->field()->options().at(1), Qt::LeftButton);
        press(pq1->view()->footer()->button(Button::SaveAndNext));
        QTRY_COMPARE_WITH_TIMEOUT(_e2e.program().childRouteName(), pqAcceptanceStep2().routeName, e2eWaitMs);
        accept(rcRoutineChecksByUserStep1().routeName);
    }

private slots:
    // When this fails, Qt Test runs none of the test slots.
    void initTestCase() { QVERIFY(_e2e.start()); }

    void cleanupTestCase() { _e2e.stop(); }

    void theChainEndsWithTheRoutineChecksAnsweredYes()
    {
        const qint64 logBook = openLogbookAtThePQ();
        QVERIFY(logBook > 0);
        runThePQ();
        // A failed check inside runThePQ leaves only that helper, so the slot has to stop by
        // itself before using a screen that may not be there.
        if (QTest::currentTestFailed())
            return;

        auto *rc1 = waitForForm<RCRoutineChecksByUserStep1Widget>();
        QVERIFY(rc1);
        QTest::mouseClick(rc1->question()->field()->options().at(0), Qt::LeftButton);
        // isVisibleTo asks whether the section would show if the form did, so the answer does not
        // depend on the window's own state.
        QVERIFY(rc1->yesSection()->isVisibleTo(rc1));
        QTest::mouseClick(rc1->customInstructionsBox()->box(), Qt::LeftButton);
        StepEntryList *instructions = rc1->instructionList();
        QTest::mouseClick(instructions->addButton()->iconButton(), Qt::LeftButton);
        QTRY_VERIFY(instructions->dialog() && instructions->dialog()->isVisible());
        e2eType(instructions->dialogFields()[0], "Clean");
        e2eType(instructions->dialogFields()[1], "Clean the pan and the draft shield");
        press(instructions->dialog()->box()->doneButton());
        // The list drops its dialog once the entry is taken. Waiting for that keeps the next click
        // from landing while it is still open.
        QTRY_VERIFY(!instructions->dialog());
        // The option at index 3 reveals the day count field, which is why the next line waits for
        // it.
        QTest::mouseClick(rc1->intervalField()->field()->options().at(3), Qt::LeftButton);
        QTRY_VERIFY(rc1->dayCountField()->isVisibleTo(rc1));
        // The field accepts digits only: of "3x0" the x is refused and "30" remains, which is also
        // the text the server gets as routineIntervalDays.
        e2eType(rc1->dayCountField(), "3x0");
        QCOMPARE(rc1->dayCountField()->text(), QStringLiteral("30"));
        StepEntryList *weights = rc1->testWeightList();
        QTest::mouseClick(weights->addButton()->iconButton(), Qt::LeftButton);
        QTRY_VERIFY(weights->dialog() && weights->dialog()->isVisible());
        // The values follow the order of the dialog's fields. The last, "TW-200", is checked below
        // as testSubstanceNumber.
        const QStringList values{"200 g", "E2", "0.3 mg", "15-01-2024", "0.5 mg", "TW-200"};
        for (int i = 0; i < 6; ++i)
            e2eType(weights->dialogFields()[i], values[i]);
        press(weights->dialog()->box()->doneButton());
        QTRY_VERIFY(!weights->dialog());
        press(rc1->view()->footer()->button(Button::SaveAndNext));
        QTRY_COMPARE_WITH_TIMEOUT(_e2e.program().childRouteName(), rcAcceptanceStep2().routeName, e2eWaitMs);
        accept(qrEquipmentQualificationStep1().routeName);
        // The route carries the answer onward: false here, true when the routine checks were
        // answered No.
        QVERIFY(!_e2e.router()->topRoute().argsOr<StepRouteArgs>().values.isRCSkipped);
        QTRY_VERIFY_WITH_TIMEOUT(QualificationProgress::isActive(QualificationProgress::stageOf(QualificationType::QR)), e2eWaitMs);

        const Json pq1 = _e2e.received("api/v1/PQ/Step1");
        QCOMPARE(pq1.size(), 1u);
        QCOMPARE(pq1[0]["descriptionOfBalance"], Json("Daily weighing of samples"));
        QCOMPARE(pq1[0]["pqStep1BalanceConditions"], Json("No"));
        const Json rc = _e2e.received("api/v1/RC");
        QCOMPARE(rc.size(), 1u);
        QCOMPARE(rc[0]["routineIntervalDays"], Json("30"));
        QCOMPARE(rc[0]["instructions"].size(), 1u);
        QCOMPARE(rc[0]["testWeights"][0]["testSubstanceNumber"], Json("TW-200"));
        // Two acceptances were signed, so two reviews arrive in that order: the PQ's with 1004,
        // then the routine checks' with 1005.
        const Json reviews = _e2e.received("api/v1/LogBook/Review");
        QCOMPARE(reviews.size(), 2u);
        QCOMPARE(reviews[0]["qualificationName"], Json(1004));
        QCOMPARE(reviews[1]["qualificationName"], Json(1005));
    }

    void theChainEndsWithTheRoutineChecksAnsweredNo()
    {
        const qint64 logBook = openLogbookAtThePQ();
        QVERIFY(logBook > 0);
        runThePQ();
        if (QTest::currentTestFailed())
            return;
        auto *rc1 = waitForForm<RCRoutineChecksByUserStep1Widget>();
        QVERIFY(rc1);
        QTest::mouseClick(rc1->question()->field()->options().at(1), Qt::LeftButton);
        // Answering No hides the stepper, as no acceptance step follows.
        QVERIFY(!rc1->view()->isStepperShown());
        e2eType(rc1->remarks(), "Checked by the service only");
        press(rc1->view()->footer()->button(Button::SaveAndNext));
        ConfirmationDialog *done = nullptr;
        // Saving leads straight to the success popup, with no review request or signature in
        // between.
        QTRY_VERIFY_WITH_TIMEOUT((done = _e2e.root()->window()->findChild<ConfirmationDialog *>()) && done->isVisible(), e2eWaitMs);
        awaitTask(done->press());
        QTRY_COMPARE_WITH_TIMEOUT(_e2e.program().childRouteName(), qrEquipmentQualificationStep1().routeName, e2eWaitMs);
        QVERIFY(_e2e.router()->topRoute().argsOr<StepRouteArgs>().values.isRCSkipped);
        QCOMPARE(_e2e.received("api/v1/RC")[0]["routineCheckRemarks"], Json("Checked by the service only"));
        // The single review is the one from the PQ acceptance in runThePQ; the routine checks add
        // none on this path.
        QVERIFY(_e2e.received("api/v1/LogBook/Review").size() == 1u);
    }
};

TULVO_TEST_MAIN(tst_PQRCEndToEnd)
#include "tst_PQRCEndToEnd.moc"

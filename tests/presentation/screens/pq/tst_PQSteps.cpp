/*
 * Runs the PQ screens inside a running QualificationProgram and checks what they leave behind. A
 * test makes a logbook (online or offline), seeds it through the repositories or the local store,
 * opens a step by its route, and drives the form by clicks or direct calls. It then compares the
 * route on top, the requests the server received and the locally stored JSON. The program and the
 * recording prompts are shared by the whole class, so tests take a fresh logbook where they need
 * one, and cleanup() closes what a test leaves open.
 */
#include "presentation/screens/common/IQAndOQSteps.h"
#include "../dq/DQScreenTestSupport.h"
#include "presentation/screens/common/QualificationStepper.h"
#include "presentation/screens/rc/RCSteps.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/AcceptanceStepScreen.h"
#include "presentation/screens/pq/PQBasicFunctionsStep1Widget.h"
#include "presentation/screens/pq/PQSteps.h"
#include "repository/OQRepo.h"
#include "repository/PQRepo.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/PQData.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "support/DialogShot.h"
#include "support/MetaTypes.h"
#include "support/SignedPeople.h"
#include "support/TestMain.h"

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using PQBasicFunctionsStep1Screen = StepScreenOf<PQBasicFunctionsStep1Widget>;

namespace {

// Looks a key up through tulvoText. The data rows hold keys such as LBLYes instead of shown words,
// so answers are chosen by the same text the form displays.
QString pqTestText(const char *key)
{
    return tulvoText(QString::fromLatin1(key));
}

} // namespace

// The performance qualification: the PQ and RC steppers, PQ step 1 (online,
// offline, read-only and edit mode) and the PQ's acceptance.
class tst_PQSteps : public QObject {
    Q_OBJECT

    QualificationProgram _pq;
    // Handed to EditDataManager in initTestCase and kept here to read commentsAsked. The count
    // runs on across tests, so a test notes it first and compares the difference.
    std::shared_ptr<RecordingPrompts> _prompts;

    // Goes through the step's route, as the program does, so the route values decide whether the
    // form opens fresh, read-only or completed. Callers check the result for null before using it.
    PQBasicFunctionsStep1Widget *openStep1(StepRouteValues values)
    {
        auto *screen = _pq.openStep<PQBasicFunctionsStep1Screen>(pqBasicFunctionsStep1().route(values));
        return formOf<PQBasicFunctionsStep1Widget>(screen);
    }

    // Same way in as openStep1, for the acceptance step; the form returned is the one inside the
    // screen just opened.
    AcceptanceStepForm *openStep2(StepRouteValues values)
    {
        auto *screen = _pq.openStep<AcceptanceStepScreen>(pqAcceptanceStep2().route(values));
        return formOf<AcceptanceStepForm>(screen);
    }

    // A PQ of the logbook on the server holding step 1 with these answers.
    static qint64 onlinePQ(qint64 logBook, const QString &first = "Yes", const QString &description = "daily")
    {
        // Goes to the repository directly, without the form, so none of the form's checks apply: a
        // test may store "No" with an empty description or "Yes" with "daily".
        const Json body{{"logBookID", logBook},
                        {"pqStep1WeighingBalance", first.toStdString()},
                        {"pqStep1BalanceConditions", "No"},
                        {"descriptionOfBalance", description.toStdString()},
                        {"descriptionOfCondition", ""},
                        {"pqStep1Remarks", "N/A"},
                        {"language", "en"},
                        {"userId", "1"},
                        {"isSavedForLater", false}};
        // The new PQ's identifier comes from the answer's data. Tests pass it on as the route's
        // qualificationID or to review().
        return awaitTask(PQRepo().updatePQStep1(body, RequestKey::generate())).data["performanceQualificationID"].get<qint64>();
    }

    // Reviews a qualification straight on the server. In this class typeID is 1003 for the OQ and
    // 1004 for the PQ. The dates are fixed, so tests can compare what is shown: the review date
    // 2024-05-03 appears in acceptanceReadOnly as 03-05-2024.
    static void review(qint64 logBook, qint64 typeID, qint64 id, const Reviewer &reviewer)
    {
        Json reviewerJson = reviewer.toJson();
        reviewerJson["reviewedDate"] = "2024-05-03T11:00:00";
        awaitTask(LogBookRepo().reviewLogBook({{"reviewer", reviewerJson},
                                              {"logBookID", std::to_string(logBook)},
                                              {"executor", {{"executedDate", "2024-05-02T11:00:00"}}},
                                              {"qualificationName", typeID},
                                              {"qualificationID", id}}, RequestKey::generate()));
    }

    // A local PQ at step 1, as step 1 leaves it offline.
    static void offlinePQ(qint64 logBook)
    {
        // The seeded answer is "No" so that step1CreatesOffline, which saves "Yes", can tell a
        // replaced record from an untouched one. Identifier 0 is the normal value of a PQ that
        // exists only locally.
        PQDetails record;
        record.logBookID = logBook;
        record.performanceQualificationID = 0;
        record.performanceQualificationStatus = 1;
        PerformanceQualificationStep1 step;
        step.pqStep1WeighingBalance = "No";
        record.performanceQualificationStep1 = step;
        Executor executor;
        executor.executedBy = QString::fromLatin1(QualificationProgram::demoUserId);
        executor.executedDate = "2024-05-02T10:00:00";
        record.executor = executor;
        // QVERIFY returns from this helper only. The failure still marks the running test as
        // failed, though the test's next lines run.
        QVERIFY(awaitTask(PQData().updatePQ(record, false, 1)));
    }

    // Reads the stored PQ back as JSON, so tests can compare single keys or the whole record.
    // Without a stored PQ the result is a null Json.
    static Json localPQ(qint64 logBook)
    {
        const PQView view = awaitTask(PQData().getPQDetails(QString::number(logBook)));
        return view.data ? view.data->toJson() : Json();
    }

    // Clicks the real footer button and waits until the form reports the end of the submit. The
    // signal also comes when the submit is refused, as acceptanceOnline shows by submitting an
    // unsigned form.
    void submit(AcceptanceStepForm *form)
    {
        // The spy must exist before the click. If the signal comes during the click, count()
        // already sees it; wait() alone would miss it and run its full 10 seconds.
        QSignalSpy finished(form, &AcceptanceStepForm::submitFinished);
        QTest::mouseClick(form->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QVERIFY(finished.count() || finished.wait(10000));
    }

    // The confirmation shown after a successful acceptance, looked up below the program's root
    // widget.
    ConfirmationDialog *popup() const { return TestWait::child<ConfirmationDialog>(_pq.root()); }

    // Gives the smallest set of answers step 1 accepts. Yes needs a description, so one is typed
    // after the answer is chosen; NA needs none, which is why descriptionOfCondition stays empty
    // in the expected bodies.
    static void answerBoth(PQBasicFunctionsStep1Widget *form)
    {
        form->answer("pqStep1WeighingBalance", pqTestText("LBLYes"));
        form->descriptionField("pqStep1WeighingBalance")->setText("weekly tests");
        form->answer("pqStep1BalanceConditions", pqTestText("LBLNA"));
    }

private slots:
    void initTestCase()
    {
        // The program starts once for the class, not for each test. If it fails here, Qt Test runs
        // none of the test functions.
        QVERIFY(_pq.start());
        _prompts = std::make_shared<RecordingPrompts>();
        EditDataManager::setPrompts(_prompts);
    }

    // Qt Test calls this after each test function and after each data row, so a dialog left open
    // by one row does not meet the lookups of the next.
    void cleanup() { closeLeftovers(_pq); }

    void cleanupTestCase()
    {
        // The prompts are set on the class EditDataManager, not on an object of this test, so they
        // are taken back before the program stops.
        EditDataManager::setPrompts({});
        _pq.stop();
    }

    void steppers_data()
    {
        // Both steppers have two steps and follow the same rules, so each row exists once for the
        // PQ and once for the RC. A row gives the progress and the expected state of each step as
        // one letter.
        QTest::addColumn<bool>("isRC");
        QTest::addColumn<int>("stepNo");
        QTest::addColumn<int>("currentStep");
        QTest::addColumn<bool>("isCompleted");
        QTest::addColumn<QString>("states");  // c complete, e editing, - disabled
        for (const bool isRC : {false, true}) {
            const char *name = isRC ? "RC" : "PQ";
            QTest::addRow("%s progress 0: nothing", name) << isRC << 0 << 1 << false << "--";
            QTest::addRow("%s progress 1", name) << isRC << 1 << 1 << false << "e-";
            QTest::addRow("%s progress 2", name) << isRC << 2 << 2 << false << "ce";
            // Progress beyond the two steps without the completed flag leaves both disabled, just
            // like progress 0.
            QTest::addRow("%s progress 3: nothing", name) << isRC << 3 << 2 << false << "--";
            // The completed flag outweighs the progress: with stepNo 1 and currentStep 1 the row
            // above expects "e-", here both steps count as complete.
            QTest::addRow("%s completed", name) << isRC << 1 << 1 << true << "cc";
        }
    }

    // The states follow the progress; a tap opens the step read-only exactly
    // when it is complete, with the stepper's identifier, flags and progress;
    // a disabled step opens nothing.
    void steppers()
    {
        QFETCH(bool, isRC);
        QFETCH(int, stepNo);
        QFETCH(int, currentStep);
        QFETCH(bool, isCompleted);
        QFETCH(QString, states);
        // 9 and the saved-draft flag have no part in the expected states. They are there to be
        // found again in the route's values below.
        const StepperValues values{.qualificationID = 9,
                                   .currentStep = currentStep,
                                   .isCompleted = isCompleted,
                                   .isSavedDraft = true,
                                   .stepNo = stepNo};
        // The stepper has no parent widget, so the unique_ptr owns it and frees it at the end of
        // the row.
        std::unique_ptr<QualificationStepper> stepper;
        if (isRC)
            stepper = std::make_unique<QualificationStepper>(rcSteps(), values);
        else
            stepper = std::make_unique<QualificationStepper>(pqSteps(), values);
        // The states are folded into one word so that a failure shows the whole pattern, for
        // example "ce" against "e-". The comparison also fixes the number of steps at two, since a
        // third would add a letter.
        QString shown;
        for (StepperState s : stepper->states())
            shown += s == StepperState::Complete ? QLatin1Char('c') : s == StepperState::Editing ? QLatin1Char('e') : QLatin1Char('-');
        QCOMPARE(shown, states);
        // With "ce", index 0 must lead to step 1 read-only and index 1 to step 2 open for input.
        for (int i = 0; i < 2; ++i) {
            if (states[i] == QLatin1Char('-'))
                continue;
            const PageRouteInfo route = stepper->routeForTap(i);
            const QString expected = isRC ? (i == 0 ? rcRoutineChecksByUserStep1().routeName : rcAcceptanceStep2().routeName)
                                          : (i == 0 ? pqBasicFunctionsStep1().routeName : pqAcceptanceStep2().routeName);
            QCOMPARE(route.routeName(), expected);
            // The route is turned back into step values; a route that belongs to no step would
            // give an empty optional, so it is checked before the reads below.
            const std::optional<StepRouteTarget> target = stepRouteTarget(route);
            QVERIFY(target);
            QCOMPARE(target->values.qualificationID, 9);
            QCOMPARE(target->values.isReadOnly, states[i] == QLatin1Char('c'));
            QCOMPARE(target->values.isCompleted, isCompleted);
            QVERIFY(target->values.isSavedDraft);
            QCOMPARE(target->values.stepNo, stepNo);
        }
    }

    // The first two columns hold text keys for the two answers, and an empty one leaves the
    // question unanswered. In the last row both questions are answered, so the snack bar for
    // missing fields must stay away and the description's own error shows instead.
    void step1Checks_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("snackBar");
        QTest::addRow("both missing") << "" << "" << "" << true;
        QTest::addRow("first missing") << "" << "LBLNo" << "" << true;
        QTest::addRow("second missing") << "LBLNA" << "" << "" << true;
        QTest::addRow("Yes without description") << "LBLYes" << "LBLNo" << "" << false;
    }

    // Missing answers show their errors and the snack bar; a Yes without its
    // description shows the description's error; nothing is sent, no backup kept.
    void step1Checks()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, description);
        QFETCH(bool, snackBar);
        const qint64 logBook = _pq.newLogbook(false);
        // stepNo 0 is a PQ not yet begun: the form is open for input and its footer has Exit and
        // Save and Next, without a Back button.
        PQBasicFunctionsStep1Widget *form = openStep1({.stepNo = 0});
        QVERIFY(form);
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Exit, Button::SaveAndNext}));
        QVERIFY(qobject_cast<QualificationStepper *>(form->view()->stepper()));
        QCOMPARE(form->view()->stepper()->objectName(), QStringLiteral("PQStepper"));
        QVERIFY(!form->view()->helpIcon());
        if (!first.isEmpty())
            form->answer("pqStep1WeighingBalance", pqTestText(first.toLatin1()));
        if (!second.isEmpty())
            form->answer("pqStep1BalanceConditions", pqTestText(second.toLatin1()));
        // The task is awaited directly instead of clicking, so the checks have finished when the
        // next lines look at their errors.
        awaitTask(form->view()->saveAndNext());
        // isVisibleTo(form) asks whether the label would show with the form, which does not depend
        // on the window being on screen. Each label must match its own question, so "first
        // missing" shows one error, not two.
        QCOMPARE(form->answerField("pqStep1WeighingBalance")->errorLabel()->isVisibleTo(form), first.isEmpty());
        QCOMPARE(form->answerField("pqStep1BalanceConditions")->errorLabel()->isVisibleTo(form), second.isEmpty());
        QCOMPARE(SnackBar::current(form->view()) != nullptr, snackBar);
        if (snackBar) {
            QVERIFY(SnackBar::current(form->view()));
            QCOMPARE(SnackBar::current(form->view())->text(), qtTrId("LBLPleaseprovideinputfortherequiredfields"));
        }
        if (first == QLatin1String("LBLYes"))
            QCOMPARE(form->descriptionField("pqStep1WeighingBalance")->errorText(),
                     qtTrId("pq.LBLPleaseProvideTheDescription"));
        // A refused save must not move on: step 1 is still the route on top.
        QCOMPARE(_pq.program().childRouteName(), pqBasicFunctionsStep1().routeName);
        QVERIFY(_pq.received("api/v1/PQ/Step1").empty());
        // The backup is looked up under the stepNo the step was opened with, 0 here and 1 in
        // step1AnswerData, and under the PQ's type 1004.
        const std::optional<TulvoResponse> backup =
            awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), 0, 1004));
        // Having no backup can show as no response at all or as a response with null data; both
        // are accepted.
        QVERIFY(!backup || backup->data.is_null());
    }

    // The question names the model; leaving Yes empties and hides the description.
    void step1QuestionAndDescription()
    {
        _pq.newLogbook(false);
        PQBasicFunctionsStep1Widget *form = openStep1({.stepNo = 0});
        QVERIFY(form);
        // newLogbook also opens the logbook in the progress, so its identifier is read from there.
        // The expected question is then built from the same common values the logbook holds.
        const CommonValues values = awaitTask(StepFlow::commonValues(_pq.progress()->openLogBookID().value()));
        // The model stands between two separately translated pieces of text. A logbook without a
        // model puts nothing there.
        QCOMPARE(form->questionText(), pqTestText("pq.LBLPerformanceOfPQ1") + values.model.value_or(QString())
                                           + pqTestText("pq.LBLPerformanceOfPQ2"));
        // The field exists from the start and is merely hidden, so the pointer stays good while
        // the answer changes below.
        TulvoFormTextBox *description = form->descriptionField("pqStep1WeighingBalance");
        QVERIFY(!description->isVisibleTo(form));
        form->answer("pqStep1WeighingBalance", pqTestText("LBLYes"));
        QVERIFY(description->isVisibleTo(form));
        description->setText("kept?");
        form->answer("pqStep1WeighingBalance", pqTestText("LBLNo"));
        QVERIFY(!description->isVisibleTo(form));
        // Hiding alone would not do: a text that stays in the hidden field could return with the
        // next Yes or go out with the body.
        QVERIFY(description->text().isEmpty());
        // Builds the request without sending it. A body is expected although the second question
        // is still unanswered, so required answers are a matter for the save, not for this call.
        const Json body = awaitTask(form->view()->buildBody(false)).value();
        QCOMPARE(body["descriptionOfBalance"], Json(""));
    }

    // Online: the body key by key, step 2 with the identifier the server answered.
    void step1SavesOnline()
    {
        const qint64 logBook = _pq.newLogbook(false);
        PQBasicFunctionsStep1Widget *form = openStep1({.stepNo = 0});
        QVERIFY(form);
        answerBoth(form);
        // Uses the button instead of calling saveAndNext(), so the link between footer and form is
        // tested too. The save runs on after the click, hence the retrying comparison of the
        // route.
        QTest::mouseClick(form->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_pq.program().childRouteName(), pqAcceptanceStep2().routeName);
        const Json sent = _pq.received("api/v1/PQ/Step1");
        // One click, one request: a second one could create a second PQ.
        QCOMPARE(sent.size(), 1u);
        // A new PQ goes out with identifier 0. The remarks field was not touched, so it is sent as
        // the NA text, not as an empty string.
        const Json expected{{"logBookID", logBook},
                            {"performanceQualificationID", 0},
                            {"pqStep1WeighingBalance", "Yes"},
                            {"pqStep1BalanceConditions", pqTestText("LBLNA").toStdString()},
                            {"descriptionOfBalance", "weekly tests"},
                            {"descriptionOfCondition", ""},
                            {"pqStep1Remarks", pqTestText("LBLNA").toStdString()},
                            {"language", "en"},
                            {"userId", QualificationProgram::demoUserId},
                            {"isSavedForLater", false}};
        // Comparing the dumped text catches a missing or extra key and a changed type, such as "0"
        // for 0, and a failure prints both bodies.
        QCOMPARE(QString::fromStdString(sent[0].dump()), QString::fromStdString(expected.dump()));
        // The route to step 2 carries the server's identifier and none of the flags, so the
        // acceptance opens for input.
        const auto next = _pq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QVERIFY(next.qualificationID > 0);
        QCOMPARE(next.stepNo, 2);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft && !next.isCompleted);
    }

    // Forms the answer's data can take, each with the identifier the route had. An identifier
    // comes from the map or from a bare number. An empty map falls back on the route's, so 7 stays
    // 7, while null data is an error even with 7 in the route. An identifier of 0 online counts as
    // none.
    void step1AnswerData_data()
    {
        QTest::addColumn<Json>("data");
        QTest::addColumn<qint64>("routePQ");
        QTest::addColumn<qint64>("opened");  // 0: step 1 stays and keeps the backup
        QTest::addRow("map") << Json{{"performanceQualificationID", 42}} << qint64(0) << qint64(42);
        QTest::addRow("bare number") << Json(43) << qint64(0) << qint64(43);
        QTest::addRow("no identifier, the route's") << Json::object() << qint64(7) << qint64(7);
        QTest::addRow("no identifier, new PQ") << Json::object() << qint64(0) << qint64(0);
        QTest::addRow("zero") << Json{{"performanceQualificationID", 0}} << qint64(0) << qint64(0);
        QTest::addRow("no data") << Json() << qint64(7) << qint64(0);
    }

    void step1AnswerData()
    {
        QFETCH(Json, data);
        QFETCH(qint64, routePQ);
        QFETCH(qint64, opened);
        const qint64 logBook = _pq.newLogbook(false);
        // The envelope reports success and the HTTP status is 200, so data is the one thing that
        // differs between the rows.
        const Json body{{"version", "1"}, {"responseCode", 10000}, {"error", nullptr}, {"data", data}};
        // The prepared answer has to be in place before the save below sends its request to this
        // path.
        QVERIFY(_pq.server().control({{"fault", {{"path", "api/v1/PQ/Step1"}, {"status", 200}, {"body", body.dump()}}}}));
        // stepNo 1 with the row's identifier, which may be 0. The backup is later looked up under
        // this stepNo, not under the identifier.
        PQBasicFunctionsStep1Widget *form = openStep1({.qualificationID = routePQ, .stepNo = 1});
        QVERIFY(form);
        answerBoth(form);
        awaitTask(form->view()->saveAndNext());
        if (opened) {
            QTRY_COMPARE(_pq.program().childRouteName(), pqAcceptanceStep2().routeName);
            QCOMPARE(_pq.router()->topRoute().argsOr<StepRouteArgs>().values.qualificationID, opened);
        } else {
            QCOMPARE(_pq.program().childRouteName(), pqBasicFunctionsStep1().routeName);
            QVERIFY(SnackBar::current(form->view()));
            QCOMPARE(SnackBar::current(form->view())->text(), qtTrId("LBLErrorduringcommunication"));
            // After an unusable answer the typed answers must survive, so the backup is checked
            // for the actual description and not merely for being there.
            const std::optional<TulvoResponse> backup =
                awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), 1, 1004));
            QVERIFY(backup && backup->data.is_object());
            QCOMPARE(backup->data["descriptionOfBalance"], Json("weekly tests"));
        }
    }

    // Offline: a new local PQ (identifier 0, status 1, stamped by the user)
    // replaces the old one; the progress record stands at PQ step 1; step 2 gets 0.
    void step1CreatesOffline()
    {
        // The argument chooses an offline logbook. The old PQ seeded next is what the save has to
        // replace.
        const qint64 logBook = _pq.newLogbook(true);
        offlinePQ(logBook);
        PQBasicFunctionsStep1Widget *form = openStep1({.stepNo = 0});
        QVERIFY(form);
        answerBoth(form);
        form->remarks()->setText("fine");
        awaitTask(form->view()->saveAndNext());
        QTRY_COMPARE(_pq.program().childRouteName(), pqAcceptanceStep2().routeName);
        const auto next = _pq.router()->topRoute().argsOr<StepRouteArgs>().values;
        // Offline, 0 is the local PQ's proper identifier, so the step moves on with it; the same 0
        // from the server stops the step in step1AnswerData.
        QCOMPARE(next.qualificationID, 0);
        QCOMPARE(next.stepNo, 2);
        QVERIFY(_pq.received("api/v1/PQ/Step1").empty());

        const Json pq = localPQ(logBook);
        QCOMPARE(pq["performanceQualificationID"], Json(0));
        QCOMPARE(pq["performanceQualificationStatus"], Json(1));
        QCOMPARE(pq["logBookID"], Json(logBook));
        QCOMPARE(pq["language"], Json("en"));
        QCOMPARE(pq["createdBy"], Json(QualificationProgram::demoUserId));
        QCOMPARE(pq["modifiedBy"], Json(QualificationProgram::demoUserId));
        // Both stamps must be the same moment: a record just created has not been modified since.
        QCOMPARE(pq["createdDate"], pq["modifiedDate"]);
        QCOMPARE(pq["executor"]["executedBy"], Json(QualificationProgram::demoUserId));
        // The default covers a missing key, so a PQ without the reviewer key and one with a null
        // reviewer both pass.
        QVERIFY(pq.value("reviewer", Json()).is_null());
        const Json &step = pq["performanceQualificationStep1"];
        QCOMPARE(step["performanceQualificationID"], Json(0));
        QCOMPARE(step["pqStep1WeighingBalance"], Json("Yes"));
        QCOMPARE(step["descriptionOfBalance"], Json("weekly tests"));
        QCOMPARE(step["pqStep1Remarks"], Json("fine"));
        // The user belongs to the request body. In the stored record the user appears as
        // createdBy, modifiedBy and executor, and must not slip into the step itself.
        QVERIFY(!step.contains("userId"));
        // The progress record names the step just saved, 1, while the route above names the one to
        // open, 2. The two numbers are meant to differ.
        const Json status = QualificationProgram::localStatus(logBook)["performanceQualificationStatus"];
        QCOMPARE(status["status"], Json(1));
        QCOMPARE(status["stepNo"], Json(1));
        QCOMPARE(status["isSavedDraft"], Json(false));
    }

    void step1ReadOnlyNext_data()
    {
        QTest::addColumn<bool>("isCompleted");
        QTest::addRow("in progress") << false;
        QTest::addRow("completed") << true;
    }

    // stepNo 2: read-only with Next only, which opens step 2 read-only exactly
    // when the PQ is completed.
    void step1ReadOnlyNext()
    {
        QFETCH(bool, isCompleted);
        const qint64 logBook = _pq.newLogbook(false);
        // Stored with the helper's defaults, Yes and "daily", which the form must show again
        // below.
        const qint64 pq = onlinePQ(logBook);
        // isReadOnly is left unset on purpose: stepNo 2 alone has to make step 1 read-only, since
        // it has already been passed.
        PQBasicFunctionsStep1Widget *form = openStep1({.qualificationID = pq, .isCompleted = isCompleted, .stepNo = 2});
        QVERIFY(form);
        QVERIFY(form->view()->isReadOnly());
        QCOMPARE(form->answerOf("pqStep1WeighingBalance"), QStringLiteral("Yes"));
        QCOMPARE(form->descriptionField("pqStep1WeighingBalance")->text(), QStringLiteral("daily"));
        QCOMPARE(form->view()->footer()->buttonKinds(), QList<Button>{Button::Next});
        QTest::mouseClick(form->view()->footer()->button(Button::Next)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_pq.program().childRouteName(), pqAcceptanceStep2().routeName);
        const auto next = _pq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, pq);
        // In the "in progress" row step 2 opens for input although step 1 was read-only; the
        // read-only state is not simply handed on.
        QCOMPARE(next.isReadOnly, isCompleted);
        QCOMPARE(next.stepNo, 2);
    }

    // An answer and its description are two recorded fields. From No to Yes the description goes
    // from empty to "after repair", so two entries are expected; from No to NA it is empty before
    // and after, so one. Choosing the same answer again still records one entry.
    void step1EditMode_data()
    {
        QTest::addColumn<QString>("stored");       // the stored first answer (key)
        QTest::addColumn<QString>("chosen");       // the new one (key)
        QTest::addColumn<QString>("description");  // typed after choosing
        QTest::addColumn<QStringList>("recorded"); // the fields recorded, in order
        QTest::addRow("No to Yes: the description depends")
            << "LBLNo" << "LBLYes" << "after repair" << QStringList{"pqStep1WeighingBalance", "descriptionOfBalance"};
        QTest::addRow("Yes to NA: the description emptied")
            << "LBLYes" << "LBLNA" << "" << QStringList{"pqStep1WeighingBalance", "descriptionOfBalance"};
        QTest::addRow("No to NA: one entry") << "LBLNo" << "LBLNA" << "" << QStringList{"pqStep1WeighingBalance"};
        QTest::addRow("Yes to Yes: one entry") << "LBLYes" << "LBLYes" << "" << QStringList{"pqStep1WeighingBalance"};
    }

    // A completed PQ: an answer changed to or from Yes records its description
    // as a dependent change under the same comment.
    void step1EditMode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        QFETCH(QString, description);
        QFETCH(QStringList, recorded);
        const qint64 logBook = _pq.newLogbook(false);
        const QString storedText = pqTestText(stored.toLatin1());
        // A description is stored just with Yes, as the form itself would leave it. The comparison
        // with the literal "Yes" holds because the tests run in English.
        const qint64 pq = onlinePQ(logBook, storedText, storedText == QLatin1String("Yes") ? "daily" : "");
        // The review completes the PQ on the server, which the status 3 checked below depends on.
        review(logBook, 1004, pq, signedReviewer("Rita", "Review", "QA lead"));
        PQBasicFunctionsStep1Widget *form =
            openStep1({.qualificationID = pq, .isReadOnly = true, .isCompleted = true, .stepNo = 2});
        QVERIFY(form);
        StepView *view = form->view();
        QCOMPARE(view->status(), 3);
        QVERIFY(view->editSwitch());
        view->setEditMode(true);
        TulvoLabelText *label = form->answerField("pqStep1WeighingBalance")->label();
        // The icon appears once edit mode has taken hold, so the test waits for it. Clicking it
        // opens this one question for change.
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        form->answer("pqStep1WeighingBalance", pqTestText(chosen.toLatin1()));
        if (!description.isEmpty()) {
            // Checked on its own because setText proves nothing here: a QLineEdit takes text from
            // code even when it is read-only for the user.
            QVERIFY(!form->descriptionField("pqStep1WeighingBalance")->lineEdit()->isReadOnly());
            form->descriptionField("pqStep1WeighingBalance")->setText(description);
        }
        const int asked = _prompts->commentsAsked;
        // Set up before the save icon is clicked, so that the signal that ends the recording is
        // not missed.
        QSignalSpy done(view, &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        QVERIFY(done.wait(10000));
        // One comment covers both changes; asking a second time for the dependent description
        // would make this asked + 2.
        QCOMPARE(_prompts->commentsAsked, asked + 1);
        const Json sent = _pq.received("api/v1/LogBook/Qualification");
        QCOMPARE(int(sent.size()), recorded.size());
        // The order is part of the check: the answer goes first and its description follows, both
        // under step 1 and type 1004.
        for (int i = 0; i < recorded.size(); ++i) {
            QCOMPARE(sent[i]["fieldName"], Json(recorded[i].toStdString()));
            QCOMPARE(sent[i]["qualificationTypeID"], Json(1004));
            QCOMPARE(sent[i]["stepNo"], Json(1));
        }
        // The first entry carries the texts as shown, not the keys. The test types no comment
        // itself; "new balance chosen" comes from the installed prompts.
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json(storedText.toStdString()));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json(pqTestText(chosen.toLatin1()).toStdString()));
        QCOMPARE(sent[0]["transactions"][0]["comments"], Json("new balance chosen"));
        // For "Yes to NA" the description's new value is the empty string, so emptying it is
        // recorded as a change too and not silently dropped.
        if (recorded.size() > 1) {
            QCOMPARE(sent[1]["transactions"][0]["newValue"], Json(description.toStdString()));
            QCOMPARE(sent[1]["transactions"][0]["hasDependentFields"], Json(true));
        }
    }

    // Edit mode: Yes with an empty description stops at the check; no comment is asked for.
    void step1EditModeBlocksEmptyDescription()
    {
        const qint64 logBook = _pq.newLogbook(false);
        // Stored as No without a description, so choosing Yes below leaves the description field
        // empty and the save has something to refuse.
        const qint64 pq = onlinePQ(logBook, "No", "");
        review(logBook, 1004, pq, signedReviewer("Rita", "Review", "QA lead"));
        PQBasicFunctionsStep1Widget *form =
            openStep1({.qualificationID = pq, .isReadOnly = true, .isCompleted = true, .stepNo = 2});
        QVERIFY(form);
        form->view()->setEditMode(true);
        TulvoLabelText *label = form->answerField("pqStep1WeighingBalance")->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        form->answer("pqStep1WeighingBalance", pqTestText("LBLYes"));
        const int asked = _prompts->commentsAsked;
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        // The check runs before anything is asked or sent: its message shows the refusal.
        QCOMPARE(form->descriptionField("pqStep1WeighingBalance")->errorText(),
                 qtTrId("pq.LBLPleaseProvideTheDescription"));
        QCOMPARE(_prompts->commentsAsked, asked);
        QVERIFY(_pq.received("api/v1/LogBook/Qualification").empty());
    }

    // Online the previous reviewer comes from the server, offline from the logbook's common
    // values. The last two columns say whether such a reviewer exists and whether the request for
    // one fails.
    void acceptancePrefill_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("hasReviewer");
        QTest::addColumn<bool>("prefillFails");
        QTest::addRow("online: the OQ's reviewer") << false << true << false;
        QTest::addRow("online: failed request, empty dialog") << false << true << true;
        QTest::addRow("offline: the logbook's reviewer") << true << true << false;
        QTest::addRow("offline: no reviewer, empty dialog") << true << false << false;
    }

    // The dialog opens with the previous reviewer's names and designation,
    // never with a stored signature or agreement.
    void acceptancePrefill()
    {
        QFETCH(bool, offline);
        QFETCH(bool, hasReviewer);
        QFETCH(bool, prefillFails);
        const qint64 logBook = _pq.newLogbook(offline);
        const Reviewer previous = signedReviewer("Olga", "Oqreviewer", "Lab head");
        if (offline && hasReviewer) {
            // Reads the common values, changes the reviewer and writes them back whole, so the
            // logbook's other values stay.
            CommonValues values = CommonValues::fromJson(
                awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data);
            values.reviewer = previous;
            awaitTask(LogBookData().updateCommonValues(values));
        } else if (!offline) {
            // The PQ's acceptance takes over the reviewer of the OQ, so an OQ is created and
            // reviewed first. This also happens in the failing row, so that an empty dialog there
            // is due to the failed request and not to a missing reviewer.
            const qint64 oq = qualtest::createOQ(logBook);
            review(logBook, 1003, oq, previous);
        }
        // Set before the step opens, because the step asks for the reviewer while opening.
        if (prefillFails)
            QVERIFY(_pq.server().control({{"fault", {{"path", "api/v1/LogBook/Reviewer"}, {"status", 500}}}}));
        // No PQ with identifier 5 was made here. The prefill rests on the logbook, so the step
        // opens all the same.
        AcceptanceStepForm *form = openStep2({.qualificationID = 5, .stepNo = 2});
        QVERIFY(form);
        if (!offline && !prefillFails) {
            // The request must name the OQ's type 1003, not the PQ's own 1004, and send the
            // logbook as text.
            const Json asked = _pq.received("api/v1/LogBook/Reviewer");
            QCOMPARE(asked.size(), 1u);
            QCOMPARE(asked[0]["qualificationTypeID"], Json(1003));
            QCOMPARE(asked[0]["logBookID"], Json(std::to_string(logBook)));
        }
        // True for the first and third rows; a reviewer who exists but could not be fetched counts
        // as none.
        const bool prefilled = hasReviewer && !prefillFails;
        QCOMPARE(form->reviewer().reviewerFirstName.value_or(QString()), prefilled ? QStringLiteral("Olga") : QString());
        QCOMPARE(form->reviewer().reviewerDesignation.value_or(QString()), prefilled ? QStringLiteral("Lab head") : QString());
        QVERIFY(form->reviewer().signature.value_or(QString()).isEmpty());
        QVERIFY(!form->reviewer().reviewerIsAgreementSigned.value_or(false));
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Exit, Button::Back, Button::SaveAndNext}));
        QCOMPARE(form->officerField()->text(), QStringLiteral("Dana Demo"));

        form->requestReview();
        SignaturePadDialogBox *dialog = nullptr;
        // The dialog is a child of the window and may come late. The inner parentheses let the
        // assignment serve as the condition, repeated until a dialog is found.
        QTRY_VERIFY((dialog = _pq.root()->window()->findChild<SignaturePadDialogBox *>()));
        QCOMPARE(dialog->firstNameField()->text(), prefilled ? QStringLiteral("Olga") : QString());
        QVERIFY(!dialog->storedSignatureImage() || !dialog->storedSignatureImage()->isVisibleTo(dialog));
        // A pad without a stroke is no signature: Submit keeps the dialog open.
        if (!prefilled) {
            // Without a prefill the names are typed in, so that the missing stroke is the one
            // thing left to keep the dialog open.
            dialog->firstNameField()->setText("Una");
            dialog->lastNameField()->setText("Signed");
            dialog->designationField()->setText("QA");
        }
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        QTest::mouseClick(dialog->submitButton()->textButton(), Qt::LeftButton);
        QVERIFY(_pq.root()->window()->findChild<SignaturePadDialogBox *>());
        QVERIFY(!form->isSigned());
        // The dialog is closed here, so the next row's findChild cannot pick up this one.
        dialog->reject();
    }

    // Submit before signing sends nothing; signed, the review goes out with the
    // PQ's type and the logbook as text, and Proceed reloads the progress.
    void acceptanceOnline()
    {
        const qint64 logBook = _pq.newLogbook(false);
        const qint64 pq = onlinePQ(logBook);
        AcceptanceStepForm *form = openStep2({.qualificationID = pq, .stepNo = 2});
        QVERIFY(form);
        submit(form);
        QVERIFY(SnackBar::current(form));
        QCOMPARE(SnackBar::current(form)->text(), qtTrId("LBLPleaseprovideinputfortherequiredfields"));
        QVERIFY(_pq.received("api/v1/LogBook/Review").empty());

        // Hands the form a finished reviewer, as the dialog would, without drawing a signature.
        form->onReviewerSigned(signedReviewer("Rita", "Review", "QA lead"));
        QTRY_VERIFY(form->reviewerNameField()->isVisibleTo(form));
        submit(form);
        const Json sent = _pq.received("api/v1/LogBook/Review");
        QCOMPARE(sent.size(), 1u);
        // Compares the names and their order, so a field added to the review request shows up
        // here. language is added by the step; the other five are also what review() sends.
        QCOMPARE(QualificationProgram::keys(sent[0]), (QStringList{"reviewer", "logBookID", "executor", "qualificationName",
                                                        "qualificationID", "language"}));
        QCOMPARE(sent[0]["qualificationName"], Json(1004));
        QCOMPARE(sent[0]["qualificationID"], Json(pq));
        QCOMPARE(sent[0]["logBookID"], Json(std::to_string(logBook)));
        // The company name is sent as an empty string, not left out; acceptanceOffline expects the
        // same in the stored record.
        QCOMPARE(sent[0]["reviewer"]["reviewerCompanyName"], Json(""));
        ConfirmationDialog *dialog = popup();
        QVERIFY(dialog);
        awaitTask(dialog->press());
        // The reload flag makes the progress fetch its state again, so the steppers can follow the
        // move to the RC.
        QTRY_VERIFY(_pq.progress()->reloadStepper());
        // The server's logbook now stands at the RC; its PQ entry at step 2.
        const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus(QString::number(logBook)));
        QVERIFY(status && status->data);
        QCOMPARE(status->data->currentQualification, std::optional<QString>("RC"));
        QCOMPARE(status->data->performanceQualificationStatus->stepNo, std::optional<qint64>(2));
    }

    // Read-only: the saved executor and reviewer, Back only, which opens step 1 read-only.
    void acceptanceReadOnly()
    {
        const qint64 logBook = _pq.newLogbook(false);
        const qint64 pq = onlinePQ(logBook);
        review(logBook, 1004, pq, signedReviewer("Rita", "Review", "QA lead"));
        AcceptanceStepForm *form = openStep2({.qualificationID = pq, .isReadOnly = true, .isCompleted = true, .stepNo = 2});
        QVERIFY(form);
        QCOMPARE(form->view()->footer()->buttonKinds(), QList<Button>{Button::Back});
        QCOMPARE(form->reviewerNameField()->text(), QStringLiteral("Rita Review"));
        // Stored as 2024-05-03T11:00:00 by review() and shown with the day first and without the
        // time.
        QCOMPARE(form->reviewedDateField()->text(), QStringLiteral("03-05-2024"));
        QTest::mouseClick(form->view()->footer()->button(Button::Back)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_pq.program().childRouteName(), pqBasicFunctionsStep1().routeName);
        const auto back = _pq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QVERIFY(back.isReadOnly);
        QCOMPARE(back.qualificationID, pq);
    }

    // Offline: the PQ record, the progress record and the common values in one write.
    void acceptanceOffline()
    {
        const qint64 logBook = _pq.newLogbook(true);
        offlinePQ(logBook);
        // The local PQ has identifier 0, so the route carries 0 here too.
        AcceptanceStepForm *form = openStep2({.qualificationID = 0, .stepNo = 2});
        QVERIFY(form);
        form->onReviewerSigned(signedReviewer("Rita", "Review", "QA lead"));
        submit(form);
        QVERIFY(popup());
        const Json pq = localPQ(logBook);
        // The PQ record ends at status 3, while its entry in the progress record below ends at 4.
        // They are separate numbers and must not be made equal.
        QCOMPARE(pq["performanceQualificationStatus"], Json(3));
        QCOMPARE(pq["reviewer"]["reviewerFullName"], Json("Rita Review"));
        QCOMPARE(pq["reviewer"]["reviewerCompanyName"], Json(""));
        // The seeded executor had just the user and the date; the name is filled in by the
        // acceptance, while executedBy stays the same.
        QCOMPARE(pq["executor"]["executorFirstName"], Json("Dana"));
        QCOMPARE(pq["executor"]["executedBy"], Json(QualificationProgram::demoUserId));
        QCOMPARE(pq["modifiedBy"], Json(QualificationProgram::demoUserId));
        const Json status = QualificationProgram::localStatus(logBook);
        QCOMPARE(status["performanceQualificationStatus"]["status"], Json(4));
        QCOMPARE(status["performanceQualificationStatus"]["stepNo"], Json(2));
        QCOMPARE(status["currentQualification"], Json("RC"));
        const TulvoResponse common = awaitTask(LogBookData().getCommonValues(QString::number(logBook)));
        // The whole reviewer is stored with the logbook as well. That is the place the offline
        // prefill in acceptancePrefill reads from.
        QCOMPARE(common.data["reviewer"], pq["reviewer"]);
        QVERIFY(_pq.received("api/v1/LogBook/Review").empty());
    }

    // A write that fails inside the completion leaves all three stores as they were.
    void acceptanceOfflineFailureChangesNothing()
    {
        const qint64 logBook = _pq.newLogbook(true);
        offlinePQ(logBook);
        TulvoResponse common = awaitTask(LogBookData().getCommonValues(QString::number(logBook)));
        // The row stays under the right logbook, but its content names another: for logbook 7 the
        // JSON says 1007. Reading still works, and the completion then fails at its write to the
        // common values.
        Json misplaced = common.data;
        misplaced["logBookID"] = logBook + 1000;
        awaitTask(DBHelper::updateRawQuery("UPDATE TulvoCommonValues SET commonValues = ? WHERE logBookID = ?",
                                           {localstore::encryptedJson(misplaced), logBook}));
        // Both snapshots are taken before the step opens, so a change made by opening it would be
        // noticed as well.
        const Json before = localPQ(logBook);
        const Json statusBefore = QualificationProgram::localStatus(logBook);
        AcceptanceStepForm *form = openStep2({.qualificationID = 0, .stepNo = 2});
        QVERIFY(form);
        form->onReviewerSigned(signedReviewer("Rita", "Review", "QA lead"));
        submit(form);
        QVERIFY(SnackBar::current(form));
        QCOMPARE(SnackBar::current(form)->kind(), SnackBar::Kind::Error);
        // With the error shown, no confirmation may appear, since it would tell the user that the
        // acceptance was stored.
        QVERIFY(!_pq.root()->window()->findChild<ConfirmationDialog *>());
        QCOMPARE(localPQ(logBook), before);
        QCOMPARE(QualificationProgram::localStatus(logBook), statusBefore);
        common = awaitTask(LogBookData().getCommonValues(QString::number(logBook)));
        // The reviewer may be absent altogether, so is_object() comes first and the name is read
        // just when there is an object to read from.
        QVERIFY(!common.data["reviewer"].is_object() || common.data["reviewer"]["reviewerFirstName"] != Json("Rita"));
        // The signature stays on the form, so the user can submit again without signing anew.
        QVERIFY(form->isSigned());
    }

    // Pictures for a look by eye, when TULVO_SHOT_DIR names a folder.
    void screenshots()
    {
        if (!qEnvironmentVariableIsSet("TULVO_SHOT_DIR"))
            QSKIP("TULVO_SHOT_DIR is not set");
        // The folder is created with any missing parents; QPixmap::save does not create folders
        // and would return false.
        QDir().mkpath(dialogShotFolder());
        const qint64 logBook = _pq.newLogbook(false);
        PQBasicFunctionsStep1Widget *form = openStep1({.stepNo = 0});
        QVERIFY(form);
        answerBoth(form);
        // The second answer becomes Yes without a description, so the save below is refused and
        // the picture shows the error text.
        form->answer("pqStep1BalanceConditions", pqTestText("LBLYes"));
        awaitTask(form->view()->saveAndNext());  // the description's message shows
        QWidget *window = form->window();
        // The window belongs to the program shared by all tests, so its size is kept here and put
        // back at the end.
        const QSize size = window->size();
        for (const int width : {1000, 1600}) {
            window->resize(width, 900);
            // Gives the layout time to follow the new width; a grab straight after the resize
            // could show an unfinished state.
            QTest::qWait(300);
            QVERIFY(window->grab().save(dialogShotFolder() + QStringLiteral("/pq-step1-%1.png").arg(width)));
        }
        // The form's save was refused above, so the PQ for step 2 is made on the server directly.
        const qint64 pq = onlinePQ(logBook);
        AcceptanceStepForm *accept = openStep2({.qualificationID = pq, .stepNo = 2});
        QVERIFY(accept);
        for (const int width : {1000, 1600}) {
            window->resize(width, 900);
            QTest::qWait(300);
            // The dialog is opened anew for each width, so that it is laid out for the window it
            // appears in.
            accept->requestReview();
            SignaturePadDialogBox *dialog = nullptr;
            QTRY_VERIFY((dialog = _pq.root()->window()->findChild<SignaturePadDialogBox *>()));
            saveDialogShot(dialog, QSize(width, 900), QStringLiteral("pq-step2-dialog"));
            dialog->reject();
            // Waits until the old dialog is gone; otherwise the next round's findChild could
            // return it instead of the new one.
            QTRY_VERIFY(!_pq.root()->window()->findChild<SignaturePadDialogBox *>());
        }
        // Signed after the dialog pictures, so the last ones show the acceptance with its reviewer
        // filled in.
        accept->onReviewerSigned(signedReviewer("Rita", "Review", "QA lead"));
        for (const int width : {1000, 1600}) {
            window->resize(width, 900);
            QTest::qWait(300);
            QVERIFY(window->grab().save(dialogShotFolder() + QStringLiteral("/pq-step2-%1.png").arg(width)));
        }
        window->resize(size);
    }
};

// The test class with Q_OBJECT is defined in a .cpp, so its moc output has to be included below,
// after the class, or its signals, slots and test functions would have no meta-object.
TULVO_TEST_MAIN(tst_PQSteps)
#include "tst_PQSteps.moc"

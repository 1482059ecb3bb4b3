/*
 * Checks how steps 1 and 2 open, refuse incomplete answers, save and hand over to the next step.
 * The stepper is tested on its own from plain values; the other tests open a form in one shared
 * program, answer it and compare the body the server received or the record stored locally. The
 * route on top of the router then shows which OQ and which progress the next screen was given. The
 * prompts are set on the edit manager once for all the tests and taken away at the end.
 */
#include "presentation/screens/common/IQAndOQSteps.h"
#include "../dq/DQScreenTestSupport.h"
#include "presentation/screens/common/QualificationStepper.h"

#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/oq/OQAdjustmentStep2Widget.h"
#include "presentation/screens/oq/OQSteps.h"
#include "presentation/screens/oq/OQTestBasicFunctionStep1Widget.h"
#include "presentation/screens/oq/SpecialFunctionRowEditor.h"
#include "repository/OQRepo.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/OQData.h"
#include "servicelayer/steps/StepRules.h"
#include "support/MetaTypes.h"
#include "support/TestMain.h"

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using OQTestBasicFunctionStep1Screen = StepScreenOf<OQTestBasicFunctionStep1Widget>;
using OQAdjustmentStep2Screen = StepScreenOf<OQAdjustmentStep2Widget>;

// The operational qualification's steps 1 and 2 against the stand-in server
// (online) and the program's local database (offline).
class tst_OQSteps : public QObject {
    Q_OBJECT

    QualificationProgram _oq;
    // Takes the place of the edit manager's prompts, so that saving an edit in
    // step1AnswerChangedWithAComment goes through with nobody at the screen.
    std::shared_ptr<RecordingPrompts> _prompts;

    // The identifier 0 means that the OQ does not exist yet. step1AnswerData passes 7 for a route
    // that already names one.
    OQTestBasicFunctionStep1Widget *openNewStep1(qint64 oq = 0)
    {
        return formOf<OQTestBasicFunctionStep1Widget>(_oq.openStep<OQTestBasicFunctionStep1Screen>(
            oqTestBasicFunctionStep1().route({.qualificationID = oq, .stepNo = 0})));
    }

    // Walks through the form's own list of keys, so no group is left open and a test can then
    // empty just the ones it is about.
    static void answerAll(OQTestBasicFunctionStep1Widget *form)
    {
        for (const QString &key : OQTestBasicFunctionStep1Widget::answerKeys())
            form->answer(key, text("LBLYes"));
    }

    // Opens the step at its own progress, 2, so it is the step being edited.
    OQAdjustmentStep2Widget *openStep2(qint64 oq, bool isSavedDraft = false)
    {
        return formOf<OQAdjustmentStep2Widget>(_oq.openStep<OQAdjustmentStep2Screen>(
            oqAdjustmentStep2().route({.qualificationID = oq, .isSavedDraft = isSavedDraft, .stepNo = 2})));
    }

    // A local OQ at step 1, as step 1 leaves it offline.
    static void newOfflineOQ(qint64 logBook)
    {
        // The record is stored as saved at step 1, which is what step 2 builds on. A failed check
        // here ends only this helper, not the test that called it.
        OQDetails record = qualtest::newLocalOQ(logBook);
        QVERIFY(awaitTask(OQData().updateOQ(record, false, 1)));
    }

    // Adds a special function through the list's dialog.
    static void addFunction(StepEntryList *list, const QString &name, const QString &description,
                            const QString &condition)
    {
        // Works by mouse clicks, so the add button, the dialog's check and its closing are
        // exercised too. Done closes the dialog only with all three fields filled; otherwise the
        // last wait runs out and fails.
        QTest::mouseClick(list->addButton()->iconButton(), Qt::LeftButton);
        QTRY_VERIFY(list->dialog());
        // The cast is not checked at run time. It holds because this list belongs to step 1, whose
        // rows are edited by this editor.
        auto *editor = static_cast<SpecialFunctionRowEditor *>(list->editor());
        editor->nameField()->setText(name);
        editor->descriptionField()->setText(description);
        editor->choose(condition);
        QTest::mouseClick(list->dialog()->box()->doneButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!list->dialog());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_oq.start());
        _prompts = std::make_shared<RecordingPrompts>();
        // The prompts belong to the manager as a whole, not to one form, so setting them once
        // reaches each form opened later.
        EditDataManager::setPrompts(_prompts);
    }

    void cleanup() { closeLeftovers(_oq); }

    void cleanupTestCase()
    {
        // Taken back before the program stops, so that the manager does not go on holding the
        // test's prompts.
        EditDataManager::setPrompts({});
        _oq.stop();
    }

    void stepperStatesAndTaps_data()
    {
        QTest::addColumn<int>("stepNo");
        QTest::addColumn<int>("currentStep");
        QTest::addColumn<bool>("isCompleted");
        // c complete, e editing, - disabled, per step.
        QTest::addColumn<QString>("states");
        // Progress 0 is an OQ that has not been saved yet; it looks the same as progress 1.
        QTest::addRow("progress 0 shows step 1 editing") << 0 << 1 << false << "e---------";
        QTest::addRow("new OQ") << 1 << 1 << false << "e---------";
        // The progress alone decides: steps 1 to 3 are complete and step 4 is being edited,
        // although step 2 is on the screen.
        QTest::addRow("at step 4 shown on step 2") << 4 << 2 << false << "ccce------";
        // 11 lies beyond the ten steps. Instead of marking them complete, the stepper then
        // disables them.
        QTest::addRow("progress 11 nothing") << 11 << 1 << false << "----------";
        // Completion outweighs the progress: by progress 5 alone only four steps would be
        // complete.
        QTest::addRow("completed") << 5 << 7 << true << "cccccccccc";
    }

    void stepperStatesAndTaps()
    {
        QFETCH(int, stepNo);
        QFETCH(int, currentStep);
        QFETCH(bool, isCompleted);
        QFETCH(QString, states);
        // The draft flag is set to true in each row, so that the check on the tapped route shows
        // it was passed on and is not just the default.
        QualificationStepper stepper(oqSteps(), {.qualificationID = 9,
                           .currentStep = currentStep,
                           .isCompleted = isCompleted,
                           .isSavedDraft = true,
                           .stepNo = stepNo});
        QCOMPARE(stepper.states().size(), 10);
        QString shown;
        // Folding the states into one text lets a failure print the whole row beside the expected
        // one, such as "ccce------".
        for (StepperState s : stepper.states())
            shown += s == StepperState::Complete  ? QLatin1Char('c')
                     : s == StepperState::Editing ? QLatin1Char('e')
                                                  : QLatin1Char('-');
        QCOMPARE(shown, states);
        // A tap opens the step read-only exactly when it is complete, with the
        // stepper's own progress, draft flag and identifier.
        for (int i = 0; i < 10; ++i) {
            // Disabled steps are passed over, so this test says nothing about a tap on them.
            if (states[i] == QLatin1Char('-'))
                continue;
            // The tap is given by an index from 0 and the route names the step from 1, so index 3
            // must lead to step 4.
            const std::optional<StepRouteTarget> target = stepRouteTarget(stepper.routeForTap(i));
            QVERIFY(target);
            QVERIFY(target->qualification == QualificationType::OQ);
            QCOMPARE(target->step, i + 1);
            QCOMPARE(target->values.qualificationID, 9);
            QCOMPARE(target->values.isReadOnly, states[i] == QLatin1Char('c'));
            // The route keeps the OQ's progress and does not take the tapped step: in the row at
            // step 4, a tap on step 2 still carries 4.
            QCOMPARE(target->values.stepNo, stepNo);
            QVERIFY(target->values.isSavedDraft);
            QCOMPARE(target->values.isCompleted, isCompleted);
        }
    }

    // A new OQ: editable, Exit and Save and next only, no special function.
    void step1OpensNew()
    {
        _oq.newLogbook(false);
        OQTestBasicFunctionStep1Widget *form = openNewStep1();
        QVERIFY(form);
        // Step 1 offers no draft, which fits its body: unlike step 2's, it has no isSavedForLater.
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Exit, Button::SaveAndNext}));
        QCOMPARE(form->specialFunctions()->editor()->rowCount(), 0);
        QVERIFY(form->specialFunctions()->addButton()->isEnabled());
        QVERIFY(qobject_cast<QualificationStepper *>(form->view()->stepper()));
        QCOMPARE(form->view()->stepper()->objectName(), QStringLiteral("OQStepper"));
    }

    void step1Checks_data()
    {
        // The keys must stand in the order of the form, because the test expects missingAnswer to
        // return the group of the first one.
        QTest::addColumn<QStringList>("unanswered");
        QTest::addRow("all four: the switch-on group")
            << QStringList{"oqSwitchCondition", "oqApplianceCondition", "oqTareFunction", "oqPrintFunction"};
        QTest::addRow("only print") << QStringList{"oqPrintFunction"};
        QTest::addRow("tare and print: tare") << QStringList{"oqTareFunction", "oqPrintFunction"};
    }

    // Save and next marks each unanswered group, points at the first and sends
    // nothing; a tap on an option clears that group's error alone.
    void step1Checks()
    {
        QFETCH(QStringList, unanswered);
        _oq.newLogbook(false);
        OQTestBasicFunctionStep1Widget *form = openNewStep1();
        QVERIFY(form);
        // First everything is answered, then the row's keys are emptied again, so the gaps are
        // exactly those of the row.
        answerAll(form);
        for (const QString &key : unanswered)
            form->answer(key, QString());
        // The check is called by itself first, so its marks can be looked at. The save further
        // down shows that the same gaps keep it from sending.
        QVERIFY(!form->checkBeforeSave());
        QVERIFY(SnackBar::current(form->view()));
        // Goes through the answered groups as well, so an error shown at the wrong group fails
        // just like a missing one.
        for (const QString &key : OQTestBasicFunctionStep1Widget::answerKeys())
            QCOMPARE(form->answerField(key)->errorLabel()->isVisibleTo(form), unanswered.contains(key));
        // Both sides are pointers, so this asks for the very same field and not for one that looks
        // alike.
        QCOMPARE(form->missingAnswer(), form->answerField(unanswered.first()));
        awaitTask(form->view()->saveAndNext());
        QVERIFY(_oq.received("api/v1/OQ/Step1").empty());

        TulvoRadioButton *tapped = form->answerField(unanswered.first());
        // The option may be wider than its text, so the click goes 5 pixels in from the left and
        // half way down instead of to the middle.
        LabeledRadio *yes = tapped->field()->options().at(0);
        QTest::mouseClick(yes, Qt::LeftButton, {}, QPoint(5, yes->height() / 2));
        QCOMPARE(tapped->value(), text("LBLYes"));
        QVERIFY(!tapped->errorLabel()->isVisibleTo(form));
        // Leaves out the group just tapped. For "only print" nothing remains, and the loop checks
        // nothing.
        for (const QString &key : unanswered.mid(1))
            QVERIFY(form->answerField(key)->errorLabel()->isVisibleTo(form));
    }

    // The special-function dialog: its checks, Done appending a row, Cancel
    // and Clear on an edited row, and delete.
    void step1SpecialFunctionDialog()
    {
        _oq.newLogbook(false);
        OQTestBasicFunctionStep1Widget *form = openNewStep1();
        QVERIFY(form);
        StepEntryList *list = form->specialFunctions();
        // Fetched before a dialog is open and used across several of them: the editor keeps the
        // rows as well as the fields of the dialog.
        auto *editor = static_cast<SpecialFunctionRowEditor *>(list->editor());

        QTest::mouseClick(list->addButton()->iconButton(), Qt::LeftButton);
        QTRY_VERIFY(list->dialog());
        QTest::mouseClick(list->dialog()->box()->doneButton()->textButton(), Qt::LeftButton);
        // Done with three empty fields must not close the dialog. The click has been handled when
        // mouseClick returns, so this needs no waiting.
        QVERIFY(list->dialog());
        QCOMPARE(editor->nameField()->errorText(), qtTrId("oq.LBLPleaseprovideinputforFunctionName"));
        QCOMPARE(editor->descriptionField()->errorText(), qtTrId("oq.LBLPleaseprovideinputforDescriptiononthefunction"));
        QVERIFY(editor->conditionField()->errorLabel()->isVisibleTo(list->dialog()));
        // Name and description without a condition: still open.
        editor->nameField()->setText("Density");
        editor->descriptionField()->setText("Density kit");
        QTest::mouseClick(list->dialog()->box()->doneButton()->textButton(), Qt::LeftButton);
        QVERIFY(list->dialog());
        QVERIFY(editor->conditionField()->errorLabel()->isVisibleTo(list->dialog()));
        // The condition was the last thing missing; with it, the same click on Done appends the
        // row and closes the dialog.
        editor->choose(text("LBLYes"));
        QTest::mouseClick(list->dialog()->box()->doneButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!list->dialog());
        QCOMPARE(editor->rowCount(), 1);
        // Counted in the editor and in the grid, so that a grid that did not follow the new row is
        // noticed.
        QCOMPARE(list->grid()->model()->rowCount(), 1);

        // Cancel on an edited row changes nothing, its condition included.
        list->openDialog(StepEntryList::Mode::Edit, 0);
        QTRY_VERIFY(list->dialog());
        // The dialog must open with the row's own values, or the changes made next would not be
        // changes to that row.
        QCOMPARE(editor->nameField()->text(), QStringLiteral("Density"));
        editor->nameField()->setText("Other");
        // The condition is changed too, since a choice written to the row at once would survive
        // Cancel while the typed name would not.
        editor->choose(text("LBLNo"));
        QTest::mouseClick(list->dialog()->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!list->dialog());
        // Building the body shows what the form holds without saving it. value() throws when no
        // body came back.
        Json body = awaitTask(form->view()->buildBody(false)).value();
        QCOMPARE(body["specialFunctions"][0]["newFunction"], Json("Density"));
        QCOMPARE(body["specialFunctions"][0]["functionCondition"], Json("Yes"));

        // Clear empties all three fields.
        list->openDialog(StepEntryList::Mode::Edit, 0);
        QTRY_VERIFY(list->dialog());
        QTest::mouseClick(list->dialog()->box()->clearButton()->textButton(), Qt::LeftButton);
        QVERIFY(editor->nameField()->text().isEmpty());
        QVERIFY(editor->descriptionField()->text().isEmpty());
        QVERIFY(editor->conditionField()->value().isEmpty());
        // Cancel after Clear keeps the row, so the delete that follows still has row 0 to remove.
        QTest::mouseClick(list->dialog()->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!list->dialog());

        // Starts the grid's delete action directly for the row, without looking for its button on
        // the screen.
        list->grid()->triggerAction(0, GridAction::deleteRow);
        QCOMPARE(editor->rowCount(), 0);
    }

    // Online: the keys in order, without isSavedForLater and without an OQ
    // identifier; empty remarks as N/A; step 2 opens with the new OQ.
    void step1CreatesOnline()
    {
        const qint64 logBook = _oq.newLogbook(false);
        OQTestBasicFunctionStep1Widget *form = openNewStep1();
        QVERIFY(form);
        answerAll(form);
        // "N/A" counts as an answer: the save below goes through with it, and the body carries its
        // text.
        form->answer("oqTareFunction", text("LBLNA"));
        addFunction(form->specialFunctions(), "Density", "Density kit", text("LBLNo"));
        // Clicks the real button, where other tests call saveAndNext, so the link from the footer
        // to the save is covered as well.
        QTest::mouseClick(form->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_oq.program().childRouteName(), oqAdjustmentStep2().routeName);

        const Json sent = _oq.received("api/v1/OQ/Step1");
        QCOMPARE(sent.size(), 1u);
        // A function added by hand goes out with functionID 0 and isDefault false; the dialog
        // supplies only the other three values.
        const Json expected{{"logBookID", logBook},
                            {"oqSwitchCondition", "Yes"},
                            {"oqApplianceCondition", "Yes"},
                            {"oqTareFunction", text("LBLNA").toStdString()},
                            {"oqPrintFunction", "Yes"},
                            {"specialFunctions",
                             Json::array({{{"functionID", 0},
                                           {"newFunction", "Density"},
                                           {"functionDescription", "Density kit"},
                                           {"functionCondition", "No"},
                                           {"isDefault", false}}})},
                            {"oqStep1Remarks", text("LBLNA").toStdString()},
                            {"language", "en"}};
        // Compared as text, so that the order of the keys counts and a failure prints both bodies
        // in full.
        QCOMPARE(QString::fromStdString(sent[0].dump()), QString::fromStdString(expected.dump()));
        const auto next = _oq.router()->topRoute().argsOr<StepRouteArgs>().values;
        // The number is up to the server, so it only has to be greater than 0, which offline it is
        // not.
        QVERIFY(next.qualificationID > 0);
        QCOMPARE(next.stepNo, 2);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft && !next.isCompleted);
    }

    void step1AnswerData_data()
    {
        QTest::addColumn<Json>("data");
        QTest::addColumn<qint64>("routeOQ");
        QTest::addColumn<qint64>("opened");  // the identifier step 2 gets; 0: step 1 stays
        // The route names no OQ in the first two rows, so the identifier can only come from the
        // reply.
        QTest::addRow("map") << Json{{"operationQualificationID", 42}} << qint64(0) << qint64(42);
        QTest::addRow("bare number") << Json(43) << qint64(0) << qint64(43);
        QTest::addRow("map without identifier") << Json::object() << qint64(0) << qint64(0);
        // An empty map is still data, so the 7 of the route fills the gap.
        QTest::addRow("map without identifier, route names the OQ") << Json::object() << qint64(7) << qint64(7);
        // With no data at all the reply is refused even though the route names an OQ, unlike the
        // empty map above.
        QTest::addRow("no data") << Json() << qint64(7) << qint64(0);
    }

    // The identifier is read from a map or a bare number; data without one is
    // refused unless the route names the OQ: step 1 then stays and keeps the
    // form as its backup.
    void step1AnswerData()
    {
        QFETCH(Json, data);
        QFETCH(qint64, routeOQ);
        QFETCH(qint64, opened);
        const qint64 logBook = _oq.newLogbook(false);
        // Everything but the data is the same in each row, so the outcome depends on the data
        // alone.
        const Json body{{"version", "1"}, {"responseCode", 10000}, {"error", nullptr}, {"data", data}};
        // Set before the form is saved, so that the reply to step 1 is this body. The body is
        // passed as text inside the control message, hence the dump.
        QVERIFY(_oq.server().control(
            {{"fault", {{"path", "api/v1/OQ/Step1"}, {"status", 200}, {"body", body.dump()}}}}));
        OQTestBasicFunctionStep1Widget *form = openNewStep1(routeOQ);
        QVERIFY(form);
        answerAll(form);
        awaitTask(form->view()->saveAndNext());
        // 0 marks the rows in which the reply is refused; the other rows name the identifier that
        // step 2 must get.
        if (opened) {
            QTRY_COMPARE(_oq.program().childRouteName(), oqAdjustmentStep2().routeName);
            QCOMPARE(_oq.router()->topRoute().argsOr<StepRouteArgs>().values.qualificationID, opened);
        } else {
            QCOMPARE(_oq.program().childRouteName(), oqTestBasicFunctionStep1().routeName);
            // 1003 is the OQ's type number, the same one its recorded edits carry. Finding the
            // answers here means that a refused save did not lose them.
            const std::optional<TulvoResponse> backup =
                awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), 0, 1003));
            QVERIFY(backup && backup->data.is_object());
            QCOMPARE(backup->data["oqSwitchCondition"], Json("Yes"));
        }
    }

    // Offline: a new local OQ holding only step 1 (identifier 0, status 1, the
    // user as creator, modifier and executor); step 2 gets identifier 0.
    void step1CreatesOffline()
    {
        const qint64 logBook = _oq.newLogbook(true);
        OQTestBasicFunctionStep1Widget *form = openNewStep1();
        QVERIFY(form);
        answerAll(form);
        // Remarks are filled in here, so the text itself is stored; left empty, they would go out
        // as N/A, as step1CreatesOnline shows.
        form->remarks()->setText("fine");
        awaitTask(form->view()->saveAndNext());
        QTRY_COMPARE(_oq.program().childRouteName(), oqAdjustmentStep2().routeName);
        const auto next = _oq.router()->topRoute().argsOr<StepRouteArgs>().values;
        // Offline 0 is the right identifier, not a missing one, and step 2 is opened with it.
        QCOMPARE(next.qualificationID, 0);
        QCOMPARE(next.stepNo, 2);

        // Read back as typed records and compared as optionals, so a value that was not stored
        // fails instead of passing as 0 or as an empty text.
        const OQView stored = awaitTask(OQData().getOQDetails(QString::number(logBook)));
        QVERIFY(stored.data);
        const OQDetails &oq = *stored.data;
        QCOMPARE(oq.operationQualificationID, std::optional<qint64>(0));
        QCOMPARE(oq.operationQualificationStatus, std::optional<qint64>(1));
        QCOMPARE(oq.logBookID, std::optional<qint64>(logBook));
        QCOMPARE(oq.createdBy, std::optional<QString>(QualificationProgram::demoUserId));
        QCOMPARE(oq.modifiedBy, std::optional<QString>(QualificationProgram::demoUserId));
        QVERIFY(oq.executor);
        QCOMPARE(oq.executor->executedBy, std::optional<QString>(QualificationProgram::demoUserId));
        QVERIFY(oq.operationQualificationStep1);
        QCOMPARE(oq.operationQualificationStep1->operationQualificationID, std::optional<qint64>(0));
        QCOMPARE(oq.operationQualificationStep1->oqStep1Remarks, std::optional<QString>("fine"));
        QCOMPARE(oq.operationQualificationStep1->oqSwitchCondition, std::optional<QString>("Yes"));
        // Step 2 must be absent altogether: an empty record would look like a step already begun.
        QVERIFY(!oq.operationQualificationStep2);
        const Json status = QualificationProgram::localStatus(logBook)["operationQualificationStatus"];
        QCOMPARE(status["status"], Json(1));
        // The stored progress is the step just saved, 1, while the route to step 2 already carries
        // 2.
        QCOMPARE(status["stepNo"], Json(1));
        QCOMPARE(status["isSavedDraft"], Json(false));
        QVERIFY(_oq.received("api/v1/OQ/Step1").empty());
    }

    // Edit mode of a completed OQ: an answer changed through its edit icon is
    // recorded with a comment; the special functions stay view-only.
    void step1AnswerChangedWithAComment()
    {
        const qint64 logBook = _oq.newLogbook(false);
        // Completes an OQ the short way: step 1 with its answers, then step 10 at once, without
        // the steps between. The status 3 checked below shows that this is enough to complete it.
        const qint64 oq = awaitTask(OQRepo().createOQStep1({{"logBookID", logBook},
                                                             {"oqSwitchCondition", "Yes"},
                                                             {"oqApplianceCondition", "Yes"},
                                                             {"oqTareFunction", "Yes"},
                                                             {"oqPrintFunction", "Yes"},
                                                             {"oqStep1Remarks", "N/A"},
                                                             {"language", "en"}}, RequestKey::generate()))
                              .data["operationQualificationID"]
                              .get<qint64>();
        awaitTask(OQRepo().updateOQStep10({{"logBookID", logBook}, {"operationQualificationID", oq}, {"language", "en"}}, RequestKey::generate()));
        auto *screen = _oq.openStep<OQTestBasicFunctionStep1Screen>(oqTestBasicFunctionStep1().route(
            {.qualificationID = oq, .isReadOnly = true, .isCompleted = true, .stepNo = 10}));
        auto *form = formOf<OQTestBasicFunctionStep1Widget>(screen);
        QVERIFY(form);
        StepView *view = form->view();
        QCOMPARE(view->status(), 3);
        QVERIFY(!form->specialFunctions()->addButton()->isEnabled()
                || form->specialFunctions()->addButton()->toolTip().isEmpty());

        // The edit icons appear only in edit mode, so it is switched on first and the icon is
        // waited for before it is clicked.
        view->setEditMode(true);
        TulvoLabelText *label = form->answerField("oqTareFunction")->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        form->answer("oqTareFunction", text("LBLNo"));
        // The spy is set up before the click, so the signal cannot slip past. The wait allows ten
        // seconds, because saving the edit goes over the server.
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded.wait(10000));
        const Json sent = _oq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json("oqTareFunction"));
        QCOMPARE(sent[0]["qualificationTypeID"], Json(1003));
        QCOMPARE(sent[0]["stepNo"], Json(1));
        // The old value is the answer the OQ was created with, so the record shows the change from
        // Yes to No.
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("Yes"));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("No"));
        // Saving the edit ends edit mode by itself; the test does not switch it off.
        QVERIFY(!view->isEditMode());
    }

    // Step 2 asks only for the adjustment: its error, the snack bar, no loader,
    // nothing sent. Answering it clears the error.
    void step2NeedsTheAdjustment()
    {
        const qint64 logBook = _oq.newLogbook(false);
        OQAdjustmentStep2Widget *form = openStep2(qualtest::createOQ(logBook));
        QVERIFY(form);
        // One of the optional questions is answered, to show that it does not make up for the
        // missing adjustment.
        form->answer("oqStep2PrintMessage", text("LBLYes"));
        // The spy starts after the step is open, since opening may show the loader itself. A count
        // of 0 then means that the save was refused before the loader came on.
        QSignalSpy loader(_oq.layout(), &LayoutProvider::showLoaderChanged);
        awaitTask(form->view()->saveAndNext());
        QVERIFY(form->answerField("oqStep2BalanceAdjustedBy")->errorLabel()->isVisibleTo(form));
        QVERIFY(SnackBar::current(form->view()));
        QCOMPARE(loader.count(), 0);
        QVERIFY(_oq.received("api/v1/OQ/Step2").empty());

        TulvoRadioButton *adjusted = form->answerField("oqStep2BalanceAdjustedBy");
        // The first option is clicked at its left edge, as in step1Checks. The error has to go by
        // the tap itself, with no second save.
        LabeledRadio *internally = adjusted->field()->options().at(0);
        QTest::mouseClick(internally, Qt::LeftButton, {}, QPoint(5, internally->height() / 2));
        QCOMPARE(adjusted->value(), text("oq.LBLInternallyadjusted"));
        QVERIFY(!adjusted->errorLabel()->isVisibleTo(form));
    }

    void step2SavedOnline_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addRow("save and next") << false;
        QTest::addRow("save for later") << true;
    }

    // Online: the keys in order; unanswered optional answers empty; empty
    // remarks N/A on save and next, empty for later.
    void step2SavedOnline()
    {
        QFETCH(bool, isSavedForLater);
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = qualtest::createOQ(logBook);
        OQAdjustmentStep2Widget *form = openStep2(oq);
        QVERIFY(form);
        // Only the required question is answered; the others go out as empty texts, with their
        // keys still in the body.
        form->answer("oqStep2BalanceAdjustedBy", text("oq.LBLInternallyadjusted"));
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        const Json sent = _oq.received("api/v1/OQ/Step2");
        QCOMPARE(sent.size(), 1u);
        // Unlike step 1, this body names the OQ and says whether it is a draft. The remarks are
        // the one other value that differs between the two rows.
        const Json expected{{"logBookID", logBook},
                            {"operationQualificationID", oq},
                            {"oqStep2BalanceAdjustedBy", text("oq.LBLInternallyadjusted").toStdString()},
                            {"oqStep2PrintMessage", ""},
                            {"oqStep2AdjustmentSuccessfull", ""},
                            {"oqStep2Remarks", isSavedForLater ? "" : text("LBLNA").toStdString()},
                            {"language", "en"},
                            {"isSavedForLater", isSavedForLater}};
        QCOMPARE(QString::fromStdString(sent[0].dump()), QString::fromStdString(expected.dump()));
        if (isSavedForLater) {
            // A draft does not move on: the route is still that of step 2.
            QCOMPARE(_oq.program().childRouteName(), oqAdjustmentStep2().routeName);
            // Back then opens step 1 read-only with the draft at step 2.
            form->view()->back();
            QTRY_COMPARE(_oq.program().childRouteName(), oqTestBasicFunctionStep1().routeName);
            const auto back = _oq.router()->topRoute().argsOr<StepRouteArgs>().values;
            QVERIFY(back.isReadOnly && back.isSavedDraft);
            // The progress stays 2 although step 1 is now on the screen, and a step behind the
            // progress opens read-only.
            QCOMPARE(back.stepNo, 2);
        } else {
            QTRY_COMPARE(_oq.program().childRouteName(), oqMetrologicalTestStep3().routeName);
            const auto next = _oq.router()->topRoute().argsOr<StepRouteArgs>().values;
            // The same OQ goes on to step 3, now with progress 3 and open for editing.
            QCOMPARE(next.qualificationID, oq);
            QCOMPARE(next.stepNo, 3);
            QVERIFY(!next.isReadOnly);
        }
    }

    // Offline, drafts included: the step record and the progress.
    void step2SavedOffline()
    {
        QFETCH(bool, isSavedForLater);
        const qint64 logBook = _oq.newLogbook(true);
        // Step 2 has no OQ of its own to make, so a local one saved at step 1 must be there first.
        // It is opened by its identifier 0.
        newOfflineOQ(logBook);
        OQAdjustmentStep2Widget *form = openStep2(0);
        QVERIFY(form);
        // "N/A" is accepted for the required adjustment as well, and it is stored as that text.
        form->answer("oqStep2BalanceAdjustedBy", text("LBLNA"));
        form->answer("oqStep2AdjustmentSuccessfull", text("LBLYes"));
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        // The answers and the draft flag are looked up in the step's own part of the stored OQ;
        // the progress is kept apart from it and is checked below.
        const Json step = localOQ(logBook)["operationQualificationStep2"];
        QCOMPARE(step["oqStep2BalanceAdjustedBy"], Json(text("LBLNA").toStdString()));
        QCOMPARE(step["oqStep2AdjustmentSuccessfull"], Json("Yes"));
        QCOMPARE(step["isSavedForLater"], Json(isSavedForLater));
        const Json status = QualificationProgram::localStatus(logBook)["operationQualificationStatus"];
        QCOMPARE(status["status"], Json(1));
        // The progress is 2 for a draft and for a finished step alike; only the draft flag tells
        // them apart.
        QCOMPARE(status["stepNo"], Json(2));
        QCOMPARE(status["isSavedDraft"], Json(isSavedForLater));
    }
    // Qt Test finds a test's rows by its name with _data added, so the offline test needs a slot
    // of its own to use the online rows.
    void step2SavedOffline_data() { step2SavedOnline_data(); }
};

TULVO_TEST_MAIN(tst_OQSteps)
#include "tst_OQSteps.moc"

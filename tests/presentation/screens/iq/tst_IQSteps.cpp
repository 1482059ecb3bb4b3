/*
 * Takes the first two steps of a qualification from typed answers to stored records, and covers
 * the stepper, drafts and the recorded edits of a completed IQ. A test usually makes a logbook,
 * brings an IQ to the state it needs, opens a step and compares what the server received or the
 * local database holds. An edit runs in a fixed order: edit switch, the label's edit icon, new
 * value, save icon, form check, comment, recording, reload. Form pointers have to be fetched again
 * after that reload. Program and prompts are shared, so prompt counts are compared with a value
 * read beforehand.
 */
#include "presentation/screens/common/IQAndOQSteps.h"
#include "../dq/DQScreenTestSupport.h"
#include "presentation/screens/common/QualificationStepper.h"

#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoEditToggleSwitch.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/iq/IQPlaceOfInstallationStep2Widget.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/iq/IQVisualCheckStep1Widget.h"
#include "repository/IQRepo.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/IQData.h"
#include "servicelayer/steps/StepRules.h"
#include "support/MetaTypes.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using IQVisualCheckStep1Screen = StepScreenOf<IQVisualCheckStep1Widget>;
using IQPlaceOfInstallationStep2Screen = StepScreenOf<IQPlaceOfInstallationStep2Widget>;

// The installation qualification's steps against the stand-in server (online)
// and the program's local database (offline).
class tst_IQSteps : public QObject {
    Q_OBJECT

    QualificationProgram _iq;
    // Shared with EditDataManager in place of its user prompts. Tests read from it how often a
    // comment was asked for and which histories were shown. The comment text found in recorded
    // transactions also comes from here, since no test types one.
    std::shared_ptr<RecordingPrompts> _prompts;

    static IQVisualCheckStep1Widget *step1Form(IQVisualCheckStep1Screen *screen)
    {
        return formOf<IQVisualCheckStep1Widget>(screen);
    }

    // Identifier 0 together with step 1 opens the form for an IQ that does not exist yet.
    IQVisualCheckStep1Screen *openNewStep1()
    {
        return _iq.openStep<IQVisualCheckStep1Screen>(iqVisualCheckStep1().route({.qualificationID = 0, .stepNo = 1}));
    }

    // Every answer Yes with its texts, or the given answers only.
    static void answerAll(IQVisualCheckStep1Widget *form)
    {
        // The answers come before the texts. Yes on the type of equipment fills type and serial
        // number from the logbook, and the setText() calls below then replace those proposals with
        // known values. In the other order the proposals could overwrite them.
        for (const char *key : {"deliveryBill", "iqEquipmentType", "supplyUnit", "weighingPlate",
                                "operatingInstructions", "ceConfirmity"})
            form->answer(QString::fromLatin1(key), text("LBLYes"));
        form->textField("deliveryNoteNumber")->setText("DN-7");
        form->textField("iqType")->setText("XS205");
        form->textField("iqEquipmentSerialnumber")->setText("B123");
        form->textField("publicationNumber")->setText("PUB-1");
    }

    // Step 2 of an IQ, editable at its own step.
    IQPlaceOfInstallationStep2Widget *openStep2(qint64 iq)
    {
        // For a local IQ the identifier is 0, and the caller gets the form of the stored step-2
        // state rather than a new IQ.
        auto *screen = _iq.openStep<IQPlaceOfInstallationStep2Screen>(
            iqPlaceOfInstallationStep2().route({.qualificationID = iq, .stepNo = 2}));
        return formOf<IQPlaceOfInstallationStep2Widget>(screen);
    }

    static void fillStep2(IQPlaceOfInstallationStep2Widget *form)
    {
        // "installation" has 12 letters, so mid(12) turns installationCity into "City" and
        // installationPostalCode into "PostalCode". Each field gets a different text, which lets
        // the save tests notice swapped fields.
        for (const QString &key : IQPlaceOfInstallationStep2Widget::addressKeys())
            form->textField(key)->setText(key.mid(12));
        // operatorInstructions holds the ambient condition and takes Stable where the other
        // answers take Yes. The remarks stay empty, and the save tests rely on that to see "N/A".
        for (const QString &key : IQPlaceOfInstallationStep2Widget::answerKeys())
            form->answer(key, key == QLatin1String("operatorInstructions") ? text("LBLStable") : text("LBLYes"));
    }

    // A local IQ at step 2, as step 1 leaves it offline.
    static void newOfflineIQ(qint64 logBook)
    {
        // The trailing 1 puts the progress at step 1, so that step 2 is the next one to be edited.
        IQDetails record = qualtest::newLocalIQ(logBook);
        QVERIFY(awaitTask(IQData().updateIQ(record, false, 1)));
    }

    // A completed IQ on the server whose steps 1 and 2 hold these answers
    // (every answer Yes, the address in Hamburg), changed by the given keys.
    static qint64 completedIQ(qint64 logBook, const Json &step1Changes = Json::object())
    {
        Json step1{{"logBookID", logBook},          {"isSavedForLater", false},      {"deliveryBill", "Yes"},
                   {"deliveryNoteNumber", "DN-1"},  {"iqEquipmentType", "Yes"},     {"iqType", "XS205"},
                   {"iqEquipmentSerialnumber", "B1"}, {"supplyUnit", "Yes"},         {"weighingPlate", "Yes"},
                   {"operatingInstructions", "Yes"}, {"publicationNumber", "P-1"},   {"ceConfirmity", "Yes"},
                   {"language", "en"}};
        // update() overwrites the keys given and keeps the rest. With {"deliveryBill": "No"} the
        // delivery answer changes, and the other answers stay Yes.
        step1.update(step1Changes);
        // The identifier in this answer is needed by both later writes, so step 1 has to be
        // awaited first. Each write gets a request key of its own.
        const qint64 iq =
            awaitTask(IQRepo().createIQStep1(step1, RequestKey::generate())).data["installationQualificationID"].get<qint64>();
        Json step2{{"logBookID", logBook}, {"installationQualificationID", iq}, {"isSavedForLater", false},
                   {"language", "en"}, {"installationRemarks", "N/A"}};
        for (const QString &key : IQPlaceOfInstallationStep2Widget::addressKeys())
            step2[key.toStdString()] = key.mid(12).toStdString();
        // Has to follow the loop, which would otherwise put "City" back. The edit test expects
        // "Hamburg" as the old value.
        step2["installationCity"] = "Hamburg";
        for (const QString &key : IQPlaceOfInstallationStep2Widget::answerKeys())
            step2[key.toStdString()] = key == QLatin1String("operatorInstructions") ? "Stable" : "Yes";
        // Steps 3 to 10 are not written. The IQ is completed with records for steps 1 and 2, which
        // are the steps these tests open.
        awaitTask(IQRepo().updateIQStep2(step2, RequestKey::generate()));
        // The last step's save completes the IQ.
        awaitTask(IQRepo().updateIQStep11(
            {{"logBookID", logBook}, {"installationQualificationID", iq}, {"isSavedForLater", false}}, RequestKey::generate()));
        return iq;
    }

    // A step of a completed IQ, read-only as the progress opens it.
    template <class Screen>
    Screen *openCompleted(const StepDescription &step, qint64 iq)
    {
        // Progress 12 is one past the 11 steps. Screen appears in the return type alone, so
        // callers have to name it explicitly.
        return _iq.openStep<Screen>(
            step.route({.qualificationID = iq, .isReadOnly = true, .isCompleted = true, .stepNo = 12}));
    }

    // Switches edit mode on and opens the field of that label for editing.
    static void editField(StepView *view, TulvoLabelText *label)
    {
        // The cast gives null when the view has no edit switch, which is the case for an IQ that
        // is not completed; the check then ends the helper before the click.
        auto *toggle = qobject_cast<TulvoEditToggleSwitch *>(view->editSwitch());
        QVERIFY(toggle);
        QTest::mouseClick(toggle->switchButton(), Qt::LeftButton);
        QVERIFY(view->isEditMode());
        // The edit icon appears after edit mode is on, so the click on it has to wait. That click
        // is what makes the field writable, and retype() checks for it.
        QTRY_VERIFY(label->editIcon()->isVisibleTo(view));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
    }

    // Replaces the box's text by typing.
    static void retype(TulvoFormTextBox *box, const QString &text)
    {
        // The box wraps a single-line or a multi-line editor; a null lineEdit() means the
        // multi-line one is in use.
        if (QLineEdit *line = box->lineEdit()) {
            QVERIFY(!line->isReadOnly());
            line->setFocus();
            // The old text is deleted explicitly instead of being typed over. For an empty
            // replacement keyClicks() sends no key, so without the deletion the old value would
            // remain. Typing is used because setText() would also change a read-only line.
            line->selectAll();
            line->del();
            QTest::keyClicks(line, text);
        } else {
            QPlainTextEdit *edit = box->textEdit();
            QVERIFY(edit && !edit->isReadOnly());
            edit->setFocus();
            edit->selectAll();
            edit->textCursor().removeSelectedText();
            QTest::keyClicks(edit, text);
        }
        // Confirms that each key arrived, so a later comparison cannot fail over a field that
        // swallowed part of the text.
        QCOMPARE(box->text(), text);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_iq.start());
        // Set once for the class and taken out again in cleanupTestCase() before the program
        // stops, so EditDataManager does not keep using prompts that belong to this test.
        _prompts = std::make_shared<RecordingPrompts>();
        EditDataManager::setPrompts(_prompts);
    }

    void cleanup() { closeLeftovers(_iq); }

    void cleanupTestCase()
    {
        EditDataManager::setPrompts({});
        _iq.stop();
    }

    void stepperStatesAndTaps_data()
    {
        QTest::addColumn<int>("stepNo");
        QTest::addColumn<int>("currentStep");
        QTest::addColumn<bool>("isCompleted");
        // c complete, e editing, - disabled, per step.
        QTest::addColumn<QString>("states");
        // Progress 0 counts as progress 1: the first step is the one to edit.
        QTest::addRow("progress 0 stands at step 1") << 0 << 1 << false << "e----------";
        QTest::addRow("new IQ") << 1 << 1 << false << "e----------";
        // The mark for editing follows the progress and not the step on display. With progress 4
        // seen from step 2, steps 1 to 3 are complete, step 4 is being edited and the other 7 are
        // disabled.
        QTest::addRow("at step 4 shown on step 2") << 4 << 2 << false << "ccce-------";
        QTest::addRow("at step 11") << 11 << 11 << false << "cccccccccce";
        // 12 is one past the last step and marks the whole row complete, whereas 13 is out of
        // range and leaves each step disabled.
        QTest::addRow("progress 12 all complete") << 12 << 3 << false << "ccccccccccc";
        QTest::addRow("progress 13 nothing") << 13 << 1 << false << "-----------";
        // The completed flag outweighs the progress: stepNo 5 alone would give four complete steps
        // and one to edit.
        QTest::addRow("completed") << 5 << 7 << true << "ccccccccccc";
    }

    void stepperStatesAndTaps()
    {
        QFETCH(int, stepNo);
        QFETCH(int, currentStep);
        QFETCH(bool, isCompleted);
        QFETCH(QString, states);
        // The draft flag is set so that the loop below can see it arrive in the tapped route;
        // currentStep must not affect the tap's target.
        QualificationStepper stepper(iqSteps(), {.qualificationID = 9,
                           .currentStep = currentStep,
                           .isCompleted = isCompleted,
                           .isSavedDraft = true,
                           .stepNo = stepNo});
        // Checked before the loop, which reads the states by position up to index 10.
        QCOMPARE(stepper.states().size(), 11);
        QString shown;
        // A state other than Complete or Editing is written as '-', which makes the whole row
        // comparable as one string.
        for (StepperState s : stepper.states())
            shown += s == StepperState::Complete ? QLatin1Char('c') : s == StepperState::Editing ? QLatin1Char('e') : QLatin1Char('-');
        QCOMPARE(shown, states);
        QCOMPARE(QualificationStepper::titles(iqSteps()).size(), 11);
        // A tap opens the step read-only exactly when it is complete, with the
        // stepper's own progress and draft flag.
        for (int i = 0; i < 11; ++i) {
            // Disabled steps are not tapped, so for progress 13 the loop has nothing to check.
            if (states[i] == QLatin1Char('-'))
                continue;
            // The route is turned back into step and values. In the row "ccce-------", index 3
            // must give step 4 and be editable, while index 0 gives step 1 as read-only.
            const std::optional<StepRouteTarget> target = stepRouteTarget(stepper.routeForTap(i));
            QVERIFY(target);
            QCOMPARE(target->step, i + 1);
            QCOMPARE(target->values.qualificationID, 9);
            QCOMPARE(target->values.isReadOnly, states[i] == QLatin1Char('c'));
            QCOMPARE(target->values.stepNo, stepNo);
            QVERIFY(target->values.isSavedDraft);
            QCOMPARE(target->values.isCompleted, isCompleted);
        }
    }

    void createAnswerIdentifier_data()
    {
        QTest::addColumn<Json>("data");
        QTest::addColumn<Json>("expected");
        // Both accepted forms, the map and the bare number 42, have to come out as this one map,
        // so later code reads the identifier from one place.
        const Json map{{"installationQualificationID", 42}};
        QTest::addRow("map") << map << map;
        QTest::addRow("bare number") << Json(42) << map;
        // 0 is refused as an identifier from the server, since 0 is what a local IQ carries.
        // Negative numbers are refused too.
        QTest::addRow("map with 0") << Json{{"installationQualificationID", 0}} << Json();
        QTest::addRow("negative number") << Json(-3) << Json();
        QTest::addRow("map without identifier") << Json{{"id", 42}} << Json();
        // A text is not converted, even when it reads as a number. The refused cases give a null
        // Json instead of a map.
        QTest::addRow("text") << Json("42") << Json();
        QTest::addRow("null") << Json() << Json();
    }

    void createAnswerIdentifier()
    {
        QFETCH(Json, data);
        QFETCH(Json, expected);
        QCOMPARE(StepRules::createdIdentifier(data, QStringLiteral("installationQualificationID")), expected);
    }

    // A new IQ: editable, the help shown, Exit and Save and next only.
    void step1OpensNewWithHelp()
    {
        _iq.newLogbook(false);
        IQVisualCheckStep1Screen *screen = openNewStep1();
        QVERIFY(screen && screen->view());
        // A new IQ has no step before it and no record yet, so neither Back nor save for later is
        // offered.
        QCOMPARE(screen->view()->footer()->buttonKinds(), (QList<Button>{Button::Exit, Button::SaveAndNext}));
        // Searched in the window instead of the screen, because the help is shown outside the
        // step's own widgets, and retried because it may appear later.
        QTRY_VERIFY(_iq.root()->window()->findChild<QLabel *>(QStringLiteral("helpInfoRichText")));
        IQVisualCheckStep1Widget *form = step1Form(screen);
        QVERIFY(form);
        // These texts depend on an answer. None has been given, so they stay hidden until their
        // question is answered Yes.
        QVERIFY(form->textField("deliveryNoteNumber")->isHidden());
        QVERIFY(form->textField("iqType")->isHidden());
        QVERIFY(form->textField("publicationNumber")->isHidden());
    }

    void step1Checks_data()
    {
        // "unanswered" lists the questions to clear, "emptyText" one text to blank, "pointed" the
        // field that must carry a message. An empty emptyText leaves the texts alone.
        QTest::addColumn<QStringList>("unanswered");
        QTest::addColumn<QString>("emptyText");
        QTest::addColumn<QString>("pointed");
        QTest::addRow("all empty: the delivery note")
            << QStringList{"deliveryBill", "iqEquipmentType", "supplyUnit", "weighingPlate", "operatingInstructions",
                           "ceConfirmity"}
            << QString() << "deliveryBill";
        QTest::addRow("note number empty") << QStringList{} << "deliveryNoteNumber" << "deliveryNoteNumber";
        // An answer and a text fail together here, and both of them must show their message.
        QTest::addRow("texts before later answers")
            << QStringList{"iqEquipmentType"} << "publicationNumber" << "publicationNumber";
        QTest::addRow("CE declaration") << QStringList{"ceConfirmity"} << QString() << "ceConfirmity";
    }

    // Save and next points at the first failing field in the check's order and sends nothing.
    void step1Checks()
    {
        QFETCH(QStringList, unanswered);
        QFETCH(QString, emptyText);
        QFETCH(QString, pointed);
        _iq.newLogbook(false);
        IQVisualCheckStep1Screen *screen = openNewStep1();
        IQVisualCheckStep1Widget *form = step1Form(screen);
        QVERIFY(form);
        // Starts from a form that would pass, so that what fails afterwards is due to the fields
        // this row clears.
        answerAll(form);
        // An unanswered type of equipment shows no type.
        for (const QString &key : unanswered)
            form->answer(key, QString());
        if (!emptyText.isEmpty())
            form->textField(emptyText)->setText(QString());
        QVERIFY(!form->checkBeforeSave());
        QVERIFY(SnackBar::current(screen));
        for (const QString &key : unanswered)
            QVERIFY2(form->answerField(key)->errorLabel()->isVisibleTo(form), qPrintable(key));
        if (!emptyText.isEmpty())
            QVERIFY(!form->textField(emptyText)->errorText().isEmpty());
        // answerField() gives null for the key of a text field, and that decides where the message
        // is looked for: "ceConfirmity" has an answer field, "deliveryNoteNumber" a text field.
        if (TulvoRadioButton *answer = form->answerField(pointed))
            QVERIFY(answer->errorLabel()->isVisibleTo(form));
        else
            QVERIFY(!form->textField(pointed)->errorText().isEmpty());
        // checkBeforeSave() was called directly above; this goes through the save itself and shows
        // that it stops at the same check before a request is made.
        awaitTask(screen->view()->saveAndNext());
        QVERIFY(_iq.received("api/v1/IQ/Step1").empty());
    }

    // Yes on the type of equipment proposes the logbook's type and serial
    // number; No hides and empties them.
    void step1TypeFromCommonValues()
    {
        const qint64 logBook = _iq.newLogbook(false);
        // Read from the server as the expected values, so the test does not depend on which
        // equipment the new logbook was made with.
        const std::optional<TulvoResponse> common = awaitTask(LogBookRepo().getCommonValues(QString::number(logBook)));
        QVERIFY(common && common->data.is_object());
        const CommonValues values = CommonValues::fromJson(common->data);
        IQVisualCheckStep1Widget *form = step1Form(openNewStep1());
        QVERIFY(form);
        form->answer("iqEquipmentType", text("LBLYes"));
        QVERIFY(!form->textField("iqType")->isHidden());
        // A logbook without a type or serial number proposes an empty text, hence the empty
        // fallback.
        QCOMPARE(form->textField("iqType")->text(), values.equipmentType.value_or(QString()));
        QCOMPARE(form->textField("iqEquipmentSerialnumber")->text(), values.serialNumber.value_or(QString()));
        // Hiding alone would not do: a text left in a hidden field could still be saved with the
        // answer No.
        form->answer("iqEquipmentType", text("LBLNo"));
        QVERIFY(form->textField("iqType")->isHidden());
        QVERIFY(form->textField("iqType")->text().isEmpty());
        QVERIFY(form->textField("iqEquipmentSerialnumber")->text().isEmpty());
    }

    // Online: the 13 keys in order, no IQ identifier; step 2 opens with the new one.
    void step1CreatesOnline()
    {
        const qint64 logBook = _iq.newLogbook(false);
        IQVisualCheckStep1Screen *screen = openNewStep1();
        IQVisualCheckStep1Widget *form = step1Form(screen);
        QVERIFY(form);
        answerAll(form);
        form->answer("supplyUnit", text("LBLNo"));
        // This answer is not Yes, so the "PUB-1" typed by answerAll() must be dropped. The
        // expected record below has an empty publicationNumber.
        form->answer("operatingInstructions", text("LBLNA"));
        QTest::mouseClick(screen->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_iq.program().childRouteName(), iqPlaceOfInstallationStep2().routeName);

        const Json sent = _iq.received("api/v1/IQ/Step1");
        QCOMPARE(sent.size(), 1u);
        // The keys are compared in order. installationQualificationID must not be among them,
        // since a new IQ has no identifier to send.
        QCOMPARE(QualificationProgram::keys(sent[0]),
                 (QStringList{"logBookID", "isSavedForLater", "deliveryBill", "deliveryNoteNumber", "iqEquipmentType",
                              "iqType", "iqEquipmentSerialnumber", "supplyUnit", "weighingPlate",
                              "operatingInstructions", "publicationNumber", "ceConfirmity", "language"}));
        const Json expected{{"logBookID", logBook},
                            {"isSavedForLater", false},
                            {"deliveryBill", "Yes"},
                            {"deliveryNoteNumber", "DN-7"},
                            {"iqEquipmentType", "Yes"},
                            {"iqType", "XS205"},
                            {"iqEquipmentSerialnumber", "B123"},
                            {"supplyUnit", "No"},
                            {"weighingPlate", "Yes"},
                            {"operatingInstructions", text("LBLNA").toStdString()},
                            {"publicationNumber", ""},
                            {"ceConfirmity", "Yes"},
                            {"language", "en"}};
        // Comparing the written-out text covers values, their types and the key order at once: a
        // logbook number sent as "5" instead of 5 would fail.
        QCOMPARE(QString::fromStdString(sent[0].dump()), QString::fromStdString(expected.dump()));
        const auto next = _iq.router()->topRoute().argsOr<StepRouteArgs>().values;
        // Unlike the offline case, where step 2 opens with 0, the server must have handed out a
        // real identifier.
        QVERIFY(next.qualificationID > 0);
        QCOMPARE(next.stepNo, 2);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft && !next.isCompleted);
    }

    void step1AnswerData_data()
    {
        QTest::addColumn<Json>("data");
        QTest::addColumn<qint64>("opened");  // the identifier step 2 gets; 0: step 1 stays
        QTest::addRow("map") << Json{{"installationQualificationID", 42}} << qint64(42);
        QTest::addRow("bare number") << Json(43) << qint64(43);
        // The last two rows carry no identifier at all. The 0 in "opened" is a marker for the
        // test's other branch and is not compared with a route.
        QTest::addRow("map without identifier") << Json::object() << qint64(0);
        QTest::addRow("no data") << Json() << qint64(0);
    }

    // The identifier is read from a map or a bare number; data without one is
    // refused: step 1 stays and keeps the form as its backup.
    void step1AnswerData()
    {
        QFETCH(Json, data);
        QFETCH(qint64, opened);
        const qint64 logBook = _iq.newLogbook(false);
        // Version, code and error describe a success, so the data alone decides whether the save
        // is accepted.
        const Json body{{"version", "1"}, {"responseCode", 10000}, {"error", nullptr}, {"data", data}};
        // Set before the save, whose request it answers. The body is passed as text, so the data
        // reaches the program exactly as the row gives it.
        QVERIFY(_iq.server().control({{"fault", {{"path", "api/v1/IQ/Step1"}, {"status", 200}, {"body", body.dump()}}}}));
        IQVisualCheckStep1Screen *screen = openNewStep1();
        IQVisualCheckStep1Widget *form = step1Form(screen);
        QVERIFY(form);
        answerAll(form);
        awaitTask(screen->view()->saveAndNext());
        if (opened) {
            QTRY_COMPARE(_iq.program().childRouteName(), iqPlaceOfInstallationStep2().routeName);
            QCOMPARE(_iq.router()->topRoute().argsOr<StepRouteArgs>().values.qualificationID,
                     opened);
        } else {
            QCOMPARE(_iq.program().childRouteName(), iqVisualCheckStep1().routeName);
            // Logbook, step 1 and 1002 select the backup; 1002 is also the qualificationTypeID
            // that the recorded edits carry. Finding "DN-7" shows that what was typed survives the
            // refused answer.
            const std::optional<TulvoResponse> backup =
                awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), 1, 1002));
            QVERIFY(backup && backup->data.is_object());
            QCOMPARE(backup->data["deliveryNoteNumber"], Json("DN-7"));
        }
    }

    // Offline: a new local IQ holding only step 1 (identifier 0, status 1, the
    // user as creator, modifier and executor); step 2 gets identifier 0.
    void step1CreatesOffline()
    {
        const qint64 logBook = _iq.newLogbook(true);
        IQVisualCheckStep1Screen *screen = openNewStep1();
        IQVisualCheckStep1Widget *form = step1Form(screen);
        QVERIFY(form);
        answerAll(form);
        awaitTask(screen->view()->saveAndNext());
        QTRY_COMPARE(_iq.program().childRouteName(), iqPlaceOfInstallationStep2().routeName);
        // The route handed to step 2 says progress 2, while the stored progress further down still
        // says 1: the database names the last step saved, the route the step to work on.
        const auto next = _iq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, 0);
        QCOMPARE(next.stepNo, 2);

        // Read back through the data layer instead of the form, so the check covers what was
        // really written.
        const IQView stored = awaitTask(IQData().getIQDetails(QString::number(logBook)));
        QVERIFY(stored.data);
        const IQDetails &iq = *stored.data;
        QCOMPARE(iq.installationQualificationID, std::optional<qint64>(0));
        QCOMPARE(iq.installationQualificationStatus, std::optional<qint64>(1));
        QCOMPARE(iq.logBookID, std::optional<qint64>(logBook));
        QCOMPARE(iq.createdBy, std::optional<QString>(QualificationProgram::demoUserId));
        QCOMPARE(iq.modifiedBy, std::optional<QString>(QualificationProgram::demoUserId));
        QVERIFY(iq.executor);
        QCOMPARE(iq.executor->executedBy, std::optional<QString>(QualificationProgram::demoUserId));
        QVERIFY(iq.installationQualificationStep1);
        QCOMPARE(iq.installationQualificationStep1->installationQualificationID, std::optional<qint64>(0));
        QCOMPARE(iq.installationQualificationStep1->deliveryNoteNumber, std::optional<QString>("DN-7"));
        // Saving step 1 must not create an empty step 2, which could pass for one already begun.
        QVERIFY(!iq.installationQualificationStep2);
        const Json status = QualificationProgram::localStatus(logBook)["installationQualificationStatus"];
        QCOMPARE(status["status"], Json(1));
        QCOMPARE(status["stepNo"], Json(1));
        QCOMPARE(status["isSavedDraft"], Json(false));
        // Offline the record stays local; the server must not see a step-1 request.
        QVERIFY(_iq.received("api/v1/IQ/Step1").empty());
    }

    // Edit mode of a completed IQ: an answer moving between No and Yes is
    // recorded with its dependent text; No to NA alone.
    void step1DependentEdits_data()
    {
        // "from" and "to" are text identifiers that text() turns into the answers. "recorded"
        // lists the expected field keys in order, with the changed answer first.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("recorded");
        QTest::addRow("delivery note No to Yes")
            << "deliveryBill" << "LBLNo" << "LBLYes" << QStringList{"deliveryBill", "deliveryNoteNumber"};
        // Leaving Yes counts like leaving it for No: both dependent texts are emptied and have to
        // be recorded along with the answer.
        QTest::addRow("type Yes to NA") << "iqEquipmentType" << "LBLYes" << "LBLNA"
                                        << QStringList{"iqEquipmentType", "iqType", "iqEquipmentSerialnumber"};
        // Neither side is Yes, so the publication number does not change and the list is empty.
        // Not even the answer itself is in it.
        QTest::addRow("instructions No to NA") << "operatingInstructions" << "LBLNo" << "LBLNA" << QStringList{};
    }

    void step1DependentEdits()
    {
        QFETCH(QString, key);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, recorded);
        // Starting from an empty step's own Json gives the record the keys the form reads; the
        // answers and texts are then filled in.
        Json record = InstallationQualificationStep1().toJson();
        for (const char *k : {"deliveryBill", "iqEquipmentType", "supplyUnit", "weighingPlate", "operatingInstructions",
                              "ceConfirmity"})
            record[k] = "Yes";
        // Has to come after the loop, which sets each answer to "Yes", this one included.
        record[key.toStdString()] = text(qPrintable(from)).toStdString();
        record["iqType"] = "XS205";
        record["iqEquipmentSerialnumber"] = "B1";
        record["deliveryNoteNumber"] = "DN";
        record["publicationNumber"] = "P";
        // The view is built directly from a prepared load result, so this case needs neither a
        // logbook nor a server. Status 3 together with the completed flag describes a completed
        // IQ.
        StepView view(iqVisualCheckStep1(),
                      {.logBookID = "3",
                       .route = {.qualificationID = 5, .isReadOnly = true, .isCompleted = true, .stepNo = 12},
                       .load = {.stepRecord = record, .isReadOnly = true, .status = 3}},
                      [](StepView *v) -> StepForm * { return new IQVisualCheckStep1Widget(v, CommonValues()); });
        auto *form = qobject_cast<IQVisualCheckStep1Widget *>(view.form());
        QVERIFY(form);
        form->answer(key, text(qPrintable(to)));
        // mid(1) skips the answer itself. Going to Yes shows the dependent text, which gets a new
        // value here; going away from Yes hides it, and its emptied value is the change to record.
        for (const QString &dependent : recorded.mid(1))
            if (!form->textField(dependent)->isHidden())
                form->textField(dependent)->setText("X");
        QStringList names;
        for (const EditedFieldTransaction &t : form->dependentChanges(key))
            names << t.fieldKey.value_or(QString());
        QCOMPARE(names, recorded);
    }

    // The rows mix both kinds of field: building and country are texts, the other three are
    // answers.
    void step2Checks_data()
    {
        QTest::addColumn<QString>("empty");
        QTest::addRow("building") << "installationBuilding";
        QTest::addRow("country") << "installationCountry";
        QTest::addRow("heat radiation") << "heatRadiation";
        QTest::addRow("ambient condition") << "operatorInstructions";
        QTest::addRow("mains frequency") << "frequencyInstallation";
    }

    // Each empty field shows its message; nothing is sent.
    void step2Checks()
    {
        QFETCH(QString, empty);
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        IQPlaceOfInstallationStep2Widget *form = openStep2(iq);
        QVERIFY(form);
        fillStep2(form);
        // textField() gives null for the key of an answer, which picks the way the field is
        // emptied. An empty answer text clears the choice.
        if (form->textField(empty))
            form->textField(empty)->setText(QString());
        else
            form->answer(empty, QString());
        awaitTask(form->view()->saveAndNext());
        if (TulvoRadioButton *answer = form->answerField(empty))
            QVERIFY(answer->errorLabel()->isVisibleTo(form));
        else
            QVERIFY(!form->textField(empty)->errorText().isEmpty());
        QVERIFY(SnackBar::current(form->view()));
        QVERIFY(_iq.received("api/v1/IQ/Step2").empty());
    }

    // Online: the keys in order, an empty remark as "N/A"; step 3 opens.
    void step2SavedOnline()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        IQPlaceOfInstallationStep2Widget *form = openStep2(iq);
        QVERIFY(form);
        fillStep2(form);
        awaitTask(form->view()->saveAndNext());
        QTRY_COMPARE(_iq.program().childRouteName(), iqHardwareInstallationStep3().routeName);
        const Json sent = _iq.received("api/v1/IQ/Step2");
        QCOMPARE(sent.size(), 1u);
        // Step 2 belongs to an existing IQ, so its identifier is sent second, and the address keys
        // come before the answers. The list comparison keeps that order fixed.
        QCOMPARE(QualificationProgram::keys(sent[0]),
                 (QStringList{"logBookID", "installationQualificationID", "installationBuilding", "installationFloor",
                              "installationRoom", "installationPlace", "installationAddress", "installationCity",
                              "installationPostalCode", "installationCountry", "heatRadiation", "windowFan",
                              "operatorInstructions", "temperatureInstallation", "voltageInstallation",
                              "frequencyInstallation", "installationRemarks", "language", "isSavedForLater"}));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["installationQualificationID"], Json(iq));
        // "Building" and "Address" are the key names without their first 12 letters, as
        // fillStep2() typed them; a value sent under the wrong key would show here.
        QCOMPARE(sent[0]["installationBuilding"], Json("Building"));
        QCOMPARE(sent[0]["installationAddress"], Json("Address"));
        QCOMPARE(sent[0]["operatorInstructions"], Json(text("LBLStable").toStdString()));
        QCOMPARE(sent[0]["installationRemarks"], Json("N/A"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        const auto next = _iq.router()->topRoute().argsOr<StepRouteArgs>().values;
        // The IQ keeps its identifier from step to step while the progress moves on from 2 to 3.
        QCOMPARE(next.qualificationID, iq);
        QCOMPARE(next.stepNo, 3);
    }

    void step2SavedOffline_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addRow("save and next") << false;
        QTest::addRow("save for later") << true;
    }

    // Offline, drafts included: the step record, the address in the common
    // values and the progress.
    void step2SavedOffline()
    {
        QFETCH(bool, isSavedForLater);
        const qint64 logBook = _iq.newLogbook(true);
        // Without this record the local logbook would have no IQ for step 2 to load or to write
        // into.
        newOfflineIQ(logBook);
        IQPlaceOfInstallationStep2Widget *form = openStep2(0);
        QVERIFY(form);
        fillStep2(form);
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        const Json step = localIQ(logBook)["installationQualificationStep2"];
        QCOMPARE(step["installationCity"], Json("City"));
        // Holds for both rows: a draft of this step also gets "N/A" for its empty remark.
        QCOMPARE(step["installationRemarks"], Json("N/A"));
        QCOMPARE(step["isSavedForLater"], Json(isSavedForLater));
        // The address is stored twice, in the step and in the logbook's common values. Both copies
        // have to agree after a draft as well as after a full save.
        const Json values = awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data;
        QCOMPARE(values["installationAddress"], Json("Address"));
        QCOMPARE(values["installationCountry"], Json("Country"));
        QCOMPARE(values["installationPostalCode"], Json("PostalCode"));
        QCOMPARE(values["installationCity"], Json("City"));
        const Json status = QualificationProgram::localStatus(logBook)["installationQualificationStatus"];
        // The progress names step 2 in both cases; the draft flag is what tells an unfinished step
        // from a finished one.
        QCOMPARE(status["stepNo"], Json(2));
        QCOMPARE(status["isSavedDraft"], Json(isSavedForLater));
    }

    // The record, the common values and the progress are written together: a
    // failed record write changes none of them.
    void step2OfflineFailureChangesNothing()
    {
        const qint64 logBook = _iq.newLogbook(true);
        newOfflineIQ(logBook);
        // The three snapshots are taken after the IQ exists and before the form is opened, so a
        // change in any of them comes from the save under test.
        const Json valuesBefore = awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data;
        const Json iqBefore = localIQ(logBook);
        const Json statusBefore = QualificationProgram::localStatus(logBook);
        IQPlaceOfInstallationStep2Widget *form = openStep2(0);
        QVERIFY(form);
        fillStep2(form);
        // The trigger makes SQLite abort the update of the iq column. ABORT undoes that one
        // statement and leaves earlier writes of an open transaction in place, so the other values
        // stay unchanged only if the save rolls back or had not written them. It is set after
        // newOfflineIQ(), whose own write it would block, and being TEMP it never enters the
        // database file.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral(
            "CREATE TEMP TRIGGER failIQWrite BEFORE UPDATE OF iq ON TulvoLogBook "
            "BEGIN SELECT RAISE(ABORT, 'forced failure of the record write'); END")));
        awaitTask(form->view()->saveAndNext());
        // Dropped before the comparisons: a failing QCOMPARE returns at once and would leave the
        // trigger blocking the writes of later tests.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DROP TRIGGER failIQWrite")));
        QCOMPARE(awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data, valuesBefore);
        QCOMPARE(localIQ(logBook), iqBefore);
        QCOMPARE(QualificationProgram::localStatus(logBook), statusBefore);
        // A failed save must not move on, so the user is still at the form with the answers.
        QCOMPARE(_iq.program().childRouteName(), iqPlaceOfInstallationStep2().routeName);
    }

    // ---- edit mode of a completed IQ ----

    void editSwitchOnlyOnACompletedIQ_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("shown");
        for (int step : {1, 2}) {
            QTest::addRow("step %d, not performed", step) << step << 0 << false;
            QTest::addRow("step %d, in progress", step) << step << 1 << false;
            QTest::addRow("step %d, completed", step) << step << 3 << true;
            // Status 4 does not offer the edit switch. Of the four statuses tried here, 3 is the
            // one that does.
            QTest::addRow("step %d, completed in the logbook's status", step) << step << 4 << false;
        }
    }

    void editSwitchOnlyOnACompletedIQ()
    {
        QFETCH(int, step);
        QFETCH(int, status);
        QFETCH(bool, shown);
        // The route's completed flag follows the status and is true for 3 alone, so flag and
        // status never contradict each other in these rows.
        const StepViewInput input{.logBookID = "3",
                                  .route = {.qualificationID = 5, .isReadOnly = true, .isCompleted = status == 3,
                                            .stepNo = 12},
                                  .load = {.stepRecord = Json::object(), .isReadOnly = true, .status = status}};
        std::unique_ptr<StepView> view;
        // The two forms have different constructors: step 1 also takes the logbook's common
        // values, given empty here. StepView calls the function with itself, which becomes the
        // form's parent.
        if (step == 1)
            view = std::make_unique<StepView>(iqVisualCheckStep1(), input, [](StepView *v) -> StepForm * {
                return new IQVisualCheckStep1Widget(v, CommonValues());
            });
        else
            view = std::make_unique<StepView>(iqPlaceOfInstallationStep2(), input, [](StepView *v) -> StepForm * {
                return new IQPlaceOfInstallationStep2Widget(v);
            });
        // isVisible() is false for a widget whose window was never shown, so without this call the
        // completed rows could not pass.
        view->show();
        // A missing switch and a hidden one both count as not shown; the null test comes first so
        // that isVisible() is not called on nothing.
        QCOMPARE(view->editSwitch() != nullptr && view->editSwitch()->isVisible(), shown);
        if (shown) {
            auto *toggle = qobject_cast<TulvoEditToggleSwitch *>(view->editSwitch());
            QVERIFY(toggle);
            QTest::mouseClick(toggle->switchButton(), Qt::LeftButton);
            QVERIFY(view->isEditMode());
        }
    }

    // One field of step 2 changed with a comment: one recording of that field
    // alone; the step reloads with the new value, and the field has a history.
    void step2SingleEditIsRecorded()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = completedIQ(logBook);
        auto *screen = openCompleted<IQPlaceOfInstallationStep2Screen>(iqPlaceOfInstallationStep2(), iq);
        QVERIFY(screen && screen->view());
        StepView *view = screen->view();
        QCOMPARE(view->status(), 3);
        QCOMPARE(view->footer()->buttonKinds(), (QList<Button>{Button::Back, Button::Next}));
        auto *form = qobject_cast<IQPlaceOfInstallationStep2Widget *>(view->form());
        QVERIFY(form);
        // No edit has been recorded yet, so the history icon must be absent. This makes its later
        // appearance meaningful.
        QVERIFY(!form->textField("installationCity")->label()->historyIcon()->isVisibleTo(form));

        TulvoFormTextBox *city = form->textField("installationCity");
        editField(view, city->label());
        retype(city, "Lyon");
        // The count includes comments asked for by earlier tests, so the difference is what is
        // compared.
        const int asked = _prompts->commentsAsked;
        // The spy is created before the click so that it is connected in time. wait() returns true
        // for a signal that arrives while it is waiting, here for at most 10000 ms.
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(city->label()->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded.wait(10000));
        QCOMPARE(_prompts->commentsAsked, asked + 1);

        const Json sent = _iq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json("installationCity"));
        QCOMPARE(sent[0]["qualificationTypeID"], Json(1002));
        QCOMPARE(sent[0]["stepNo"], Json(2));
        QCOMPARE(sent[0]["logbookID"], Json(logBook));
        QCOMPARE(sent[0]["qualificationID"], Json(iq));
        // One field changed, so there is one request with one transaction, holding the value from
        // completedIQ() as old and the typed one as new.
        QCOMPARE(sent[0]["transactions"].size(), 1u);
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("Hamburg"));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("Lyon"));
        QCOMPARE(sent[0]["transactions"][0]["comments"], Json("new balance chosen"));

        QVERIFY(!view->isEditMode());
        // The step has reloaded after the recording, so the form is fetched again; the earlier
        // form and city pointers must not be used from here on.
        form = qobject_cast<IQPlaceOfInstallationStep2Widget *>(view->form());
        QVERIFY(form);
        QCOMPARE(form->textField("installationCity")->text(), QStringLiteral("Lyon"));
        QVERIFY(view->hasHistory("installationCity"));
        QVERIFY(!view->hasHistory("installationCountry"));
        TulvoLabelText *label = form->textField("installationCity")->label();
        QTRY_VERIFY(label->historyIcon()->isVisibleTo(form));
        QVERIFY(!form->textField("installationCountry")->label()->historyIcon()->isVisibleTo(form));
        // As with the comments, the list of shown histories is compared with its size before the
        // click, and the newest entry is the one inspected.
        const qsizetype shown = _prompts->histories.size();
        QTest::mouseClick(label->historyIcon(), Qt::LeftButton);
        QTRY_COMPARE(_prompts->histories.size(), shown + 1);
        const EditedFieldDetails &history = _prompts->histories.last();
        QVERIFY(history.transactions && history.transactions->size() == 1);
        QCOMPARE(history.transactions->front().newValue, Json("Lyon"));
    }

    // Step 2 checks the form before the comment: an emptied address shows
    // the error message, asks for no comment and records nothing.
    void step2CheckBeforeTheComment()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = completedIQ(logBook);
        auto *screen = openCompleted<IQPlaceOfInstallationStep2Screen>(iqPlaceOfInstallationStep2(), iq);
        QVERIFY(screen && screen->view());
        StepView *view = screen->view();
        auto *form = qobject_cast<IQPlaceOfInstallationStep2Widget *>(view->form());
        QVERIFY(form);
        TulvoFormTextBox *city = form->textField("installationCity");
        editField(view, city->label());
        // An empty address is refused by the step's check, which has to run before the comment
        // prompt.
        retype(city, QString());
        const int asked = _prompts->commentsAsked;
        QTest::mouseClick(city->label()->saveIcon(), Qt::LeftButton);
        QTRY_VERIFY(SnackBar::current(view));
        QCOMPARE(SnackBar::current(view)->text(), qtTrId("LBLErrorwhileChangingTheData"));
        QCOMPARE(SnackBar::current(view)->kind(), SnackBar::Kind::Error);
        QVERIFY(!city->errorText().isEmpty());
        // The snack bar has been seen by now, so the refusal is over and an unchanged count means
        // that no comment was asked for.
        QCOMPARE(_prompts->commentsAsked, asked);
        QVERIFY(_iq.received("api/v1/LogBook/Qualification").empty());
        // Edit mode stays on, which lets the user correct the field and save again.
        QVERIFY(view->isEditMode());
    }

    // Step 1 checks the form silently: Yes for the delivery note without its
    // number asks for nothing and shows no message; with the number, the
    // answer and the number are recorded under one comment.
    void step1CheckBeforeTheCommentIsSilent()
    {
        const qint64 logBook = _iq.newLogbook(false);
        // Begins with No and without a number, so switching to Yes makes the number required while
        // it is still empty.
        const qint64 iq = completedIQ(logBook, {{"deliveryBill", "No"}, {"deliveryNoteNumber", ""}});
        auto *screen = openCompleted<IQVisualCheckStep1Screen>(iqVisualCheckStep1(), iq);
        QVERIFY(screen && screen->view());
        StepView *view = screen->view();
        QCOMPARE(view->status(), 3);
        IQVisualCheckStep1Widget *form = step1Form(screen);
        QVERIFY(form);
        TulvoRadioButton *delivery = form->answerField("deliveryBill");
        QCOMPARE(delivery->value(), QStringLiteral("No"));
        QVERIFY(form->textField("deliveryNoteNumber")->isHidden());

        editField(view, delivery->label());
        // Option 0 is Yes, as the comparison after the click confirms.
        QTest::mouseClick(delivery->field()->options().at(0), Qt::LeftButton);
        QCOMPARE(delivery->value(), QStringLiteral("Yes"));
        TulvoFormTextBox *number = form->textField("deliveryNoteNumber");
        QVERIFY(!number->isHidden());
        const int asked = _prompts->commentsAsked;
        QTest::mouseClick(delivery->label()->saveIcon(), Qt::LeftButton);
        // The check runs before anything is asked or sent: its message shows the refusal.
        QVERIFY(!number->errorText().isEmpty());
        QCOMPARE(_prompts->commentsAsked, asked);
        // Silent means without a snack bar, in contrast to step 2. The number field's own error
        // text is set all the same.
        QVERIFY(!SnackBar::current(view));
        QVERIFY(_iq.received("api/v1/LogBook/Qualification").empty());

        // The number needs no click on an edit icon of its own: it became writable along with its
        // answer, and retype() would fail on a read-only field.
        retype(number, "DN-9");
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(delivery->label()->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded.wait(10000));
        // Two fields are recorded but the comment is asked for once, so the count rises by 1.
        QCOMPARE(_prompts->commentsAsked, asked + 1);
        const Json sent = _iq.received("api/v1/LogBook/Qualification");
        // The answer is recorded first and its dependent text second, each as a request of its
        // own.
        QCOMPARE(sent.size(), 2u);
        QCOMPARE(sent[0]["fieldName"], Json("deliveryBill"));
        QCOMPARE(sent[0]["stepNo"], Json(1));
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("No"));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("Yes"));
        QCOMPARE(sent[0]["transactions"][0]["comments"], Json("new balance chosen"));
        QCOMPARE(sent[1]["fieldName"], Json("deliveryNoteNumber"));
        QCOMPARE(sent[1]["transactions"][0]["oldValue"], Json(""));
        QCOMPARE(sent[1]["transactions"][0]["newValue"], Json("DN-9"));
        // The dependent field carries a fixed text instead of the user's comment, which belongs to
        // the answer that was edited.
        QCOMPARE(sent[1]["transactions"][0]["comments"],
                 Json(qtTrId("LogBook.LBLDependentChangesComment").toStdString()));
        form = step1Form(screen);
        QVERIFY(form);
        QCOMPARE(form->answerField("deliveryBill")->value(), QStringLiteral("Yes"));
        QCOMPARE(form->textField("deliveryNoteNumber")->text(), QStringLiteral("DN-9"));
        QVERIFY(view->hasHistory("deliveryBill"));
        QTRY_VERIFY(form->answerField("deliveryBill")->label()->historyIcon()->isVisibleTo(form));
    }

    // A completed demo IQ (English) opens its steps 1 and 2 with their answers.
    void completedDemoIQShowsItsSteps()
    {
        _iq.newLogbook(false);
        QVERIFY(_iq.server().control({{"demo", true}}));
        qint64 logBook = 0;
        qint64 iq = 0;
        // Tries the logbooks 2 to 39 and stops at the first completed English IQ. The language
        // matters because the answers below are compared with the texts of the running program. If
        // none is found, iq stays 0 and the check after the loop fails.
        for (qint64 id = 2; id < 40 && !iq; ++id) {
            const IQView view = awaitTask(IQRepo().getIQ(Json{{"logBookID", id}, {"installationQualificationID", 0}}));
            if (view.data && view.data->installationQualificationStatus == 3
                && view.data->language.value_or(QString()) == QLatin1String("en")) {
                logBook = id;
                iq = view.data->installationQualificationID.value_or(0);
            }
        }
        QVERIFY(iq > 0);
        // newLogbook() made a different logbook the current one, so the progress has to be pointed
        // at the logbook found and reloaded before its steps are opened.
        _iq.progress()->setLogBookDetails(QStringLiteral("logBookID"), QString::number(logBook));
        _iq.progress()->reLoadStepper(false);

        auto *step1 = openCompleted<IQVisualCheckStep1Screen>(iqVisualCheckStep1(), iq);
        QVERIFY(step1);
        QCOMPARE(step1->state(), StepScreen::State::Shown);
        IQVisualCheckStep1Widget *form1 = step1Form(step1);
        QVERIFY(form1);
        for (const char *key : {"deliveryBill", "iqEquipmentType", "supplyUnit", "weighingPlate",
                                "operatingInstructions", "ceConfirmity"}) {
            const QString answer = form1->answerField(key)->value();
            QVERIFY2(QStringList({text("LBLYes"), text("LBLNo"), text("LBLNA")}).contains(answer), key);
        }
        // The delivery number must be visible and filled for Yes, hidden and empty otherwise. With
        // the answer No, for instance, both isHidden() and isEmpty() have to be true.
        const bool deliveryYes = form1->answerField("deliveryBill")->value() == text("LBLYes");
        QCOMPARE(form1->textField("deliveryNoteNumber")->isHidden(), !deliveryYes);
        QCOMPARE(form1->textField("deliveryNoteNumber")->text().isEmpty(), !deliveryYes);

        // Opened after step 1 has been checked in full; form1 is not used from here on.
        auto *step2 = openCompleted<IQPlaceOfInstallationStep2Screen>(iqPlaceOfInstallationStep2(), iq);
        QVERIFY(step2);
        QCOMPARE(step2->state(), StepScreen::State::Shown);
        auto *form2 = qobject_cast<IQPlaceOfInstallationStep2Widget *>(step2->view()->form());
        QVERIFY(form2);
        // The key names the failing field in the message, since a loop would otherwise not tell
        // which of the address fields was empty.
        for (const QString &key : IQPlaceOfInstallationStep2Widget::addressKeys())
            QVERIFY2(!form2->textField(key)->text().isEmpty(), qPrintable(key));
        for (const QString &key : IQPlaceOfInstallationStep2Widget::answerKeys())
            QVERIFY2(!form2->answerField(key)->value().isEmpty(), qPrintable(key));
    }
};

// The moc output is included below the class because Q_OBJECT is used in this .cpp and the
// generated code needs the full class definition.
TULVO_TEST_MAIN(tst_IQSteps)
#include "tst_IQSteps.moc"

/*
 * Drives the two forms inside one running program, `_iq`, and compares what they show, send and
 * store with expected records. A typical test makes a logbook, online or offline by the flag of
 * `newLogbook`, opens a step by its route, answers it, saves, and then looks at three places: the
 * route on top, the requests the server received, and the local IQ. Tests on a completed IQ first
 * store the records through `IQRepo` and then edit single fields in the opened view. The last
 * functional test builds a `StepView` by hand from a record and needs neither server nor logbook.
 * The program and the recording prompts live for the whole run, so leftovers are closed after each
 * test.
 */
#include "presentation/screens/common/IQAndOQSteps.h"
#include "../dq/DQScreenTestSupport.h"

#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoEditToggleSwitch.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/iq/IQEquipmentSettingsStep4Widget.h"
#include "presentation/screens/iq/IQHardwareInstallationStep3Widget.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/startup/Localisation.h"
#include "repository/IQRepo.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/IQData.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QToolButton>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using IQHardwareInstallationStep3Screen = StepScreenOf<IQHardwareInstallationStep3Widget>;
using IQEquipmentSettingsStep4Screen = StepScreenOf<IQEquipmentSettingsStep4Widget>;

// IQ steps 3 (hardware installation) and 4 (equipment settings) against the
// stand-in server (online) and the program's local database (offline).
class tst_IQSteps34 : public QObject {
    Q_OBJECT

    QualificationProgram _iq;
    // Shared with `EditDataManager`, which asks for the comment of an edit through it. The tests
    // keep their own pointer so that they can read `commentsAsked`.
    std::shared_ptr<RecordingPrompts> _prompts;

    // Gives the text in the language set at the time of the call, as `std::string` because the
    // Json comparisons take that type.
    static std::string stdText(const char *key) { return text(key).toStdString(); }

    // A local IQ at step 2, as step 2 leaves it offline.
    static void newOfflineIQ(qint64 logBook)
    {
        // The helper returns void because QVERIFY leaves a function with a plain return when it
        // fails. Its result is a local record that step 3 can update, which the offline tests of
        // both steps need before they open a form.
        IQDetails record = qualtest::newLocalIQ(logBook);
        record.installationQualificationStep2 = InstallationQualificationStep2();
        QVERIFY(awaitTask(IQData().updateIQ(record, false, 2)));
    }

    // Step 3 of an IQ, editable at its own step.
    IQHardwareInstallationStep3Widget *openStep3(qint64 iq, bool isSavedDraft = false)
    {
        // `stepNo` equal to the step's own number, without the read-only flag, is what opens the
        // form for answering. Offline tests pass 0 for `iq`, as a local IQ is found by its
        // logbook. Callers check the returned form for null before they use it.
        return formOf<IQHardwareInstallationStep3Widget>(_iq.openStep<IQHardwareInstallationStep3Screen>(
            iqHardwareInstallationStep3().route({.qualificationID = iq, .isSavedDraft = isSavedDraft, .stepNo = 3})));
    }

    // Takes the whole route, unlike `openStep3`, because step 4 is opened in two ways: with
    // `stepNo` 4 for answering, and read-only and completed with `stepNo` 12 for the edit tests.
    IQEquipmentSettingsStep4Widget *openStep4(const StepRouteValues &values)
    {
        return formOf<IQEquipmentSettingsStep4Widget>(
            _iq.openStep<IQEquipmentSettingsStep4Screen>(iqEquipmentSettingsStep4().route(values)));
    }

    // Skipped keys are left as they are, not emptied, so a second call without a skip list
    // completes a partly answered form.
    static void answerStep3(IQHardwareInstallationStep3Widget *form, const QStringList &skipped = {})
    {
        // One question gets No and the others Yes, so a payload that mixes up `equipmentLevel`
        // with another key does not match the expected record.
        for (const QString &key : IQHardwareInstallationStep3Widget::answerKeys())
            if (!skipped.contains(key))
                form->answer(key, key == QLatin1String("equipmentLevel") ? text("LBLNo") : text("LBLYes"));
    }

    // The values of the step route on top; step: the step it must be.
    StepRouteValues shownRoute(const StepDescription &step) const
    {
        // With another step on top the result is a default `StepRouteValues`, not an error.
        // Callers therefore wait until `childRouteName` is the expected step and only then read
        // the values.
        const PageRouteInfo route = _iq.router()->topRoute();
        return route.routeName() == step.routeName ? route.argsOr<StepRouteArgs>().values : StepRouteValues{};
    }

private slots:
    // Runs once before the first test. A program that fails to start ends the run here, since
    // QVERIFY in `initTestCase` keeps the tests from being run.
    void initTestCase()
    {
        QVERIFY(_iq.start());
        _prompts = std::make_shared<RecordingPrompts>();
        // No test types a comment for an edit, so the prompts must be in place before the first
        // edit is saved.
        EditDataManager::setPrompts(_prompts);
    }

    // Qt Test calls this after each test function and, for functions with data, after each row, so
    // rows do not see each other's open windows.
    void cleanup() { closeLeftovers(_iq); }

    void cleanupTestCase() { _iq.stop(); }

    // ---- step 3 ------------------------------------------------------------------

    void step3Checks_data()
    {
        // The two lists run in parallel: `messages[i]` is the text expected under the question
        // `unanswered[i]`. The keys must be spelled as in `answerKeys()`, otherwise nothing is
        // skipped and no message appears.
        QTest::addColumn<QStringList>("unanswered");
        QTest::addColumn<QStringList>("messages");
        QTest::addRow("balance installation")
            << QStringList{"balanceInstallation"}
            << QStringList{"iq.LBLPleaseProvideInputForIsInstallationBalancePerInstructions"};
        // The only row with two open questions. It proves that answering one of them leaves the
        // other's message standing.
        QTest::addRow("power cable and level")
            << QStringList{"cableConnected", "equipmentLevel"}
            << QStringList{"iq.LBLPleaseProvideInputForIsThePowerCableConnectedEquipment",
                           "iq.LBLPleaseProvideInputForIsTheEquipmentLevel"};
        QTest::addRow("power supply") << QStringList{"powerConnection"}
                                      << QStringList{"iq.LBLPleaseProvideInputForIsConnectionPowerSupplyEstablished"};
        QTest::addRow("peripherals") << QStringList{"peripheralsConnection"}
                                     << QStringList{"iq.LBLPleaseProvideInputForIsThePeripheralConnectedEquipment"};
        QTest::addRow("warm-up time")
            << QStringList{"warmUpTime"}
            << QStringList{"iq.LBLPleaseProvideInputForIsCompiledWithWarmupTimePerInstallations"};
    }

    // Each unanswered question shows its message, the error snack bar its
    // default text; nothing is sent. Answering a question clears its message.
    void step3Checks()
    {
        // The form goes through three states here: saved with gaps, one gap closed with N/A, and
        // fully answered.
        QFETCH(QStringList, unanswered);
        QFETCH(QStringList, messages);
        const qint64 logBook = _iq.newLogbook(false);
        IQHardwareInstallationStep3Widget *form = openStep3(qualtest::createIQ(logBook));
        QVERIFY(form);
        answerStep3(form, unanswered);
        // The task also finishes when the check stops the save, so the messages can be read right
        // after it.
        awaitTask(form->view()->saveAndNext());
        // Goes through all questions, not just the open ones, so a message under an answered
        // question fails too. `indexOf` gives -1 for an answered key. In the row "power cable and
        // level", `cableConnected` gives 0, `equipmentLevel` gives 1 and the rest give -1, so
        // exactly two labels must be visible.
        for (const QString &key : IQHardwareInstallationStep3Widget::answerKeys()) {
            const int shown = unanswered.indexOf(key);
            QCOMPARE(form->answerField(key)->errorLabel()->isVisibleTo(form), shown >= 0);
            if (shown >= 0)
                QCOMPARE(form->answerField(key)->errorLabel()->text(), text(qPrintable(messages[shown])));
        }
        QVERIFY(SnackBar::current(form));
        QCOMPARE(SnackBar::current(form)->text(), text("LBLPleaseprovideinputfortherequiredfields"));
        // Both are needed: no request proves that the record was not sent, and the unchanged route
        // proves that the form did not move on regardless.
        QVERIFY(_iq.received("api/v1/IQ/Step3").empty());
        QCOMPARE(_iq.program().childRouteName(), iqHardwareInstallationStep3().routeName);

        // N/A counts as an answer like Yes and No, so it must clear the message as well.
        form->answer(unanswered.first(), text("LBLNA"));
        QVERIFY(!form->answerField(unanswered.first())->errorLabel()->isVisibleTo(form));
        // `mid(1)` is empty in the rows with a single open question, so the loop only has work to
        // do in the row with two.
        for (const QString &key : unanswered.mid(1))
            QVERIFY(form->answerField(key)->errorLabel()->isVisibleTo(form));
        // Overwrites the N/A and fills what is still open. `missingAnswer()` then has to report
        // false, and it also brings the messages up to date.
        answerStep3(form);
        QVERIFY(!form->missingAnswer());
        QVERIFY(!form->answerField(unanswered.first())->errorLabel()->isVisibleTo(form));
    }

    // A completed step 3 answered in English, opened with the program in
    // German: every answer shows its option, and an edit records the stored
    // English text as the old value.
    void step3AnsweredInEnglishShownInGerman()
    {
        // The record is stored while the program is in English and the locale changes afterwards,
        // so stored text and shown text differ on purpose.
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        Json step{{"logBookID", logBook}, {"installationQualificationID", iq}, {"hardwareRemarks", "N/A"},
                  {"language", "en"}, {"isSavedForLater", false}};
        // All keys get Yes here, `equipmentLevel` included, so the loop below can expect the first
        // option in each group.
        for (const QString &key : IQHardwareInstallationStep3Widget::answerKeys())
            step[key.toStdString()] = "Yes";
        awaitTask(IQRepo().updateIQStep3(step, RequestKey::generate()));
        // With step 11 saved the IQ counts as completed. `step4EditsOfACompletedIQ` prepares its
        // record the same way and then reads status 3 from the view.
        awaitTask(IQRepo().updateIQStep11({{"logBookID", logBook}, {"installationQualificationID", iq},
                                           {"language", "en"}, {"isSavedForLater", false}}, RequestKey::generate()));
        Localisation::instance().setLocale(QStringLiteral("de"));
        // A guard rather than a call at the end, because a failing QVERIFY or QCOMPARE returns
        // early. Without it the program would stay German and later tests that expect "Yes" and
        // "No" would fail as well.
        const auto english = qScopeGuard([] { Localisation::instance().setLocale(QStringLiteral("en")); });
        auto *form = formOf<IQHardwareInstallationStep3Widget>(_iq.openStep<IQHardwareInstallationStep3Screen>(
            iqHardwareInstallationStep3().route({.qualificationID = iq, .isReadOnly = true, .isCompleted = true,
                                              .stepNo = 12})));
        QVERIFY(form);
        // The stored "Yes" has to select the option that now reads "Ja". Comparing the stored text
        // with the German option texts alone would select nothing.
        for (const QString &key : IQHardwareInstallationStep3Widget::answerKeys()) {
            auto *group = form->findChild<TulvoRadioButton *>(key);
            QVERIFY(group);
            QVERIFY2(group->field()->options().at(0)->isSelected(), qPrintable(key));
            QCOMPARE(group->field()->options().at(0)->params().optionText, QStringLiteral("Ja"));
        }
        StepView *view = form->view();
        view->setEditMode(true);
        auto *group = form->findChild<TulvoRadioButton *>(QStringLiteral("balanceInstallation"));
        // Polled, because the icon need not be there at once when edit mode is switched on.
        QTRY_VERIFY(group->label()->editIcon()->isVisibleTo(form));
        QTest::mouseClick(group->label()->editIcon(), Qt::LeftButton);
        LabeledRadio *no = group->field()->options().at(1);
        // Without a position, `mouseClick` hits the middle of the widget. This point lies 5 pixels
        // from the left edge, at half the height.
        QTest::mouseClick(no, Qt::LeftButton, {}, QPoint(5, no->height() / 2));
        QTRY_VERIFY(no->isSelected());
        // Created before the click, so a signal sent while the click is still being handled is
        // counted too.
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(group->label()->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded.wait(10000));
        const Json sent = _iq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json("balanceInstallation"));
        // The old value is the text the record holds, not its translation, while the new value is
        // written in the language the program shows now. Here that gives "Yes" to "Nein".
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("Yes"));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("Nein"));
    }

    // Online: the keys in order, an empty remark as the text of "LBLNA"; step 4
    // opens editable at its own step.
    void step3SavedOnline()
    {
        // Uses the footer's button instead of calling `saveAndNext()`, so the connection from the
        // button to the save is tested too.
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        IQHardwareInstallationStep3Widget *form = openStep3(iq);
        QVERIFY(form);
        // Compares the list with its order: an editable step offers both ways of saving next to
        // Exit and Back.
        QCOMPARE(form->view()->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        answerStep3(form);
        QTest::mouseClick(form->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        // The click returns before the save is over, so the route is polled. Once it shows step 4,
        // the request must have been received.
        QTRY_COMPARE(_iq.program().childRouteName(), iqEquipmentSettingsStep4().routeName);

        const Json sent = _iq.received("api/v1/IQ/Step3");
        QCOMPARE(sent.size(), 1u);
        // The answers are written as plain texts, not as keys, since the record holds the text in
        // the language named under `language`. Only the remark was left empty, and saving with
        // Next turns it into the text of "LBLNA".
        const Json expected{{"logBookID", logBook},
                            {"installationQualificationID", iq},
                            {"balanceInstallation", "Yes"},
                            {"cableConnected", "Yes"},
                            {"powerConnection", "Yes"},
                            {"peripheralsConnection", "Yes"},
                            {"equipmentLevel", "No"},
                            {"warmUpTime", "Yes"},
                            {"hardwareRemarks", stdText("LBLNA")},
                            {"language", "en"},
                            {"isSavedForLater", false}};
        // Comparing the dumped texts makes the spelling of each value part of the check, and a
        // failure prints both records in full.
        QCOMPARE(QString::fromStdString(sent[0].dump()), QString::fromStdString(expected.dump()));
        const StepRouteValues next = shownRoute(iqEquipmentSettingsStep4());
        QCOMPARE(next.qualificationID, iq);
        QCOMPARE(next.stepNo, 4);
        // None of the three flags may be set, or step 4 would not open as a fresh step to be
        // answered.
        QVERIFY(!next.isReadOnly && !next.isSavedDraft && !next.isCompleted);
    }

    // Save for later: unanswered questions as empty texts, the remarks as
    // typed; the step stays, and Back opens step 2 with the draft at step 3.
    void step3SavedForLater()
    {
        // Only one of the six questions is answered, which Next would refuse. Saving for later
        // must send the record all the same.
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        IQHardwareInstallationStep3Widget *form = openStep3(iq);
        QVERIFY(form);
        form->answer("cableConnected", text("LBLNA"));
        form->remarksField()->setText("Cable routed behind the bench");
        awaitTask(form->view()->saveForLater());
        const Json sent = _iq.received("api/v1/IQ/Step3");
        QCOMPARE(sent.size(), 1u);
        // An open question is sent as an empty text and not left out, so the key is present in the
        // record.
        QCOMPARE(sent[0]["balanceInstallation"], Json(""));
        QCOMPARE(sent[0]["cableConnected"], Json(stdText("LBLNA")));
        QCOMPARE(sent[0]["hardwareRemarks"], Json("Cable routed behind the bench"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(true));
        QVERIFY(SnackBar::current(form));
        // The kind tells this snack bar from the error one that the checks show, as both are read
        // through `SnackBar::current`.
        QCOMPARE(SnackBar::current(form)->kind(), SnackBar::Kind::Success);
        QCOMPARE(_iq.program().childRouteName(), iqHardwareInstallationStep3().routeName);

        // In a route, `stepNo` is the step the IQ has reached, not the step on screen: step 2 is
        // shown here with `stepNo` 3. It comes up read-only because it lies before the step that
        // is still in progress.
        form->view()->back();
        QTRY_COMPARE(_iq.program().childRouteName(), iqPlaceOfInstallationStep2().routeName);
        const StepRouteValues back = shownRoute(iqPlaceOfInstallationStep2());
        QVERIFY(back.isReadOnly && back.isSavedDraft);
        QCOMPARE(back.stepNo, 3);

        // The draft reopens editable with what was saved.
        form = openStep3(iq, true);
        QVERIFY(form);
        QVERIFY(!form->view()->isReadOnly());
        // Rules out that the values below come from a step backup. They must have been read from
        // the saved record.
        QVERIFY(!form->view()->isFromBackup());
        QCOMPARE(form->answerField("cableConnected")->value(), text("LBLNA"));
        QCOMPARE(form->remarksField()->text(), QStringLiteral("Cable routed behind the bench"));
    }

    void step3SavedOffline_data()
    {
        // Both rows answer the whole form, so the differences they expect come from the way of
        // saving alone: the route, the text of the empty remark and the draft flag.
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addRow("save and next") << false;
        QTest::addRow("save for later") << true;
    }

    // Offline: the step record in the local IQ and the logbook's progress at step 3.
    void step3SavedOffline()
    {
        QFETCH(bool, isSavedForLater);
        // The flag true makes the logbook an offline one. The local IQ has to exist before the
        // form is opened, because the step's record is written into it.
        const qint64 logBook = _iq.newLogbook(true);
        newOfflineIQ(logBook);
        IQHardwareInstallationStep3Widget *form = openStep3(0);
        QVERIFY(form);
        answerStep3(form);
        if (isSavedForLater) {
            // Saving for later keeps the step on screen, so the route can be compared at once. The
            // other branch has to wait for the change of route.
            awaitTask(form->view()->saveForLater());
            QCOMPARE(_iq.program().childRouteName(), iqHardwareInstallationStep3().routeName);
        } else {
            awaitTask(form->view()->saveAndNext());
            QTRY_COMPARE(_iq.program().childRouteName(), iqEquipmentSettingsStep4().routeName);
            // The ID stays 0 on the way to step 4, since the IQ exists only locally and the
            // logbook identifies it.
            QCOMPARE(shownRoute(iqEquipmentSettingsStep4()).qualificationID, 0);
            QCOMPARE(shownRoute(iqEquipmentSettingsStep4()).stepNo, 4);
        }
        const Json iq = localIQ(logBook);
        const Json step = iq["installationQualificationStep3"];
        QCOMPARE(step["equipmentLevel"], Json("No"));
        QCOMPARE(step["warmUpTime"], Json("Yes"));
        // Only Next fills an empty remark with the text of "LBLNA". A draft keeps it empty, so the
        // user finds the field as it was left.
        QCOMPARE(step["hardwareRemarks"], isSavedForLater ? Json("") : Json(stdText("LBLNA")));
        QCOMPARE(step["isSavedForLater"], Json(isSavedForLater));
        QCOMPARE(step["logBookID"], Json(logBook));
        // The status is 1 in both rows: neither way of saving step 3 completes the IQ. What tells
        // a draft apart is `isSavedDraft` below, which follows the row.
        QCOMPARE(iq["installationQualificationStatus"], Json(1));
        const Json status = QualificationProgram::localStatus(logBook)["installationQualificationStatus"];
        QCOMPARE(status["status"], Json(1));
        QCOMPARE(status["stepNo"], Json(3));
        QCOMPARE(status["isSavedDraft"], Json(isSavedForLater));
        // The offline path must not fall back on the server, even though it is running.
        QVERIFY(_iq.received("api/v1/IQ/Step3").empty());
    }

    // ---- step 4 ------------------------------------------------------------------

    void step4Checks_data()
    {
        QTest::addColumn<QString>("settings");   // the answer's key; empty: unanswered
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("interface");
        // The questions showing their message: s settings, c condition, i interface.
        QTest::addColumn<QString>("flagged");
        // With no settings chosen, the condition is not asked for, so only 's' and 'i' are
        // expected and not 'c'.
        QTest::addRow("all empty") << "" << "" << "" << "si";
        // N/A satisfies the interface question, which leaves the condition as the single gap. It
        // is required because the settings are Yes.
        QTest::addRow("settings Yes without condition") << "LBLYes" << "" << "LBLNA" << "c";
        QTest::addRow("settings Yes, interface empty") << "LBLYes" << "" << "" << "ci";
        QTest::addRow("settings No needs no condition") << "LBLNo" << "" << "" << "i";
        QTest::addRow("settings empty") << "" << "" << "LBLYes" << "s";
    }

    // Each missing answer shows its message and the error snack bar its default text; nothing is sent.
    void step4Checks()
    {
        QFETCH(QString, settings);
        QFETCH(QString, condition);
        QFETCH(QString, interface);
        QFETCH(QString, flagged);
        const qint64 logBook = _iq.newLogbook(false);
        IQEquipmentSettingsStep4Widget *form = openStep4({.qualificationID = qualtest::createIQ(logBook), .stepNo = 4});
        QVERIFY(form);
        // An empty cell means that the setter is not called at all, so the question stays
        // untouched instead of being given an empty answer.
        if (!settings.isEmpty())
            form->chooseSettings(text(qPrintable(settings)));
        if (!condition.isEmpty())
            form->chooseCondition(text(qPrintable(condition)));
        if (!interface.isEmpty())
            form->chooseInterface(text(qPrintable(interface)));
        awaitTask(form->view()->saveAndNext());
        // Visibility is asked relative to the field itself, not the form. That way the answer
        // depends on the label alone, even in rows such as "all empty" where the whole condition
        // field is hidden. The text is compared in both cases, since the label holds its message
        // while it is hidden.
        const auto check = [&](TulvoRadioButton *field, QChar flag, const char *message) {
            QCOMPARE(field->errorLabel()->isVisibleTo(field), flagged.contains(flag));
            QCOMPARE(field->errorLabel()->text(), text(message));
        };
        // In the row "settings Yes, interface empty" `flagged` is "ci": this first call expects a
        // hidden label and the next two a visible one.
        check(form->settingsField(), 's', "iq.LBLPleaseProvideInputForEquipmentSettingsAmbientConditionsPerIQ2");
        check(form->conditionField(), 'c', "iq.LBLPleaseProvideInputForConditionAccordingEquipmentSettings");
        check(form->interfaceField(), 'i', "iq.LBLPleaseProvideInputForIsInterfaceParametersSetFitPeripherals");
        QVERIFY(SnackBar::current(form));
        QCOMPARE(SnackBar::current(form)->text(), text("LBLPleaseprovideinputfortherequiredfields"));
        QVERIFY(_iq.received("api/v1/IQ/Step4").empty());
        QCOMPARE(_iq.program().childRouteName(), iqEquipmentSettingsStep4().routeName);
    }

    // The condition is shown only while the settings are Yes; leaving Yes
    // empties it, and coming back asks for it again.
    void step4ConditionFollowsSettings()
    {
        // Walks one form through Yes, No and Yes again, looking at the condition after each
        // change.
        const qint64 logBook = _iq.newLogbook(false);
        IQEquipmentSettingsStep4Widget *form = openStep4({.qualificationID = qualtest::createIQ(logBook), .stepNo = 4});
        QVERIFY(form);
        // `isHidden` tells whether the field itself was hidden, whatever its parents' state, which
        // is the decision the form makes here.
        QVERIFY(form->conditionField()->isHidden());
        form->chooseSettings(text("LBLYes"));
        QVERIFY(!form->conditionField()->isHidden());
        // A tap on an option, as the user picks it.
        QTest::mouseClick(form->conditionField()->field()->options().at(1), Qt::LeftButton);
        // The second option is "Stable", so this ties the option's position to the value the form
        // reports.
        QCOMPARE(form->condition(), text("LBLStable"));
        form->chooseSettings(text("LBLNo"));
        QVERIFY(form->conditionField()->isHidden());
        // The value must be gone and not merely out of sight, or a condition would be sent with
        // settings that do not have one.
        QVERIFY(form->condition().isEmpty());
        form->chooseSettings(text("LBLYes"));
        QVERIFY(!form->conditionField()->isHidden());
        // Read from the field this time: after the return to Yes, no option may still look chosen.
        QVERIFY(form->conditionField()->value().isEmpty());
        // Answers the interface question so that the missing condition is the only thing left to
        // stop the save.
        form->chooseInterface(text("LBLYes"));
        awaitTask(form->view()->saveAndNext());
        QVERIFY(form->conditionField()->errorLabel()->isVisibleTo(form));
        QVERIFY(_iq.received("api/v1/IQ/Step4").empty());
    }

    void step4SavedOnline_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("condition");  // chosen while the settings were Yes
        QTest::addColumn<QString>("sentCondition");
        // Yes is chosen twice in this row, so it also shows that choosing Yes again keeps the
        // condition.
        QTest::addRow("Yes, very stable") << "LBLYes" << "LBLVerystable" << "LBLVerystable";
        QTest::addRow("NA empties the condition") << "LBLNA" << "LBLUnstable" << "";
    }

    // Online: the keys in order, an empty remark as the text of "LBLNA"; step 5
    // opens editable at its own step.
    void step4SavedOnline()
    {
        QFETCH(QString, settings);
        QFETCH(QString, condition);
        QFETCH(QString, sentCondition);
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        IQEquipmentSettingsStep4Widget *form = openStep4({.qualificationID = iq, .stepNo = 4});
        QVERIFY(form);
        QCOMPARE(form->view()->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        form->chooseSettings(text("LBLYes"));
        // The condition can only be chosen under Yes, so Yes comes first in each row and the row's
        // own settings follow. In the row "NA empties the condition", "LBLUnstable" is chosen and
        // then dropped by the change to N/A, and "" is sent.
        form->chooseCondition(text(qPrintable(condition)));
        form->chooseSettings(text(qPrintable(settings)));
        form->chooseInterface(text("LBLNo"));
        QTest::mouseClick(form->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_iq.program().childRouteName(), iqInitialCleaningStep5().routeName);

        const Json sent = _iq.received("api/v1/IQ/Step4");
        QCOMPARE(sent.size(), 1u);
        // An empty cell stands for an empty text in the record and is not looked up as a key.
        const std::string sentText = sentCondition.isEmpty() ? std::string() : stdText(qPrintable(sentCondition));
        // `equipmentConditions` is part of the record even when it is empty, so the number of keys
        // does not depend on the settings.
        const Json expected{{"logBookID", logBook},
                            {"installationQualificationID", iq},
                            {"equipmentSettings", stdText(qPrintable(settings))},
                            {"equipmentConditions", sentText},
                            {"parameterInterface", "No"},
                            {"equipmentRemarks", stdText("LBLNA")},
                            {"language", "en"},
                            {"isSavedForLater", false}};
        QCOMPARE(QString::fromStdString(sent[0].dump()), QString::fromStdString(expected.dump()));
        const StepRouteValues next = shownRoute(iqInitialCleaningStep5());
        QCOMPARE(next.qualificationID, iq);
        QCOMPARE(next.stepNo, 5);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft && !next.isCompleted);
    }

    // Save for later without checks: empty answers and remarks as they are.
    void step4SavedForLater()
    {
        // Leaves a Yes without its condition and no interface answer, two gaps that `step4Checks`
        // shows to stop a save with Next.
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        IQEquipmentSettingsStep4Widget *form = openStep4({.qualificationID = iq, .stepNo = 4});
        QVERIFY(form);
        form->chooseSettings(text("LBLYes"));
        awaitTask(form->view()->saveForLater());
        const Json sent = _iq.received("api/v1/IQ/Step4");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["equipmentSettings"], Json("Yes"));
        QCOMPARE(sent[0]["equipmentConditions"], Json(""));
        QCOMPARE(sent[0]["parameterInterface"], Json(""));
        // The empty remark stays empty in a draft, unlike in `step4SavedOnline`, where it becomes
        // the text of "LBLNA".
        QCOMPARE(sent[0]["equipmentRemarks"], Json(""));
        QCOMPARE(sent[0]["isSavedForLater"], Json(true));
        QCOMPARE(_iq.program().childRouteName(), iqEquipmentSettingsStep4().routeName);
        form->view()->back();
        QTRY_COMPARE(_iq.program().childRouteName(), iqHardwareInstallationStep3().routeName);
        const StepRouteValues back = shownRoute(iqHardwareInstallationStep3());
        QVERIFY(back.isReadOnly && back.isSavedDraft);
        // As in step 3, the number names the step reached: step 3 is on screen while the draft
        // stands at step 4.
        QCOMPARE(back.stepNo, 4);
    }

    // Offline: the step record in the local IQ and the progress at step 4; a
    // logbook without a local IQ keeps the form as the step backup.
    void step4SavedOffline()
    {
        // Has two parts on the same logbook: first a save into the local IQ, then a save after
        // that IQ has been taken away.
        const qint64 logBook = _iq.newLogbook(true);
        newOfflineIQ(logBook);
        IQEquipmentSettingsStep4Widget *form = openStep4({.qualificationID = 0, .stepNo = 4});
        QVERIFY(form);
        form->chooseSettings(text("LBLYes"));
        form->chooseCondition(text("LBLVeryunstable"));
        form->chooseInterface(text("LBLNA"));
        form->remarksField()->setText("Draft shield closed");
        awaitTask(form->view()->saveAndNext());
        QTRY_COMPARE(_iq.program().childRouteName(), iqInitialCleaningStep5().routeName);
        QCOMPARE(shownRoute(iqInitialCleaningStep5()).stepNo, 5);
        // The remark was typed, so it must be stored as it is and not be replaced by the text of
        // "LBLNA".
        const Json step = localIQ(logBook)["installationQualificationStep4"];
        QCOMPARE(step["equipmentSettings"], Json("Yes"));
        QCOMPARE(step["equipmentConditions"], Json(stdText("LBLVeryunstable")));
        QCOMPARE(step["parameterInterface"], Json(stdText("LBLNA")));
        QCOMPARE(step["equipmentRemarks"], Json("Draft shield closed"));
        QCOMPARE(step["isSavedForLater"], Json(false));
        const Json status = QualificationProgram::localStatus(logBook)["installationQualificationStatus"];
        QCOMPARE(status["stepNo"], Json(4));
        QCOMPARE(status["isSavedDraft"], Json(false));

        // The local IQ gone: the save fails and the form becomes the backup.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("UPDATE TulvoLogBook SET iq = NULL WHERE logBookID = ?"),
                                           QVariantList{logBook}));
        // Opened again after the row was changed, so the form starts without a local IQ.
        form = openStep4({.qualificationID = 0, .stepNo = 4});
        QVERIFY(form);
        // No needs no condition, so with the interface answered the form passes its own checks and
        // the save is really tried. With a gap it would stop earlier and say nothing about the
        // backup.
        form->chooseSettings(text("LBLNo"));
        form->chooseInterface(text("LBLYes"));
        awaitTask(form->view()->saveAndNext());
        // A failed save must leave the user on the step, where the answers still are.
        QCOMPARE(_iq.program().childRouteName(), iqEquipmentSettingsStep4().routeName);
        // The backup is looked up by logbook, step 4 and 1002, the number that recorded edits of
        // an IQ carry as `qualificationTypeID`.
        const std::optional<TulvoResponse> backup =
            awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), 4, 1002));
        // The optional is tested before its data is touched, as there may be no backup at all.
        QVERIFY(backup && backup->data.is_object());
        QCOMPARE(backup->data["equipmentSettings"], Json("No"));
        // The stand-in numbers logbooks afresh after a reset: a later test must not find it.
        awaitTask(BackupDataManager::deleteBackupData(nullptr, QString::number(logBook)));
    }

    // ---- step 4 on a completed IQ ------------------------------------------------

    void step4EditsOfACompletedIQ_data()
    {
        // The stored pair describes the record before the edit and the new pair what the user
        // chooses in it.
        QTest::addColumn<QString>("storedSettings");
        QTest::addColumn<QString>("storedCondition");
        QTest::addColumn<QString>("newSettings");
        QTest::addColumn<QString>("newCondition");   // chosen after the settings; empty: none
        // Per recorded field: name, old value, new value (keys of texts, or "" for empty).
        QTest::addColumn<QStringList>("recorded");
        // `recorded` is a flat list in groups of three, one group per expected request and in the
        // order of sending. This row has six entries, so two requests: the settings from No to
        // Yes, then the condition from empty to "Stable".
        QTest::addRow("No to Yes with a condition")
            << "LBLNo" << "" << "LBLYes" << "LBLStable"
            << QStringList{"equipmentSettings", "LBLNo", "LBLYes", "equipmentConditions", "", "LBLStable"};
        QTest::addRow("Yes to NA drops the condition")
            << "LBLYes" << "LBLVerystable" << "LBLNA" << ""
            << QStringList{"equipmentSettings", "LBLYes", "LBLNA", "equipmentConditions", "LBLVerystable", ""};
        QTest::addRow("No to NA alone") << "LBLNo" << "" << "LBLNA" << ""
                                        << QStringList{"equipmentSettings", "LBLNo", "LBLNA"};
        // The settings are the same before and after, so only the condition has changed and a
        // single request is expected.
        QTest::addRow("Yes to Yes with another condition records the condition")
            << "LBLYes" << "LBLVerystable" << "LBLYes" << "LBLUnstable"
            << QStringList{"equipmentConditions", "LBLVerystable", "LBLUnstable"};
        // Saving without a change is still recorded, as an edit of the settings from Yes to Yes.
        QTest::addRow("Yes to Yes unchanged alone")
            << "LBLYes" << "LBLVerystable" << "LBLYes" << ""
            << QStringList{"equipmentSettings", "LBLYes", "LBLYes"};
        // The empty list marks the case where the save is refused. The test then takes its early
        // branch and returns.
        QTest::addRow("No to Yes without a condition records nothing")
            << "LBLNo" << "" << "LBLYes" << "" << QStringList{};
    }

    // The settings' edit icon opens the condition with them; a move between
    // Yes and No/NA records both fields under one comment, the condition as
    // the dependent change; a new condition under a Yes that stays is the
    // condition's change; any other change the settings alone; Yes without a
    // condition shows the condition's message and records nothing.
    void step4EditsOfACompletedIQ()
    {
        QFETCH(QString, storedSettings);
        QFETCH(QString, storedCondition);
        QFETCH(QString, newSettings);
        QFETCH(QString, newCondition);
        QFETCH(QStringList, recorded);
        // Turns a cell into the text the record holds. The empty key has to be caught, because it
        // means an empty value and not a text to look up.
        const auto valueOf = [](const QString &key) {
            return key.isEmpty() ? std::string() : stdText(qPrintable(key));
        };
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        // The record goes straight through the repository, so rows can start from any stored state
        // without clicking through the form.
        awaitTask(IQRepo().updateIQStep4({{"logBookID", logBook},
                                          {"installationQualificationID", iq},
                                          {"equipmentSettings", valueOf(storedSettings)},
                                          {"equipmentConditions", valueOf(storedCondition)},
                                          {"parameterInterface", "Yes"},
                                          {"equipmentRemarks", "Levelled"},
                                          {"language", "en"},
                                          {"isSavedForLater", false}}, RequestKey::generate()));
        // Must follow step 4's record, as it completes the IQ. From then on a change to step 4 is
        // an edit with history and no longer a save of the step.
        awaitTask(IQRepo().updateIQStep11({{"logBookID", logBook},
                                           {"installationQualificationID", iq},
                                           {"teamMembers", Json::array()},
                                           {"language", "en"},
                                           {"isSavedForLater", false}}, RequestKey::generate()));
        IQEquipmentSettingsStep4Widget *form =
            openStep4({.qualificationID = iq, .isReadOnly = true, .isCompleted = true, .stepNo = 12});
        QVERIFY(form);
        StepView *view = form->view();
        // Confirms the starting point: a completed record, opened read-only. Otherwise the edit
        // icons below would not be under test.
        QCOMPARE(view->status(), 3);
        QVERIFY(view->isReadOnly());
        QCOMPARE(form->conditionField()->isHidden(), storedSettings != QLatin1String("LBLYes"));

        // `editSwitch()` has a more general type, so the cast is needed to reach the inner button.
        // Clicking that button enters edit mode the way a user does.
        auto *toggle = qobject_cast<TulvoEditToggleSwitch *>(view->editSwitch());
        QVERIFY(toggle);
        QTest::mouseClick(toggle->switchButton(), Qt::LeftButton);
        TulvoLabelText *label = form->settingsField()->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        // The click on the icon must already have unlocked the options, so this is not polled.
        QVERIFY(!form->settingsField()->field()->options().first()->params().isReadOnly);
        // The condition opens with the settings, without its own edit icon.
        QVERIFY(!form->conditionField()->field()->options().first()->params().isReadOnly);
        // A second icon would let the condition be saved on its own, while it belongs to the
        // settings being edited.
        QTRY_VERIFY(!form->conditionField()->label()->editIcon()->isVisibleTo(form));

        // The order matters: the condition is only asked under Yes, and leaving Yes empties it, so
        // the settings have to be chosen first.
        form->chooseSettings(text(qPrintable(newSettings)));
        if (!newCondition.isEmpty())
            form->chooseCondition(text(qPrintable(newCondition)));
        // The counter belongs to an object shared by all tests and rows, so only its growth during
        // this row says anything.
        const int askedBefore = _prompts->commentsAsked;
        QSignalSpy recordedSpy(view, &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        // The check comes before the question for a comment: the message appears, nobody is asked
        // and nothing is sent. Edit mode and the save icon stay, so the user can add the condition
        // and save again.
        if (recorded.isEmpty()) {
            QVERIFY(form->conditionField()->errorLabel()->isVisibleTo(form));
            QCOMPARE(form->conditionField()->errorLabel()->text(),
                     text("iq.LBLPleaseProvideInputForConditionAccordingEquipmentSettings"));
            QCOMPARE(_prompts->commentsAsked, askedBefore);
            QVERIFY(_iq.received("api/v1/LogBook/Qualification").empty());
            QVERIFY(view->isEditMode());
            QVERIFY(label->saveIcon()->isVisibleTo(form));
            return;
        }
        // Waits up to 10 seconds for the signal. By then all requests of this edit must have been
        // received, since they are counted right below.
        QVERIFY(recordedSpy.wait(10000));
        // One question even when two fields are recorded, because the condition's change takes a
        // fixed comment.
        QCOMPARE(_prompts->commentsAsked, askedBefore + 1);
        const Json sent = _iq.received("api/v1/LogBook/Qualification");
        // Three entries make one request, so a list of six expects two and a list of three expects
        // one.
        QCOMPARE(int(sent.size()), recorded.size() / 3);
        for (int i = 0; i < int(sent.size()); ++i) {
            const Json &edit = sent[i];
            // Request `i` reads its name at `3 * i`, its old value one further and its new value
            // two further. For the second request these are entries 3, 4 and 5.
            QCOMPARE(edit["fieldName"], Json(recorded[3 * i].toStdString()));
            QCOMPARE(edit["qualificationTypeID"], Json(1002));
            QCOMPARE(edit["stepNo"], Json(4));
            QCOMPARE(edit["logbookID"], Json(logBook));
            QCOMPARE(edit["qualificationID"], Json(iq));
            const Json &t = edit["transactions"][0];
            QCOMPARE(t["oldValue"], Json(valueOf(recorded[3 * i + 1])));
            QCOMPARE(t["newValue"], Json(valueOf(recorded[3 * i + 2])));
            // The first request carries the comment given by the prompts. The second is the
            // dependent change and carries the program's own text for that.
            QCOMPARE(t["comments"], i == 0 ? Json("new balance chosen")
                                           : Json(qtTrId("LogBook.LBLDependentChangesComment").toStdString()));
            // Set on the dependent request, not on the one that caused it: false for the first,
            // true for the second.
            QCOMPARE(t["hasDependentFields"], Json(i != 0));
        }
        // Edit mode has ended on the reloaded record, whose fields now have a history.
        form = qobject_cast<IQEquipmentSettingsStep4Widget *>(view->form());
        // The form is fetched again from the view because the record was reloaded, so the earlier
        // pointer must not be relied on.
        QVERIFY(form);
        QVERIFY(!view->isEditMode());
        QCOMPARE(form->settingsField()->value(), text(qPrintable(newSettings)));
        // A field has history exactly if it was recorded. Searching the whole flat list is enough,
        // as the field names differ from the text keys beside them.
        QCOMPARE(view->hasHistory("equipmentSettings"), recorded.contains(QStringLiteral("equipmentSettings")));
        QCOMPARE(view->hasHistory("equipmentConditions"), recorded.contains(QStringLiteral("equipmentConditions")));
        // The icon belongs to the settings field, so rows that recorded only the condition have
        // nothing to wait for here.
        if (recorded.contains(QStringLiteral("equipmentSettings")))
            QTRY_VERIFY(form->settingsField()->label()->historyIcon()->isVisibleTo(form));
    }

    // Interface and remarks are recorded alone, without a check of the form.
    void step4SingleEdits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addRow("interface") << "parameterInterface";
        QTest::addRow("remarks") << "equipmentRemarks";
    }

    void step4SingleEdits()
    {
        // Both rows share one path and differ in the field, the way it is filled and the expected
        // values.
        QFETCH(QString, field);
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        // The stored Yes has no condition, a state the form's check would refuse. An edit of the
        // interface or the remarks must go through all the same, which shows that only the edited
        // field counts.
        awaitTask(IQRepo().updateIQStep4({{"logBookID", logBook}, {"installationQualificationID", iq},
                                          {"equipmentSettings", "Yes"}, {"equipmentConditions", ""},
                                          {"parameterInterface", "Yes"}, {"equipmentRemarks", "Levelled"},
                                          {"language", "en"}, {"isSavedForLater", false}}, RequestKey::generate()));
        awaitTask(IQRepo().updateIQStep11({{"logBookID", logBook}, {"installationQualificationID", iq},
                                           {"language", "en"}, {"isSavedForLater", false}}, RequestKey::generate()));
        IQEquipmentSettingsStep4Widget *form =
            openStep4({.qualificationID = iq, .isReadOnly = true, .isCompleted = true, .stepNo = 12});
        QVERIFY(form);
        StepView *view = form->view();
        view->setEditMode(true);
        const bool isInterface = field == QLatin1String("parameterInterface");
        // Both fields offer the same kind of label, so the clicks on edit and save below serve
        // either row.
        TulvoLabelText *label = isInterface ? form->interfaceField()->label() : form->remarksField()->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        if (isInterface)
            form->chooseInterface(text("LBLNA"));
        else
            form->remarksField()->setText("Levelled again");
        QSignalSpy recordedSpy(view, &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        QVERIFY(recordedSpy.wait(10000));
        const Json sent = _iq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json(field.toStdString()));
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json(isInterface ? "Yes" : "Levelled"));
        // A chosen option is recorded as its text, a typed remark as it was typed.
        QCOMPARE(sent[0]["transactions"][0]["newValue"],
                 Json(isInterface ? stdText("LBLNA") : std::string("Levelled again")));
        // Neither field has another one hanging on it, so a single request without the dependent
        // mark is expected.
        QCOMPARE(sent[0]["transactions"][0]["hasDependentFields"], Json(false));
    }

    // A stored Yes in another language is Yes: its option chosen and its
    // condition asked; leaving it records the settings and the condition with
    // the texts the record holds as old values.
    void step4AnswerOfAnotherLanguage()
    {
        Json record = InstallationQualificationStep4().toJson();
        // The program runs in English here, so none of these three texts equals the option it has
        // to select.
        record["equipmentSettings"] = "Ja";
        record["equipmentConditions"] = "Stabil";
        record["parameterInterface"] = "Ja";
        // The load result is handed over ready made, with the record and status 3, so the view
        // shows a completed step without asking the server. The last argument makes the form for
        // the view.
        StepView view(iqEquipmentSettingsStep4(),
                      {.logBookID = "3",
                       .route = {.qualificationID = 5, .isReadOnly = true, .isCompleted = true, .stepNo = 12},
                       .load = {.stepRecord = record, .isReadOnly = true, .status = 3}},
                      [](StepView *v) -> StepForm * { return new IQEquipmentSettingsStep4Widget(v); });
        auto *form = qobject_cast<IQEquipmentSettingsStep4Widget *>(view.form());
        QVERIFY(form);
        // The form must recognise the meaning of the stored text. If it compared with "Yes" alone,
        // the condition would stay hidden and its change would be lost.
        QVERIFY(form->isSettingsYes());
        QVERIFY(!form->conditionField()->isHidden());
        QVERIFY(form->settingsField()->field()->options().at(0)->isSelected());
        QVERIFY(form->conditionField()->field()->options().at(1)->isSelected());
        QVERIFY(form->interfaceField()->field()->options().at(0)->isSelected());
        form->chooseSettings(text("LBLNo"));
        // Called directly, as the changes themselves are of interest and not their sending. The
        // order is that of the requests: the settings first, the condition that depends on them
        // second.
        const std::vector<EditedFieldTransaction> changes = form->dependentChanges();
        QCOMPARE(changes.size(), 2u);
        // Old values keep the stored German texts so that they match the record, while the new one
        // is in the language shown now. The condition ends empty because No has none.
        QCOMPARE(changes[0].oldValue, Json("Ja"));
        QCOMPARE(changes[0].newValue, Json(stdText("LBLNo")));
        QCOMPARE(changes[1].oldValue, Json("Stabil"));
        QCOMPARE(changes[1].newValue, Json(""));
    }

    // Pictures of both steps, narrow and wide, with their messages shown, for
    // looking at them: only when TULVO_SHOT_DIR names a folder.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("TULVO_SHOT_DIR");
        // A skipped test is reported as such and does not fail, so an ordinary run leaves no
        // pictures behind.
        if (folder.isEmpty())
            QSKIP("TULVO_SHOT_DIR is not set");
        QDir().mkpath(folder);
        QWidget *window = _iq.root()->window();
        // The window belongs to the shared program, so its size is kept and put back at the end.
        const QSize before = window->size();
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        for (int width : {1000, 1600}) {
            window->resize(width, 800);
            IQHardwareInstallationStep3Widget *step3 = openStep3(iq);
            QVERIFY(step3);
            answerStep3(step3, {"cableConnected", "warmUpTime"});
            // Called for its effect of showing the messages; the result is not needed.
            step3->missingAnswer();
            // Runs the event loop for a moment, so layout and painting are done before the window
            // is grabbed.
            QTest::qWait(100);
            QVERIFY(window->grab().save(QStringLiteral("%1/iq-step3-%2.png").arg(folder).arg(width)));
            IQEquipmentSettingsStep4Widget *step4 = openStep4({.qualificationID = iq, .stepNo = 4});
            QVERIFY(step4);
            // Yes brings up the condition, so the picture shows both the condition and the
            // interface question with their messages.
            step4->chooseSettings(text("LBLYes"));
            step4->missingAnswer();
            QTest::qWait(100);
            QVERIFY(window->grab().save(QStringLiteral("%1/iq-step4-%2.png").arg(folder).arg(width)));
        }
        window->resize(before);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included here, after the class, or its meta-object would be missing when linking.
TULVO_TEST_MAIN(tst_IQSteps34)
#include "tst_IQSteps34.moc"

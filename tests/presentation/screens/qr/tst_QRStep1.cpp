/*
 * Tests the first step of the qualification report by opening it with chosen route values, acting
 * on the form and comparing what was sent or stored and which route came next. The online tests
 * read the requests the server received, the offline test reads the local database, and the
 * stepper is built on its own from a table of states. Tests that open the form create a logbook
 * first, because the route values name none and the step works on the logbook just created. One
 * program and one set of recorded prompts serve the whole class, with leftovers closed between
 * tests.
 */
#include "../dq/DQScreenTestSupport.h"
#include "presentation/screens/common/QualificationStepper.h"

#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/qr/QREquipmentQualificationStep1Widget.h"
#include "presentation/screens/qr/QRSteps.h"
#include "repository/LogBookRepo.h"
#include "repository/QRRepo.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/QRData.h"
#include "servicelayer/steps/StepRules.h"
#include "support/MetaTypes.h"
#include "support/TestMain.h"

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using QREquipmentQualificationStep1Screen = StepScreenOf<QREquipmentQualificationStep1Widget>;

// The qualification report's step 1 (the equipment qualification) against
// the stand-in server (online) and the program's local database (offline),
// and the report's stepper.
class tst_QRStep1 : public QObject {
    Q_OBJECT

    QualificationProgram _qr;
    // Also handed to EditDataManager in initTestCase and withdrawn in cleanupTestCase, so the edit
    // test can save a change without a person answering its prompts.
    std::shared_ptr<RecordingPrompts> _prompts;

    QREquipmentQualificationStep1Widget *openStep1(const StepRouteValues &values)
    {
        // Call newLogbook first: the values given here carry no logbook identifier. Callers check
        // the returned form before they use it.
        auto *screen = _qr.openStep<QREquipmentQualificationStep1Screen>(qrEquipmentQualificationStep1().route(values));
        return formOf<QREquipmentQualificationStep1Widget>(screen);
    }

    static void answerBoth(QREquipmentQualificationStep1Widget *form)
    {
        // The two answers differ on purpose of comparison: had the groups been swapped, the body
        // expected in savesOnline would not match.
        form->answer("qrRequirements", text("LBLYes"));
        form->answer("qrBalanceOperation", text("LBLNA"));
    }

    // A report on the server holding step 1; completed by its review when asked.
    static qint64 newQR(qint64 logBook, bool completed)
    {
        // Saves through the repository instead of the form, so a test can start from an existing
        // report. Identifier 0 asks for a new report, and the one the server assigned is read from
        // the reply. The answers Yes and No are the values that opensReadOnly and
        // editModeWhenComplete later look for.
        const qint64 qr = awaitTask(QRRepo().updateQRStep1({{"logBookID", logBook},
                                                             {"qualificationReportID", 0},
                                                             {"qrRequirements", "Yes"},
                                                             {"qrBalanceOperation", "No"},
                                                             {"qrRemarks", "N/A"},
                                                             {"language", "en"},
                                                             {"isSavedForLater", false},
                                                             {"userId", "1"}}, RequestKey::generate()))
                              .data["qualificationReportID"]
                              .get<qint64>();
        // The review is what completes the report: editModeWhenComplete finds status 3 after it.
        // The report is addressed by its logbook and type 1000, with the identifier left at 0.
        if (completed)
            awaitTask(LogBookRepo().reviewLogBook({{"reviewer", {{"reviewerFirstName", "Rita"}, {"reviewerLastName", "Roe"}}},
                                                   {"logBookID", std::to_string(logBook)},
                                                   {"qualificationName", 1000},
                                                   {"qualificationID", 0},
                                                   {"language", "en"}}, RequestKey::generate()));
        return qr;
    }

    // Writes the window (and a dialog) at about 1000 and 1600 px when
    // TULVO_SHOT_DIR names a folder.
    void screenshot(const QString &name, QWidget *dialog = nullptr)
    {
        // Without the variable the helper does nothing, so normal runs neither resize the window
        // nor write files.
        const QString folder = qEnvironmentVariable("TULVO_SHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QWidget *window = _qr.root()->window();
        for (int width : {1000, 1600}) {
            window->resize(width, 800);
            // Gives the resized layout time to settle before the picture is taken.
            QTest::qWait(150);
            // Both names are filled in one pass and the width takes the remaining place, so
            // qr-step1 gives qr-step1-1000.png and qr-step1-1600.png in the folder.
            window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, name).arg(width));
            if (dialog)
                dialog->grab().save(QStringLiteral("%1/%2-dialog-%3.png").arg(folder, name).arg(width));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_qr.start());
        _prompts = std::make_shared<RecordingPrompts>();
        EditDataManager::setPrompts(_prompts);
    }

    // Qt Test calls this after each data row as well, and also after a failed check, so what one
    // row leaves open doesn't reach the next.
    void cleanup() { closeLeftovers(_qr); }

    void cleanupTestCase()
    {
        EditDataManager::setPrompts({});
        _qr.stop();
    }

    void stepperStatesAndTaps_data()
    {
        QTest::addColumn<int>("stepNo");
        QTest::addColumn<bool>("isCompleted");
        // One character for each step, from left to right.
        QTest::addColumn<QString>("states");  // c complete, e editing, - disabled
        QTest::addRow("progress 0: nothing") << 0 << false << "--";
        QTest::addRow("at step 1") << 1 << false << "e-";
        QTest::addRow("at step 2") << 2 << false << "ce";
        // A step number past the last step enables nothing, just as 0 does.
        QTest::addRow("progress 3: nothing") << 3 << false << "--";
        // Completion outweighs the step number: with 0 alone both steps would be disabled, as in
        // the first row.
        QTest::addRow("completed") << 0 << true << "cc";
    }

    // The states of 10.101's table; a tap opens the step read-only exactly
    // when it is complete and hands on the screen's isRCSkipped and draft flag.
    void stepperStatesAndTaps()
    {
        QFETCH(int, stepNo);
        QFETCH(bool, isCompleted);
        QFETCH(QString, states);
        // Both values are run because the flag must leave the states as they are and still reach
        // the tapped route unchanged.
        for (const bool isRCSkipped : {false, true}) {
            QualificationStepper stepper(qrSteps(), {.qualificationID = 9,
                               .currentStep = 2,
                               .isCompleted = isCompleted,
                               .isSavedDraft = true,
                               .stepNo = stepNo,
                               .isRCSkipped = isRCSkipped});
            // Turns the states into the notation of the data table. Step number 2 on an open
            // report, for example, gives Complete then Editing, which reads as ce.
            QString shown;
            for (StepperState s : stepper.states())
                shown += s == StepperState::Complete  ? QLatin1Char('c')
                         : s == StepperState::Editing ? QLatin1Char('e')
                                                      : QLatin1Char('-');
            QCOMPARE(shown, states);
            for (int i = 0; i < 2; ++i) {
                // A disabled step is not tapped, so a row of two dashes checks the states alone.
                if (states[i] == QLatin1Char('-'))
                    continue;
                const std::optional<StepRouteTarget> target = stepRouteTarget(stepper.routeForTap(i));
                QVERIFY(target && target->qualification == QualificationType::QR);
                // Entries count from 0 and steps from 1: tapping entry 1 must lead to step 2.
                QCOMPARE(target->step, i + 1);
                QCOMPARE(target->values.qualificationID, 9);
                // Step 2's route has no read-only flag.
                QCOMPARE(target->values.isReadOnly, i == 0 && states[i] == QLatin1Char('c'));
                QCOMPARE(target->values.isCompleted, isCompleted);
                QVERIFY(target->values.isSavedDraft);
                QCOMPARE(target->values.stepNo, stepNo);
                QCOMPARE(target->values.isRCSkipped, isRCSkipped);
            }
        }
    }

    // A new report: editable, Exit and Save and next only, no help icon, the
    // report's stepper; a draft route still opens empty (the step has no draft).
    void opensNew_data()
    {
        QTest::addColumn<bool>("isSavedDraft");
        QTest::addRow("plain") << false;
        QTest::addRow("draft at step 1") << true;
    }
    void opensNew()
    {
        QFETCH(bool, isSavedDraft);
        const qint64 logBook = _qr.newLogbook(false);
        // A filled report already stands on the server, so the empty form below shows that a route
        // without a report identifier loads nothing, even when there is something to load.
        newQR(logBook, false);
        QREquipmentQualificationStep1Widget *form = openStep1({.isSavedDraft = isSavedDraft, .stepNo = 1});
        QVERIFY(form);
        QVERIFY(!form->view()->isReadOnly());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Exit, Button::SaveAndNext}));
        QVERIFY(!form->view()->helpIcon());
        QVERIFY(!form->view()->editSwitch());
        QVERIFY(qobject_cast<QualificationStepper *>(form->view()->stepper()));
        QCOMPARE(form->view()->stepper()->objectName(), QStringLiteral("QRStepper"));
        QVERIFY(form->answerField("qrRequirements")->value().isEmpty());
        QVERIFY(form->remarks()->text().isEmpty());
        // The remarks box stands at its least height of 100 even when empty.
        QVERIFY(form->remarks()->textEdit()->height() >= 100);
        // This path is the one a record is read from. The save made by newQR goes to the Step1
        // path and doesn't count here.
        QVERIFY(_qr.received("api/v1/QR").empty());
    }

    void checks_data()
    {
        QTest::addColumn<QStringList>("unanswered");
        QTest::addRow("both") << QStringList{"qrRequirements", "qrBalanceOperation"};
        QTest::addRow("the first") << QStringList{"qrRequirements"};
        QTest::addRow("the second") << QStringList{"qrBalanceOperation"};
    }

    // Each unanswered group shows its error, the snack bar follows and nothing is sent.
    void checks()
    {
        QFETCH(QStringList, unanswered);
        _qr.newLogbook(false);
        QREquipmentQualificationStep1Widget *form = openStep1({.stepNo = 1});
        QVERIFY(form);
        // Both groups are answered first and the listed ones cleared again, so each row leaves
        // just its named groups open and the other one shows that a given answer raises no error.
        answerBoth(form);
        for (const QString &key : unanswered)
            form->answer(key, QString());
        QTest::mouseClick(form->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QTRY_VERIFY(SnackBar::current(form->view()));
        // Checks both groups in each row: the error must be visible on the unanswered ones and
        // hidden on the rest.
        for (const QString &key : QREquipmentQualificationStep1Widget::answerKeys())
            QCOMPARE(form->answerField(key)->errorLabel()->isVisibleTo(form), unanswered.contains(key));
        // The snack bar ends the refused save: nothing was sent before it.
        QVERIFY(_qr.received("api/v1/QR/Step1").empty());
        // A refused save must also leave the user on step 1.
        QCOMPARE(_qr.program().childRouteName(), qrEquipmentQualificationStep1().routeName);
    }

    // Online: the body key by key (empty remarks as N/A, the user's
    // identifier last); step 2 opens with the new report and the route's isRCSkipped.
    void savesOnline()
    {
        const qint64 logBook = _qr.newLogbook(false);
        // isRCSkipped is set here only to be found again in step 2's route at the end; the body
        // sent to the server doesn't carry it.
        QREquipmentQualificationStep1Widget *form = openStep1({.stepNo = 1, .isRCSkipped = true});
        QVERIFY(form);
        answerBoth(form);
        screenshot(QStringLiteral("qr-step1"));
        QTest::mouseClick(form->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_qr.program().childRouteName(), qrQualificationReportStep2().routeName);

        const Json sent = _qr.received("api/v1/QR/Step1");
        QCOMPARE(sent.size(), 1u);
        const Json expected{{"logBookID", logBook},
                            {"qualificationReportID", 0},
                            {"qrRequirements", "Yes"},
                            {"qrBalanceOperation", text("LBLNA").toStdString()},
                            {"qrRemarks", text("LBLNA").toStdString()},
                            {"language", "en"},
                            {"isSavedForLater", false},
                            {"userId", QualificationProgram::demoUserId}};
        // Comparing the dumped text is strict about types, so 0 and "0" differ, and a failure
        // shows the texts instead of a bare false.
        QCOMPARE(QString::fromStdString(sent[0].dump()), QString::fromStdString(expected.dump()));
        const auto next = _qr.router()->topRoute().argsOr<StepRouteArgs>().values;
        // The server chooses the identifier, so the test can only ask for a positive one. The
        // route that opened step 1 gave none, which means it must come from the reply.
        QVERIFY(next.qualificationID > 0);
        QCOMPARE(next.stepNo, 2);
        QVERIFY(next.isRCSkipped);
        QVERIFY(!next.isSavedDraft && !next.isCompleted);
    }

    void answerData_data()
    {
        QTest::addColumn<Json>("data");
        QTest::addColumn<qint64>("routeQR");
        QTest::addColumn<qint64>("opened");  // the identifier step 2 gets; 0: step 1 stays
        QTest::addRow("map") << Json{{"qualificationReportID", 42}} << qint64(0) << qint64(42);
        QTest::addRow("bare number") << Json(43) << qint64(0) << qint64(43);
        QTest::addRow("zero") << Json(0) << qint64(0) << qint64(0);
        QTest::addRow("map without identifier") << Json::object() << qint64(0) << qint64(0);
        // An empty object still counts as data, so the route's 7 stands in for the absent
        // identifier. The next row has the same route but null data and is refused.
        QTest::addRow("map without identifier, route names the report") << Json::object() << qint64(7) << qint64(7);
        QTest::addRow("no data") << Json() << qint64(7) << qint64(0);
    }

    // Data without a positive identifier is refused unless the route names
    // the report: step 1 then stays, shows no success and keeps the form as its backup.
    void answerData()
    {
        QFETCH(Json, data);
        QFETCH(qint64, routeQR);
        QFETCH(qint64, opened);
        const qint64 logBook = _qr.newLogbook(false);
        // The envelope is the same in each row and reports no error, so the outcome depends on
        // data and the route alone.
        const Json body{{"version", "1"}, {"responseCode", 10000}, {"error", nullptr}, {"data", data}};
        // The prepared reply has to be in place before the save is started, as it replaces the
        // server's own answer to Step1.
        QVERIFY(_qr.server().control(
            {{"fault", {{"path", "api/v1/QR/Step1"}, {"status", 200}, {"body", body.dump()}}}}));
        QREquipmentQualificationStep1Widget *form = openStep1({.qualificationID = routeQR, .stepNo = 1});
        QVERIFY(form);
        answerBoth(form);
        // Awaits the save itself instead of clicking. When the data is refused no route change
        // follows that could be waited for, and the checks in the else branch would otherwise run
        // before the save had ended.
        awaitTask(form->view()->saveAndNext());
        if (opened) {
            QTRY_COMPARE(_qr.program().childRouteName(), qrQualificationReportStep2().routeName);
            QCOMPARE(_qr.router()->topRoute().argsOr<StepRouteArgs>().values.qualificationID, opened);
        } else {
            QCOMPARE(_qr.program().childRouteName(), qrEquipmentQualificationStep1().routeName);
            // The backup is read under this test's own logbook, so one kept by an earlier row
            // can't satisfy the check.
            const std::optional<TulvoResponse> backup =
                awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), 1, 1000));
            QVERIFY(backup && backup->data.is_object());
            QCOMPARE(backup->data["qrRequirements"], Json("Yes"));
        }
    }

    // Offline: a new local report holding only step 1 (status 1), executed by
    // the user now, who becomes the row's modifier; the progress stands at QR
    // step 1; step 2 gets identifier 0, not the changed-row count.
    void savesOffline()
    {
        // The argument true makes the logbook a local one, which is what sends the save below to
        // the database.
        const qint64 logBook = _qr.newLogbook(true);
        QREquipmentQualificationStep1Widget *form = openStep1({.stepNo = 1});
        QVERIFY(form);
        answerBoth(form);
        form->remarks()->setText("fine");
        awaitTask(form->view()->saveAndNext());
        QTRY_COMPARE(_qr.program().childRouteName(), qrQualificationReportStep2().routeName);
        const auto next = _qr.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, 0);
        QCOMPARE(next.stepNo, 2);

        // Reads the report back from the database, so the checks cover what was stored and not
        // what the form still holds.
        const StoredQRView stored = awaitTask(QRData().getQRDetails(QString::number(logBook)));
        QVERIFY(stored.data);
        const QualificationReportDetails &qr = *stored.data;
        QCOMPARE(qr.logBookID, std::optional<qint64>(logBook));
        QVERIFY(qr.executor);
        QCOMPARE(qr.executor->executedBy, std::optional<QString>(QualificationProgram::demoUserId));
        // A date that was never set becomes an empty string here and fails the check in the same
        // way as an empty one.
        QVERIFY(!qr.executor->executedDate.value_or(QString()).isEmpty());
        QVERIFY(qr.qualificationReportStep1);
        QCOMPARE(qr.qualificationReportStep1->qualificationReportStatus, std::optional<qint64>(1));
        QCOMPARE(qr.qualificationReportStep1->qrRemarks, std::optional<QString>("fine"));
        QCOMPARE(qr.qualificationReportStep1->qrRequirements, std::optional<QString>("Yes"));
        // Schedule and reviewer belong to step 2 and must not appear through the first save.
        QVERIFY(!qr.scheduleMaintenance && !qr.reviewer);
        // The modifier is a column of the logbook's own row and not part of the report, so it is
        // read with a direct query.
        const SqlRows rows = awaitTask(DBHelper::getRawQueryResult(
            QStringLiteral("SELECT modifiedBy, modifiedOn FROM TulvoLogBook WHERE logBookID = ?"), QVariantList{logBook}));
        QCOMPARE(rows.first().value(QStringLiteral("modifiedBy")).toString(), QString::fromLatin1(QualificationProgram::demoUserId));
        QVERIFY(!rows.first().value(QStringLiteral("modifiedOn")).toString().isEmpty());
        const Json status = QualificationProgram::localStatus(logBook)["qualificationReportStatus"];
        QCOMPARE(status["status"], Json(1));
        QCOMPARE(status["stepNo"], Json(1));
        // Together with the stored record this shows that the save went to the database instead of
        // the server, not to both.
        QVERIFY(_qr.received("api/v1/QR/Step1").empty());
    }

    // A report past step 1 opens it read-only with its record: Next only,
    // which opens step 2 with the route's values.
    void opensReadOnly()
    {
        const qint64 logBook = _qr.newLogbook(false);
        const qint64 qr = newQR(logBook, false);
        // The route doesn't ask for read-only; step number 2 alone, being past this step, has to
        // bring it about.
        QREquipmentQualificationStep1Widget *form =
            openStep1({.qualificationID = qr, .stepNo = 2, .isRCSkipped = true});
        QVERIFY(form);
        QVERIFY(form->view()->isReadOnly());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Next}));
        // No is the answer newQR saved for this question, so the value shows that the record was
        // loaded into the form.
        QCOMPARE(form->answerField("qrBalanceOperation")->value(), QStringLiteral("No"));
        // The request names step 1, the step being shown, although the route's step number is 2.
        const Json request = _qr.received("api/v1/QR").back();
        QCOMPARE(QString::fromStdString(request.dump()),
                 QString::fromStdString(Json{{"language", "en"},
                                             {"logBookID", logBook},
                                             {"qualificationReportID", qr},
                                             {"stepNo", 1}}
                                            .dump()));
        QTest::mouseClick(form->view()->footer()->button(Button::Next)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_qr.program().childRouteName(), qrQualificationReportStep2().routeName);
        const auto next = _qr.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, qr);
        QCOMPARE(next.stepNo, 2);
        QVERIFY(next.isRCSkipped);
    }

    // A completed report offers edit mode: a changed answer is recorded with
    // a comment under type 1000, step 1, and the reload shows its history.
    void editModeWhenComplete()
    {
        const qint64 logBook = _qr.newLogbook(false);
        const qint64 qr = newQR(logBook, true);
        // The route says completed, but the status checked below comes from the loaded record, so
        // newQR has to complete the report on the server as well.
        QREquipmentQualificationStep1Widget *form =
            openStep1({.qualificationID = qr, .isReadOnly = true, .isCompleted = true, .stepNo = 2});
        QVERIFY(form);
        StepView *view = form->view();
        QCOMPARE(view->status(), 3);
        QVERIFY(view->editSwitch());
        view->setEditMode(true);
        TulvoLabelText *label = form->answerField("qrRequirements")->label();
        // The edit icon appears only once edit mode is on, so it is waited for before the click.
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        form->answer("qrRequirements", text("LBLNo"));
        // Set up before the save icon is clicked, since the recording ends in this signal and the
        // server's list is complete only after it.
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded.wait(10000));
        const Json sent = _qr.received("api/v1/LogBook/Qualification");
        // One changed field makes one request; the other answer, left alone, must not be sent
        // along.
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json("qrRequirements"));
        QCOMPARE(sent[0]["qualificationTypeID"], Json(1000));
        QCOMPARE(sent[0]["qualificationID"], Json(qr));
        QCOMPARE(sent[0]["stepNo"], Json(1));
        // The old value is the Yes saved by newQR and the new one the No answered above.
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("Yes"));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("No"));
        QVERIFY(!view->isEditMode());
        // The history comes with the reload that follows the recording, so it is waited for. The
        // record read on the next line is then the reloaded one and already holds No.
        QTRY_VERIFY(view->hasHistory("qrRequirements"));
        QCOMPARE(StepRules::fieldText(view->record(), "qrRequirements"), QStringLiteral("No"));
    }
};

TULVO_TEST_MAIN(tst_QRStep1)
#include "tst_QRStep1.moc"

#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/screens/common/StepScreen.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/layouts/QualificationProgress.h"
#include "presentation/screens/logbook/LogBookViewScreen.h"
#include "presentation/session/UserTokenTimer.h"
#include "presentation/startup/Localisation.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/data/LogBookData.h"

#include "support/AwaitTask.h"
#include "support/ProgramUnderTest.h"
#include "support/ProgressColumnSteps.h"
#include "support/TestMain.h"

#include <QDir>
#include <QLabel>
#include <QTcpServer>
#include <QtTest>

// The qualification-progress column of an opened logbook, against the
// stand-in server and against the local store: the status record it loads,
// the language it switches to, the stage it opens and the placeholder page
// that route shows with its arguments.
// Waits until the column has opened the route and the loader is gone; ends
// the test when it does not.
#define LANDS_ON(routeName)                                                                                  \
    do {                                                                                                     \
        landsOn(QStringLiteral(routeName));                                                                  \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)

// QObject has to be the first base for moc to accept the class. ProgressColumnSteps is inherited
// privately and brings the steps used below without a qualifier, such as openLogBook(), tap(),
// landsOn() and column(), which work on the shared _program.
class tst_QualificationProgress : public QObject, ProgressColumnSteps {
    Q_OBJECT

private:
    using S = TulvoStepState;
    using P = QualificationProgress;

    // A logbook on the stand-in server in the given language, whose status
    // record is merged with `status`; its identifier.
    QString serverLogBook(const Json &status, const char *language = "de") const
    {
        // Logbooks made here share company and serial number, so a test can tell its own only by
        // the identifier the server returns.
        const Json form{{"companyName", "Example Labs"},
                        {"equipmentType", "Analytical balance"},
                        {"language", language},
                        {"serialNumber", "SN-1"}};
        const Json answer =
            _program->server().controlAt(QStringLiteral("__control/logBookStatus"), {{"form", form}, {"status", status}});
        // An answer that is not a JSON object gives an empty string. The number is turned into
        // text because openLogBook() and the status record work with text identifiers.
        return answer.is_object() ? QString::number(answer.value("logBookID", 0)) : QString();
    }

    // The arguments of the outlet's top route, as text; the page shown for it may
    // be a real screen or a placeholder.
    QString placeholderArgs() const
    {
        // The route is copied into a local so that its arguments stay valid while they are turned
        // into text. A route without arguments gives an empty string instead of a null
        // dereference.
        const PageRouteInfo route = nested()->topRoute();
        return route.args() ? route.args()->toString() : QString();
    }


    // Lists the states by stage index, so a whole column can be compared with one literal. The
    // expected lists hold nine entries: the chain takes the first seven, MQ and RQ the last two. A
    // changed stage order or count breaks each of these comparisons.
    QList<S> states() const
    {
        QList<S> list;
        for (int i = 0; i < P::StageCount; ++i)
            list << column()->stageState(i);
        return list;
    }

    // Looks the dialog up afresh at each call and gives null when none is open. That lets a test
    // poll it until the dialog appears, and lets cleanup() use it as a plain check.
    ConfirmationDialog *alert() const { return _program->root()->window()->findChild<ConfirmationDialog *>(); }

    // Writes the window, narrow and wide, when TULVO_SHOT_DIR names a folder.
    void screenshot(const QString &name)
    {
        // An unset variable reads as an empty string, so an ordinary run leaves here and skips the
        // resizing and the waits below as well.
        const QString folder = qEnvironmentVariable("TULVO_SHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QWidget *window = _program->root()->window();
        // Each width is compared with what HomeScreen computes for it, so the picture is taken
        // only after the column has taken its new size, not straight after the resize request.
        for (int width : {1000, 1600}) {
            window->resize(width, 800);
            // On a time-out this macro marks the test as failed but returns only from this helper;
            // the calling test carries on with its next line.
            QTRY_COMPARE(column()->parentWidget()->parentWidget()->width(),
                         HomeScreen::progressColumnWidth(width, false));
            QWidget *body = column()->stepper()->firstStepBody();
            // While the first step's body unfolds its maximum height is limited. QWIDGETSIZE_MAX
            // means that no limit is left, so the picture does not catch the animation half way; a
            // hidden body needs no wait.
            QTRY_VERIFY(body->isHidden() || body->maximumHeight() == QWIDGETSIZE_MAX);
            // The two-argument arg() fills %1 and %2 and the second call fills %3: the name
            // progress-dq at width 1000 is saved as progress-dq-1000.png in the folder.
            window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, name).arg(width));
        }
    }

private slots:
    // The program is started once for all tests. When this check fails, Qt Test runs none of the
    // test functions.
    void initTestCase() { QVERIFY(startProgram()); }

    void init()
    {
        // Logs in only when the program is not on the home screen: at the first test, or after one
        // that ended elsewhere. Otherwise the session of the previous test is kept.
        if (_program->topRouteName() != QStringLiteral("HomeRoute"))
            QVERIFY(_program->logIn());
        // The offline tests store "true" here and do not put it back themselves, so this line is
        // what returns the following tests to the server. The edit mode below is likewise left
        // switched on by the sample logbook test.
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
        layout()->setIsLogbookEditmodeAllowed(false);
        layout()->setQualificationProgress(false);
        // Checked without waiting: the column has to be gone by the time the setter returns, or
        // the next logbook would meet the column of the previous test.
        QVERIFY(!_program->home()->qualificationProgress());
        // A neutral page, so that waiting for a route sees the column's own navigation.
        QVERIFY(awaitTask(nested()->replace(LogbookRoute())));
    }

    void cleanup()
    {
        // The dialog is deleted and not answered, because pressing its button would log the user
        // out and change the start of the next test.
        if (ConfirmationDialog *dialog = alert())
            delete dialog;
        // A step opened by a test may still report its failed load; its
        // snack bar must not stand in for the next test's: wait until the
        // load has ended.
        const bool settled = TestWait::waitFor([this] {
            // No outlet when a test has left the home screen.
            StackRouter *outlet = _program->root()->router()->nested();
            // The cast gives null for an empty outlet and for a page that is not a step screen.
            // Both count as settled, since there is no step load to wait for.
            auto *step = outlet ? qobject_cast<StepScreen *>(outlet->topPage()) : nullptr;
            return (!step || step->state() != StepScreen::State::Loading) && !layout()->showLoader();
        }, 15000);
        // Asks for the current bar again after each deletion, so several bars left by one test all
        // go. The loop ends when none is left.
        while (SnackBar *bar = SnackBar::current(_program->root()))
            delete bar;
        // Tests leave the interface in German, French, Italian or Spanish. English is set again
        // because later tests compare translated texts and the current locale.
        Localisation::instance().setLocale(QStringLiteral("en"));
        // The result is checked last on purpose: a failing QVERIFY2 returns at once, and an
        // earlier check would leave the snack bars and the language to the next test.
        QVERIFY2(settled, "a step's load or the loader did not end");
    }

    void cleanupTestCase() { stopProgram(); }

    void newLogBookOpensTheDQStartPageInItsLanguage()
    {
        // An empty status object changes nothing in the record the server starts a logbook with,
        // so this test shows the column's behaviour for a logbook nobody has worked on.
        const QString id = serverLogBook(Json::object(), "de");
        QVERIFY(!id.isEmpty());
        openLogBook(id);
        QVERIFY(column());
        LANDS_ON("CreateDQRoute");
        // The identifier is read from the shared progress provider and the qualification from the
        // column's own record, so both places are shown to have taken the loaded status.
        QCOMPARE(progress()->logBookStatusDetails.logBookID, id);
        QCOMPARE(column()->statusRecord().currentQualification, QStringLiteral("DQ"));
        QCOMPARE(states(), (QList<S>{S::complete, S::editing, S::disabled, S::disabled, S::disabled, S::disabled,
                                     S::disabled, S::disabled, S::disabled}));
        QVERIFY(P::isActive(P::stageOf(QualificationType::DQ)));
        // The interface follows the logbook: German texts and the German flag.
        QTRY_COMPARE(Localisation::instance().currentLocale(), QStringLiteral("de"));
        // The language is also written to the stored settings, not just applied to the running
        // interface. Both are polled because the switch may follow the opening of the route.
        QTRY_COMPARE(ProgramUnderTest::stored(QStringLiteral("language")), QStringLiteral("de"));
        QCOMPARE(column()->stepper()->titleText(P::stageOf(QualificationType::DQ)), qtTrId("LogBook.LBLDesignqualification"));
        // The comparison above translates both sides in the current language and would hold in
        // English too. This one proves that the title really left English.
        QVERIFY(column()->stepper()->titleText(P::stageOf(QualificationType::DQ)) != QStringLiteral("Design qualification"));
        QCOMPARE(column()->languageMark(), QStringLiteral("de"));
        // The card pads the identifier with zeros to five digits: identifier 42 is shown as
        // LB-00042.
        QCOMPARE(column()->cardText(0), QStringLiteral("LB-%1").arg(id.toInt(), 5, 10, QLatin1Char('0')));
        QCOMPARE(column()->cardText(1), QStringLiteral("Example Labs"));
        QTRY_VERIFY(column()->stepper()->isFirstStepContentShown()); // it opens with an animation
        // The reload was a one-off request.
        QTRY_VERIFY(!progress()->reloadStepper());
        screenshot(QStringLiteral("progress-dq"));
    }

    void resumesTheStepAfterTheLastSavedOneAndTapsReadTheStatusAfresh()
    {
        // The DQ has status 4 and counts as complete. The IQ has status 1 and was saved, not as a
        // draft, at step 3, so the column opens the step after it: 3 + 1 = 4.
        const QString id = serverLogBook(
            {{"currentQualification", "IQ"},
             {"designQualificationStatus", {{"id", 5}, {"status", 4}, {"stepNo", 6}, {"isSavedDraft", false}}},
             {"installationQualificationStatus", {{"id", 9}, {"status", 1}, {"stepNo", 3}, {"isSavedDraft", false}}}},
            "fr");
        openLogBook(id);
        LANDS_ON("IQEquipmentSettingsStep4Route");
        QCOMPARE(placeholderArgs(), QStringLiteral("IQEquipmentSettingsStep4RouteArgs{key: null, iqID: 9, isReadOnly: "
                                                   "false, isIQCompleted: false, isSavedDraft: false, stepNo: 4}"));
        QCOMPARE(states(), (QList<S>{S::complete, S::complete, S::editing, S::disabled, S::disabled, S::disabled,
                                     S::disabled, S::disabled, S::disabled}));
        QVERIFY(P::isActive(P::stageOf(QualificationType::IQ)));
        QTRY_COMPARE(Localisation::instance().currentLocale(), QStringLiteral("fr"));

        // A finished stage opens read-only at its last step number.
        tap(P::stageOf(QualificationType::DQ));
        // For a finished DQ the first page is opened although the stepNo argument is 6. The route
        // and the step number are therefore independent here, and both are checked.
        LANDS_ON("DQDescriptionStep1Route");
        QCOMPARE(placeholderArgs(), QStringLiteral("DQDescriptionStep1RouteArgs{key: null, dqID: 5, stepNo: 6, "
                                                   "isReadOnly: true, isDQCompleted: true, isSavedDraft: false}"));
        QVERIFY(P::isActive(P::stageOf(QualificationType::DQ)));
        // The tap has to move the active mark, not add a second one, so the stage left behind is
        // checked as well.
        QVERIFY(!P::isActive(P::stageOf(QualificationType::IQ)));

        // The IQ moved on meanwhile (saved as draft at step 5): the tap reads
        // it afresh and the shared record takes the fresh values.
        _program->server().controlAt(
            QStringLiteral("__control/logBookStatus"),
            {{"logBookID", id.toLongLong()},
             {"status",
              {{"installationQualificationStatus", {{"id", 9}, {"status", 1}, {"stepNo", 5}, {"isSavedDraft", true}}}}}});
        // A draft is resumed at the step it was saved in. With isSavedDraft true, step 5 opens
        // step 5, whereas the earlier record without a draft led from step 3 to step 4.
        tap(P::stageOf(QualificationType::IQ));
        LANDS_ON("IQInitialCleaningStep5Route");
        QCOMPARE(placeholderArgs(), QStringLiteral("IQInitialCleaningStep5RouteArgs{key: null, iqID: 9, isReadOnly: "
                                                   "false, isIQCompleted: false, isSavedDraft: true, stepNo: 5}"));
        // The route arguments could come from the fresh answer alone. This check shows that the
        // record shared with the rest of the program was updated too.
        QCOMPARE(progress()->logBookStatusDetails.installationQualificationStatus->stepNo, 5);

        // Disabled stages do not react.
        const QString before = _program->childRouteName();
        // The click goes straight to the entry. PQ is one of the stages behind the IQ in progress,
        // which the states compared above show as disabled, so the open route has to stay the
        // same.
        QTest::mouseClick(column()->stepper()->stepEntry(P::stageOf(QualificationType::PQ)), Qt::LeftButton);
        QCOMPARE(_program->childRouteName(), before);
    }

    // A reload asked for while another one reads the status is served after
    // it: the read in flight may predate the change the second was asked for
    // (a save or a completion meanwhile), and the column must not stay behind.
    void reloadAskedDuringAnotherReadsTheStatusAgain()
    {
        const QString id = serverLogBook(
            {{"currentQualification", "IQ"},
             {"designQualificationStatus", {{"id", 5}, {"status", 4}, {"stepNo", 6}, {"isSavedDraft", false}}},
             {"installationQualificationStatus", {{"id", 9}, {"status", 1}, {"stepNo", 3}, {"isSavedDraft", false}}}});
        openLogBook(id);
        LANDS_ON("IQEquipmentSettingsStep4Route");
        // Counts the status reads in the server's request log. A request without a path counts as
        // an empty string and does not match. The log also holds requests from before, so only
        // differences from an earlier count mean anything.
        const auto statusReads = [this] {
            int count = 0;
            for (const Json &request : _program->server().requests())
                if (QString::fromStdString(request.value("path", std::string()))
                        .startsWith(QStringLiteral("api/v1/LogBook/Status")))
                    ++count;
            return count;
        };
        // Taken after the logbook has landed on its route, so the read that opened it is part of
        // the base and the two reloads below add exactly two.
        const int before = statusReads();

        // The next status answer is held back; it still holds the IQ at step 3.
        QVERIFY(_program->server().control({{"fault", {{"path", "api/v1/LogBook/Status"}, {"delayMs", 1500}}}}));
        progress()->reLoadStepper(true);
        // Waits until the first read has arrived at the server. Only then is the record changed,
        // which makes the answer under way older than the change.
        QTRY_COMPARE(statusReads(), before + 1);
        // Meanwhile the IQ is saved for later at step 5, and the save asks for a reload.
        _program->server().controlAt(
            QStringLiteral("__control/logBookStatus"),
            {{"logBookID", id.toLongLong()},
             {"status",
              {{"installationQualificationStatus", {{"id", 9}, {"status", 1}, {"stepNo", 5}, {"isSavedDraft", true}}}}}});
        // The flag falls when the column has taken up the first request. Waiting for that makes
        // the next call a request of its own instead of repeating one still pending.
        QTRY_VERIFY(!progress()->reloadStepper());
        progress()->reLoadStepper(true);

        // The second read comes only after the first, whose answer is held back for 1.5 seconds,
        // so this wait is given more than the macro's usual five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(statusReads(), before + 2, 10000);
        // Step 5 can come only from the second answer, since the first still carries step 3. A
        // column that dropped the second request would stay at 3 until the time-out.
        QTRY_COMPARE_WITH_TIMEOUT(progress()->logBookStatusDetails.installationQualificationStatus->stepNo, 5, 10000);
        QVERIFY(progress()->logBookStatusDetails.installationQualificationStatus->isSavedDraft.value_or(false));
    }

    // Gives the routine check's last step number and the flag expected from it: a check finished
    // in step 1 counts as skipped, one finished in step 2 does not.
    void reportCarriesSkippedRoutineChecks_data()
    {
        QTest::addColumn<int>("rcStepNo");
        QTest::addColumn<bool>("isRCSkipped");
        QTest::newRow("RC finished in step 1") << 1 << true;
        QTest::newRow("RC finished in step 2") << 2 << false;
    }

    void reportCarriesSkippedRoutineChecks()
    {
        QFETCH(int, rcStepNo);
        QFETCH(bool, isRCSkipped);
        // The routine check has status 3 while the stages before it have status 4. Both show as
        // complete, which the check of the RC stage below confirms.
        const Json rc{{"id", 2}, {"status", 3}, {"stepNo", rcStepNo}};
        const Json done{{"id", 1}, {"status", 4}, {"stepNo", 2}};
        // The report was saved at step 1 without a draft, so step 2 opens. With rcStepNo 1 its
        // arguments end in isRCSkipped: true, with rcStepNo 2 in false.
        const QString id = serverLogBook({{"currentQualification", "QR"},
                                          {"designQualificationStatus", done},
                                          {"installationQualificationStatus", done},
                                          {"operationQualificationStatus", done},
                                          {"performanceQualificationStatus", done},
                                          {"routineCheckStatus", rc},
                                          {"qualificationReportStatus",
                                           {{"id", 4}, {"status", 1}, {"stepNo", 1}, {"isSavedDraft", false}}}},
                                         "en");
        openLogBook(id);
        LANDS_ON("QualificationReportStep2Route");
        // The flag is checked at the column first and then in the route arguments, so a failure
        // shows whether it was derived wrongly or lost on the way to the page.
        QCOMPARE(column()->isRCSkipped(), isRCSkipped);
        QCOMPARE(placeholderArgs(), QStringLiteral("QualificationReportStep2RouteArgs{key: null, qrID: 4, stepNo: 2, "
                                                   "isQRCompleted: false, isSavedDraft: false, isRCSkipped: %1}")
                                        .arg(isRCSkipped ? "true" : "false"));
        QCOMPARE(column()->stageState(P::stageOf(QualificationType::RC)), S::complete);
        QCOMPARE(column()->stageState(P::stageOf(QualificationType::QR)), S::editing);
    }

    void completeChainOpensTheLogbookViewAndTheLists()
    {
        // One finished entry serves the five stages from DQ to RC. Its stepNo of 2 also means that
        // the routine check was not skipped, which the report's arguments below depend on.
        const Json done{{"id", 3}, {"status", 4}, {"stepNo", 2}};
        const QString id = serverLogBook({{"currentQualification", "LogBook"},
                                          {"tulvoStatus", 3},
                                          {"designQualificationStatus", done},
                                          {"installationQualificationStatus", done},
                                          {"operationQualificationStatus", done},
                                          {"performanceQualificationStatus", done},
                                          {"routineCheckStatus", done},
                                          {"qualificationReportStatus", {{"id", 3}, {"status", 3}, {"stepNo", 2}}}},
                                         "it");
        openLogBook(id);
        LANDS_ON("LogBookViewRoute");
        // This route shows a real screen, so the test can ask the page itself which logbook it
        // holds instead of reading the arguments as text.
        auto *view = qobject_cast<LogBookViewScreen *>(nested()->topPage());
        QVERIFY(view);
        QCOMPARE(view->logId(), id);
        // MQ and RQ stay in the editing state after the chain is complete: they lead to lists that
        // can be opened again and again, not to steps that come to an end.
        QCOMPARE(states(), QList<S>(7, S::complete) + QList<S>({S::editing, S::editing}));
        QVERIFY(P::isActive(P::LogBookStart));
        screenshot(QStringLiteral("progress-complete"));

        tap(P::stageOf(QualificationType::MQ));
        LANDS_ON("MaintenanceQualificationListRoute");
        QVERIFY(P::isActive(P::stageOf(QualificationType::MQ)));
        tap(P::stageOf(QualificationType::RQ));
        LANDS_ON("RepairQualificationListRoute");
        tap(P::stageOf(QualificationType::QR));
        // The finished report opens the page of its last step, 2, unlike a finished DQ or IQ,
        // which opens its first page. The arguments mark it as completed.
        LANDS_ON("QualificationReportStep2Route");
        QCOMPARE(placeholderArgs(), QStringLiteral("QualificationReportStep2RouteArgs{key: null, qrID: 3, stepNo: 2, "
                                                   "isQRCompleted: true, isSavedDraft: false, isRCSkipped: false}"));
        tap(P::LogBookStart);
        LANDS_ON("LogBookViewRoute");

        // Offline work in a list leaves only MQ and RQ to tap; back online the
        // chain's stages come back from the status record.
        progress()->setMQRQMode(true);
        // Compared without waiting, so switching the mode on has to change the stages within the
        // call. Switching it off needs the status record and is awaited below.
        QCOMPARE(states(), QList<S>(7, S::disabled) + QList<S>({S::editing, S::editing}));
        // The spy is connected before the mode is switched off, so the signal cannot be missed.
        // wait() runs the event loop, which the read of the status needs to finish.
        QSignalSpy applied(column(), &QualificationProgress::mqrqModeApplied);
        progress()->setMQRQMode(false);
        QVERIFY(applied.wait(15000));
        QCOMPARE(states().mid(0, 7), QList<S>(7, S::complete));
    }

    void operationalQualificationAtItsDraftStep()
    {
        const Json done{{"id", 1}, {"status", 4}, {"stepNo", 6}};
        // The OQ is a draft at step 3, so step 3 itself opens and the arguments carry
        // isSavedDraft: true. DQ and IQ are complete, which makes OQ the stage to resume.
        const QString id = serverLogBook({{"currentQualification", "OQ"},
                                          {"designQualificationStatus", done},
                                          {"installationQualificationStatus", done},
                                          {"operationQualificationStatus",
                                           {{"id", 12}, {"status", 1}, {"stepNo", 3}, {"isSavedDraft", true}}}},
                                         "es");
        openLogBook(id);
        LANDS_ON("OQMetrologicalTestStep3Route");
        QCOMPARE(placeholderArgs(), QStringLiteral("OQMetrologicalTestStep3RouteArgs{key: null, oqID: 12, isReadOnly: "
                                                   "false, isOQCompleted: false, isSavedDraft: true, stepNo: 3}"));
        QTRY_COMPARE(Localisation::instance().currentLocale(), QStringLiteral("es"));
        screenshot(QStringLiteral("progress-oq"));
    }

    void offlineLogBookLoadsFromTheLocalStore()
    {
        const LogBookDetails logBook = LogBookDetails::fromJson(Json{
            {"logBookID", 4711},
            {"logBookNumber", "LB-OFF-4711"},
            {"companyName", "Offline Labs"},
            {"equipmentType", "Precision balance"},
            {"manufacturer", "Example Scales"},
            {"model", "PB-3"},
            {"serialNumber", "SN-9"},
            {"language", "fr"},
            {"ranges", Json::array({{{"maxWeight", "3200 g"}, {"readOutWeight", "0.01 g"}}})}});
        // Builds the record a logbook starts with. It is inserted together with the logbook first,
        // because the update further down changes an entry that must already be in the store.
        LogBookStatusDetails record = LogBookData::firstProgressRecord(logBook, QStringLiteral("fr"));
        awaitTask(LogBookData().insertLogBookData(logBook, record));
        record.currentQualification = QStringLiteral("OQ");
        record.designQualificationStatus = QualificationStatus::fromJson({{"id", 1}, {"status", 4}, {"stepNo", 6}});
        record.installationQualificationStatus =
            QualificationStatus::fromJson({{"id", 2}, {"status", 4}, {"stepNo", 11}});
        // The OQ was saved at step 1 and not as a draft, so the local record leads to step 2 by
        // the same rule as a record from the server.
        record.operationQualificationStatus =
            QualificationStatus::fromJson({{"id", 3}, {"status", 1}, {"stepNo", 1}, {"isSavedDraft", false}});
        awaitTask(LogBookData().updateQualificationStatus(record, QStringLiteral("4711")));

        // The switch is set after the store is filled and before the logbook is opened, so that
        // opening already finds both the offline setting and the record.
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("true"));
        openLogBook(QStringLiteral("4711"));
        LANDS_ON("OQAdjustmentStep2Route");
        QCOMPARE(placeholderArgs(), QStringLiteral("OQAdjustmentStep2RouteArgs{key: null, oqID: 3, isReadOnly: false, "
                                                   "isOQCompleted: false, isSavedDraft: false, stepNo: 2}"));
        QCOMPARE(column()->statusRecord().isOffLine, true);
        QCOMPARE(column()->cardText(0), QStringLiteral("LB-OFF-4711"));
        QTRY_COMPARE(Localisation::instance().currentLocale(), QStringLiteral("fr"));

        // A tap reads the entry from the local store.
        tap(P::stageOf(QualificationType::IQ));
        // The IQ is finished with stepNo 11, so its first page opens read-only and the 11 is
        // passed on as it is, just as for a DQ finished online.
        LANDS_ON("IQVisualCheckStep1Route");
        QCOMPARE(placeholderArgs(), QStringLiteral("IQVisualCheckStep1RouteArgs{key: null, iqID: 2, isReadOnly: true, "
                                                   "isIQCompleted: true, isSavedDraft: false, stepNo: 11}"));
        const Json requests = _program->server().requests();
        // Searches the request log for a path that contains this logbook's number. A match would
        // mean that the program asked the server for an offline logbook; the failure message
        // prints that request.
        for (const Json &request : requests)
            QVERIFY2(request.value("path", std::string()).find("/4711") == std::string::npos,
                     request.dump().c_str());
    }

    // With the offline switch already read (as after the dashboard's toggle)
    // the local load ends while the new column is still being built: opened
    // as the settings screen opens a logbook (details first, then the
    // column), the home shows one column on the logbook view, with MQ and RQ
    // disabled for the offline logbook.
    void offlineCompleteLogBookOpenedBeforeItsColumn()
    {
        const LogBookDetails logBook = LogBookDetails::fromJson(Json{{"logBookID", 4712},
                                                                     {"logBookNumber", "LB-OFF-4712"},
                                                                     {"companyName", "Offline Labs"},
                                                                     {"serialNumber", "SN-10"},
                                                                     {"language", "en"},
                                                                     {"ranges", Json::array({{{"maxWeight", "220 g"},
                                                                                               {"readOutWeight", "0.1 mg"}}})}});
        LogBookStatusDetails record = LogBookData::firstProgressRecord(logBook, QStringLiteral("en"));
        awaitTask(LogBookData().insertLogBookData(logBook, record));
        // Here status 3 is used for the finished DQ and report. The stages in between keep what
        // the first record gave them; the checks below look at the report, MQ and RQ.
        const Json done{{"id", 1}, {"status", 3}, {"stepNo", 2}};
        record.currentQualification = QStringLiteral("LogBook");
        record.tulvoStatus = 3;
        record.designQualificationStatus = QualificationStatus::fromJson(done);
        record.qualificationReportStatus = QualificationStatus::fromJson(done);
        awaitTask(LogBookData().updateQualificationStatus(record, QStringLiteral("4712")));
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("true"));
        // Confirms that the setting can be read back before anything is opened. Comparing with an
        // optional also tells a missing value from a wrong one.
        QCOMPARE(ProgramUnderTest::stored(QStringLiteral("isOffline")), std::optional<QString>("true"));
        // The neutral page showed a column of its own: none stands now.
        layout()->setQualificationProgress(false);
        QVERIFY(!column());

        openLogBook(QStringLiteral("4712"));
        LANDS_ON("LogBookViewRoute");
        // findChildren searches the whole tree below the home screen, so a second column left over
        // or built twice would be counted even when it is not the one column() returns.
        QCOMPARE(_program->home()->findChildren<QualificationProgress *>().size(), 1);
        QCOMPARE(column()->statusRecord().isOffLine, true);
        QCOMPARE(column()->stageState(P::stageOf(QualificationType::QR)), S::complete);
        QCOMPARE(column()->stageState(P::stageOf(QualificationType::MQ)), S::disabled);
        QCOMPARE(column()->stageState(P::stageOf(QualificationType::RQ)), S::disabled);
    }

    void sampleLogBookStaysInEnglish()
    {
        // The logbook itself is German, so English and the sample mark can come only from the edit
        // mode switched on below and not from the record.
        const QString id = serverLogBook(Json::object(), "de");
        layout()->setIsLogbookEditmodeAllowed(true);
        openLogBook(id);
        LANDS_ON("CreateDQRoute");
        // The mark is awaited first. The previous cleanup already set English, so the locale says
        // something about this logbook only once the column shows its mark.
        QTRY_COMPARE(column()->languageMark(), QStringLiteral("sample"));
        QTRY_COMPARE(Localisation::instance().currentLocale(), QStringLiteral("en"));
    }

    void emptyLogBookIdentifierResetsTheColumn()
    {
        // Two cases in one record: a DQ with status 0 shows as an error, and an IQ that is current
        // but has no entry of its own opens at step 1.
        const QString id = serverLogBook({{"currentQualification", "IQ"},
                                          {"designQualificationStatus", {{"id", 5}, {"status", 0}}}});
        openLogBook(id);
        LANDS_ON("IQVisualCheckStep1Route");
        QCOMPARE(column()->stageState(P::stageOf(QualificationType::DQ)), S::error);
        // Clears only the identifier in the shared details. The column reacts to that change by
        // itself, without being opened again, and falls back to its first stage alone being open.
        progress()->setLogBookDetails(QStringLiteral("logBookID"), QString());
        QTRY_COMPARE(states(), (QList<S>{S::editing, S::disabled, S::disabled, S::disabled, S::disabled, S::disabled,
                                         S::disabled, S::disabled, S::disabled}));
        QVERIFY(!column()->statusRecord().logBookID);
    }

    // A column taken away while it reads the status (the user went to the
    // dashboard) takes its loader with it: the window is not left covered
    // until the exchange's time-out.
    void columnRemovedWhileReadingTakesItsLoader()
    {
        const QString id = serverLogBook(Json::object());
        openLogBook(id);
        LANDS_ON("CreateDQRoute");
        QVERIFY(_program->server().control({{"fault", {{"path", "api/v1/LogBook/Status"}, {"delayMs", 3000}}}}));
        progress()->reLoadStepper(true);
        // The loader has to be up before the column is removed. Otherwise the last check would
        // pass without a read ever having been under way.
        QTRY_VERIFY(layout()->showLoader());
        layout()->setQualificationProgress(false);
        QTRY_VERIFY(!_program->home()->qualificationProgress());
        // Well before the loader's own time-out (the exchange's, 10 s here).
        QTRY_VERIFY_WITH_TIMEOUT(!layout()->showLoader(), 5000);
    }

    // A server that cannot be reached is a communication error: the message
    // says so and the user stays logged in.
    void unreachableServerKeepsTheUserLoggedIn()
    {
        // The logbook is created before the settings are changed, so the failure met below belongs
        // to opening it and not to its creation.
        const QString id = serverLogBook(Json::object());
        quint16 closedPort = 0;
        {
            // Listening without a port number lets the system choose a free one. The probe is
            // closed at the end of this block, so connections to the remembered port find nobody
            // listening.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            closedPort = probe.serverPort();
        }
        const std::string live = _program->server().baseUrl().toStdString();
        AppSettings::instance().loadFromMap({{"baseurl", "127.0.0.1:" + std::to_string(closedPort)},
                                             {"secureapi", "false"},
                                             {"apiTimeoutSeconds", "10"},
                                             {"buildnumber", "test-build"},
                                             {"ssourl", "http://" + live + "/register"},
                                             {"quorbitaneurl", "http://" + live + "/about"},
                                             {"uploadfilesize", "10"},
                                             {"ipaddressurl", "http://" + live + "/ip"}});
        openLogBook(id);
        // The wait is longer than the ten-second exchange time-out set above, so the message is
        // also seen on a system where the connection times out instead of being refused.
        QTRY_VERIFY_WITH_TIMEOUT(SnackBar::current(_program->root()), 15000);
        QCOMPARE(SnackBar::current(_program->root())->text(), qtTrId("LBLErrorduringcommunication"));
        QTRY_VERIFY(!layout()->showLoader());
        // The snack bar is shown in place of the alert, never beside it.
        QVERIFY(!alert());
        QCOMPARE(_program->topRouteName(), QStringLiteral("HomeRoute"));
        // AppSettings is one instance for the whole program, so the closed port would stay in
        // force for the next test, which needs the server again.
        _program->server().pointAppSettingsAtIt();
        delete SnackBar::current(_program->root());
    }

    // Last: the alert's button logs the user out.
    void failedLoadAsksToLogInAgain()
    {
        const QString id = serverLogBook(Json::object());
        // Here the server answers, but with status 500. That leads to the alert asking for a new
        // login, unlike the unreachable server above, which gives a snack bar and keeps the
        // session.
        QVERIFY(_program->server().control({{"fault", {{"path", "api/v1/LogBook/Status"}, {"status", 500}}}}));
        openLogBook(id);
        QTRY_VERIFY_WITH_TIMEOUT(alert(), 15000);
        QTRY_VERIFY(!layout()->showLoader());
        QCOMPARE(alert()->findChild<QLabel *>(QStringLiteral("popupText"))->text(), qtTrId("LBLSomethingwentwrong"));
        QCOMPARE(alert()->findChild<QLabel *>(QStringLiteral("popupText2"))->text(), qtTrId("LBLPleaseloginagain"));
        // Pressing the button starts a task, and awaiting it lets the logout run before the route
        // is checked. The route is still polled, since the page may change later.
        awaitTask(alert()->press());
        QTRY_COMPARE_WITH_TIMEOUT(_program->topRouteName(), QStringLiteral("AuthenticationRoute"), 15000);
    }
};

// The class is declared in a source file, so its moc output has to be included at the end, after
// the full declaration.
TULVO_TEST_MAIN(tst_QualificationProgress)
#include "tst_QualificationProgress.moc"

/*
 * Exercises the start page and several steps of the design qualification one at a time, each test
 * preparing its own logbook through _dq. Saved values are checked in the JSON the server received
 * when online and in the local DQ and status records when offline; the router then shows which
 * page opened and with which arguments. Tests on completed qualifications change a field through
 * its label icons, with _prompts recording what the program asked. The program runs for the whole
 * class, so cleanup after each test clears what was left open.
 */
#include "DQScreenTestSupport.h"
#include "presentation/screens/dashboard/DashboardScreen.h"
#include "presentation/screens/dq/DQSteps.h"
#include "presentation/screens/iq/IQSteps.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/navbar/MenuDrawer.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoEditToggleSwitch.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/screens/common/AcceptanceStepScreen.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/dq/CreateDQScreen.h"
#include "presentation/screens/dq/DQDecisionForBalanceStep5Widget.h"
#include "presentation/screens/dq/DQDescriptionStep1Widget.h"
#include "presentation/screens/dq/DQDocumentationStep3Widget.h"
#include "presentation/screens/dq/DQServicePerformanceStep4Widget.h"
#include "presentation/startup/TrLabel.h"
#include "support/TestMain.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;

// The design qualification's start page and steps against the stand-in server
// (online) and the program's local database (offline).
class tst_DQSteps : public QObject {
    Q_OBJECT

    QualificationProgram _dq;
    // Shared with EditDataManager, which asks through it while a completed step is edited. The
    // tests keep their own pointer to read how many comments were asked for and which histories
    // were opened.
    std::shared_ptr<RecordingPrompts> _prompts;
    // Lives as long as the test object, so the path of a file written for an upload stays valid
    // during a test; the folder is removed with it.
    QTemporaryDir _files;

    // Gives null if the page that opens is not a CreateDQScreen.
    CreateDQScreen *openStartPage() { return qobject_cast<CreateDQScreen *>(_dq.open(CreateDQRoute())); }

    // Presses the start page's choice and waits for the creation to end.
    void choose(CreateDQScreen *page, bool start)
    {
        // The spy is set up before the click, because the creation may end while mouseClick is
        // still running. In that case count() is already 1 and wait() is skipped, as it would only
        // notice a further signal and run into its 10 seconds.
        QSignalSpy finished(page, &CreateDQScreen::createFinished);
        if (start)
            QTest::mouseClick(page->getStartedButton()->textButton(), Qt::LeftButton);
        else
            QTest::mouseClick(page->skipLink(), Qt::LeftButton);
        QVERIFY(finished.count() || finished.wait(10000));
    }

    ConfirmationDialog *popup() const { return TestWait::child<ConfirmationDialog>(_dq.root()); }

    DQDescriptionStep1Widget *step1Form(DQDescriptionStep1Screen *screen) const
    {
        return formOf<DQDescriptionStep1Widget>(screen);
    }

    // Step 1 of a new DQ on a new online logbook.
    DQDescriptionStep1Screen *openNewOnlineStep1()
    {
        // The logbook comes first, then the DQ on it, then the step, because the route has to
        // carry the ID of an existing DQ.
        const qint64 dq = _dq.newDQ(_dq.newLogbook(false));
        return _dq.openStep<DQDescriptionStep1Screen>(dqDescriptionStep1().route({.qualificationID = dq, .stepNo = 1}));
    }

    // A small PDF for the step's document upload; empty when it cannot be written.
    QString requirementsPdf() const
    {
        const QString path = _files.filePath("requirements.pdf");
        QFile out(path);
        // write() gives -1 on failure, hence the test for a negative count. The file is closed
        // when out goes out of scope, so the bytes are written before a caller uses the path.
        if (!out.open(QIODevice::WriteOnly) || out.write("%PDF-1.4 requirements") < 0)
            return QString();
        return path;
    }

    // Sets the focus and types at the cursor. Text already in the field stays unless the caller
    // selects it first, as the test on the completed description does with selectAll.
    static void typeInto(QPlainTextEdit *edit, const QString &text)
    {
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    // Toggles rather than sets: a second call with the same box takes the tick away again. Boxes
    // count from 0 in the order of the form, and the index must exist.
    static void tick(ChoiceListSection *form, int box)
    {
        QTest::mouseClick(form->checkBoxes().at(box)->box(), Qt::LeftButton);
    }

    // Adds a further item through the form's dialog.
    static void addEntry(ChoiceListSection *form, const QString &text)
    {
        QTest::mouseClick(form->addButton()->iconButton(), Qt::LeftButton);
        // The dialog and its field are both awaited, because the lines that follow dereference
        // them.
        QTRY_VERIFY(form->dialog() && form->entryField());
        StepEntryDialog *dialog = form->dialog();
        QTest::keyClicks(form->entryField()->lineEdit(), text);
        QTest::mouseClick(dialog->box()->doneButton()->textButton(), Qt::LeftButton);
        // dialog() turns null once the entry is accepted. A refused entry keeps the dialog open
        // and ends here in a time-out.
        QTRY_VERIFY(!form->dialog());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_dq.start());
        _prompts = std::make_shared<RecordingPrompts>();
        EditDataManager::setPrompts(_prompts);
    }

    void cleanup() { closeLeftovers(_dq); }

    void cleanupTestCase()
    {
        // setPrompts is static, so the recorder would stay installed beyond these tests; an empty
        // pointer takes it out before the program stops.
        EditDataManager::setPrompts({});
        _dq.stop();
    }

    // ---- start page ----

    void getStartedOnlineOpensStepOne()
    {
        const qint64 logBook = _dq.newLogbook(false);
        CreateDQScreen *page = openStartPage();
        QVERIFY(page);
        QTRY_VERIFY(LayoutProvider::showQualificationProgress);
        QCOMPARE(page->logBookID(), QString::number(logBook));
        choose(page, true);
        QTRY_COMPARE(_dq.program().childRouteName(), dqDescriptionStep1().routeName);

        const Json sent = _dq.received("api/v1/DQ");
        QCOMPARE(sent.size(), 1u);
        // The creation sends the logbook's ID as a string, while the step saves below send it as a
        // number. Status 1 is a started DQ; the skip test finds 0 in the same place.
        QCOMPARE(sent[0], (Json{{"logBookID", std::to_string(logBook)}, {"designQualificationStatus", 1},
                                {"language", "en"}}));
        const auto args = _dq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QVERIFY(args.qualificationID > 0);
        // Step 1 with none of the three flags set is how a new, editable step is opened.
        QCOMPARE(args.stepNo, 1);
        QVERIFY(!args.isReadOnly && !args.isCompleted && !args.isSavedDraft);
        // Starting asks for no reload of the progress column, unlike skipping.
        QVERIFY(!_dq.progress()->reloadStepper());
    }

    void skipOnlineReloadsTheProgressAfterThePopup()
    {
        _dq.newLogbook(false);
        // The reload flag starts out false, so a reload seen later stems from the skip.
        _dq.progress()->reLoadStepper(false);
        CreateDQScreen *page = openStartPage();
        choose(page, false);
        ConfirmationDialog *dialog = popup();
        QVERIFY(dialog);
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        // Compares whole label texts, so a label that merely contains the translated message does
        // not count.
        const auto shows = [&labels](const char *key) {
            return std::any_of(labels.begin(), labels.end(), [key](QLabel *l) { return l->text() == qtTrId(key); });
        };
        QVERIFY(shows("dq.LBLDesignqualificationskipped1"));
        QVERIFY(shows("dq.LBLDesignqualificationskipped2"));
        QCOMPARE(_dq.received("api/v1/DQ")[0]["designQualificationStatus"], Json(0));
        // The skip has already reached the server, but the column's copy of the logbook gets its
        // dqID only after the popup is confirmed. The same check turned round below shows that
        // order.
        QVERIFY(!_dq.progress()->logBookDetails().contains("dqID"));

        // The start page must still be the current route while the popup is open; moving on
        // earlier would take the user away before the message is read.
        QCOMPARE(_dq.program().childRouteName(), CreateDQRoute::name());
        awaitTask(dialog->press());
        QTRY_VERIFY(_dq.progress()->logBookDetails().contains("dqID"));
        // The progress column reloads and opens the IQ, the next qualification.
        QTRY_COMPARE_WITH_TIMEOUT(_dq.program().childRouteName(), iqVisualCheckStep1().routeName, 15000);
    }

    // An answer without the new DQ's identifier opens nothing.
    void startOnlineWithoutIdentifierStops()
    {
        _dq.newLogbook(false);
        // The answer comes with HTTP status 200 and a null error, so the null data is the one
        // thing that can stop the start.
        const Json noData{{"version", "1"}, {"responseCode", 10000}, {"error", nullptr}, {"data", nullptr}};
        // The fault replaces the server's answer for this path and has to be in place before the
        // choice is pressed.
        QVERIFY(_dq.server().control({{"fault", {{"path", "api/v1/DQ"}, {"status", 200}, {"body", noData.dump()}}}}));
        CreateDQScreen *page = openStartPage();
        choose(page, true);
        QTRY_VERIFY(SnackBar::current(page));
        QCOMPARE(SnackBar::current(page)->text(), qtTrId("LBLErrorduringcommunication"));
        QCOMPARE(_dq.program().childRouteName(), CreateDQRoute::name());
        // A failed start must also take the loader away, or it would keep covering the page.
        QVERIFY(_dq.waitForLoader());
    }

    void startOrSkipOffline_data()
    {
        QTest::addColumn<bool>("start");
        QTest::newRow("get started") << true;
        QTest::newRow("skip") << false;
    }

    void startOrSkipOffline()
    {
        // The flag decides the stored status (1 or 0), the current qualification (DQ or IQ) and
        // whether the test ends on step 1 or goes on through the popup.
        QFETCH(bool, start);
        const qint64 logBook = _dq.newLogbook(true);
        _dq.progress()->reLoadStepper(false);
        CreateDQScreen *page = openStartPage();
        choose(page, start);

        // choose() has waited for createFinished, so the local record can be read at once.
        const Json dq = QualificationProgram::localDQ(logBook);
        QCOMPARE(dq["designQualificationStatus"], Json(start ? 1 : 0));
        QCOMPARE(dq["logBookID"], Json(logBook));
        QCOMPARE(dq["executor"]["executedBy"], Json(QualificationProgram::demoUserId));
        // Two local records have to agree: the DQ holds its status as a plain number, the
        // logbook's status record nests it under status, beside a stepNo of 0 as no step has been
        // saved yet.
        const Json status = QualificationProgram::localStatus(logBook);
        QCOMPARE(status["designQualificationStatus"]["status"], Json(start ? 1 : 0));
        QCOMPARE(status["designQualificationStatus"]["stepNo"], Json(0));
        QCOMPARE(status["currentQualification"], Json(start ? "DQ" : "IQ"));
        QVERIFY(_dq.received("api/v1/DQ").empty());

        if (start) {
            QTRY_COMPARE(_dq.program().childRouteName(), dqDescriptionStep1().routeName);
            // The DQ created locally gets the ID 1; the other offline tests build their routes
            // with this number.
            QCOMPARE(_dq.router()->topRoute().argsOr<StepRouteArgs>().values.qualificationID, 1);
            return;
        }
        ConfirmationDialog *dialog = popup();
        QVERIFY(dialog);
        // The spy is created while the popup is open and before it is pressed, so it records only
        // changes from then on; the first of them has to carry true.
        QSignalSpy reload(_dq.progress(), &ProgressProvider::reloadStepperChanged);
        awaitTask(dialog->press());
        QTRY_VERIFY(!reload.isEmpty() && reload.first().value(0).toBool());
        QTRY_COMPARE_WITH_TIMEOUT(_dq.program().childRouteName(), iqVisualCheckStep1().routeName, 15000);
    }

    // ---- step 1 ----

    void descriptionSavedOnline()
    {
        const qint64 logBook = _dq.newLogbook(false);
        const qint64 dq = _dq.newDQ(logBook);
        auto *screen = _dq.openStep<DQDescriptionStep1Screen>(
            dqDescriptionStep1().route({.qualificationID = dq, .stepNo = 1}));
        QVERIFY(screen && screen->view());
        DQDescriptionStep1Widget *form = step1Form(screen);
        // Step 1 offers no Back button, whereas step 3 does.
        QCOMPARE(screen->view()->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::SaveForLater, Button::SaveAndNext}));

        // Required while no document is attached; no message besides the field's.
        awaitTask(screen->view()->saveAndNext());
        QCOMPARE(form->descriptionField()->errorText(), qtTrId("dq.LBLPleaseprovidedescriptionstep1"));
        QVERIFY(_dq.received("api/v1/DQ/Step1").empty());
        QVERIFY(!SnackBar::current(screen));

        typeInto(form->descriptionField()->textEdit(), "Analytical balance for the QC lab");
        QTest::mouseClick(screen->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_dq.program().childRouteName(), dqBalanceWeighingSystemStep2().routeName);

        const Json sent = _dq.received("api/v1/DQ/Step1");
        QCOMPARE(sent.size(), 1u);
        // Comparing lists pins down the order of the keys as well as their names; the comparison
        // further down then pins down the values.
        QCOMPARE(QualificationProgram::keys(sent[0]), (QStringList{"description", "language", "logBookID", "designQualificationID",
                                                        "isSavedForLater", "serviceDocumentName", "serviceDocumentID"}));
        // Without an attached document the body still carries both document keys, as an empty name
        // and the ID 0.
        Json expected{{"description", "Analytical balance for the QC lab"},
                      {"language", "en"},
                      {"logBookID", logBook},
                      {"designQualificationID", dq},
                      {"isSavedForLater", false},
                      {"serviceDocumentName", ""},
                      {"serviceDocumentID", 0}};
        QCOMPARE(sent[0], expected);
        const auto next = _dq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, dq);
        QCOMPARE(next.stepNo, 2);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft && !next.isCompleted);
        QVERIFY(_dq.waitForLoader());
    }

    // A step save, online or offline, for later or onward, serves the session
    // values (language, offline flag, token, user) from memory: no secure-store
    // read, and no write of its own.
    void stepSaveLeavesTheSecureStoreAlone_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("later");
        QTest::newRow("online, save and next") << false << false;
        QTest::newRow("online, save for later") << false << true;
        QTest::newRow("offline, save and next") << true << false;
        QTest::newRow("offline, save for later") << true << true;
    }

    void stepSaveLeavesTheSecureStoreAlone()
    {
        QFETCH(bool, offline);
        QFETCH(bool, later);
        const qint64 logBook = _dq.newLogbook(offline);
        // Online, newDQ creates the DQ and the step is opened directly. Offline, pressing the
        // start page's button creates the local record, which is why that branch goes through
        // choose().
        const qint64 dq = offline ? 1 : _dq.newDQ(logBook);
        if (offline) {
            CreateDQScreen *page = openStartPage();
            choose(page, true);
            QTRY_COMPARE(_dq.program().childRouteName(), dqDescriptionStep1().routeName);
        }
        // Offline, step 1 is already on top after the start, so the page is taken from the router.
        // It may still be loading, which the wait for Shown covers.
        auto *screen = offline ? dynamic_cast<DQDescriptionStep1Screen *>(_dq.router()->topPage())
                               : _dq.openStep<DQDescriptionStep1Screen>(
                                     dqDescriptionStep1().route({.qualificationID = dq, .stepNo = 1}));
        QVERIFY(screen);
        QTRY_COMPARE(screen->state(), StepScreen::State::Shown);
        typeInto(step1Form(screen)->descriptionField()->textEdit(), "Balance for the QC lab");

        // Taken after typing and right before the save, so that reads and writes from login and
        // from opening the step are left out.
        const TulvoLocalStorage::JobCounts before = TulvoLocalStorage::jobCounts();
        if (later) {
            // Save for later has no next route to wait for, so its task is awaited; the way onward
            // is clicked and recognised by the route.
            awaitTask(screen->view()->saveForLater());
        } else {
            QTest::mouseClick(screen->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
            QTRY_COMPARE(_dq.program().childRouteName(), dqBalanceWeighingSystemStep2().routeName);
        }
        const TulvoLocalStorage::JobCounts after = TulvoLocalStorage::jobCounts();
        // The reads must not change at all, while one further write is accepted: with 7 writes
        // before, 8 pass and 9 fail. On failure the message gives the difference.
        QCOMPARE(after.reads, before.reads);
        QVERIFY2(after.writes <= before.writes + 1, qPrintable(QString::number(after.writes - before.writes)));
        // Shows that the save did take place; without it, unchanged counts would prove nothing.
        if (offline)
            QCOMPARE(QualificationProgram::localDQ(logBook)["designQualificationStep1"]["description"],
                     Json("Balance for the QC lab"));
        else
            QCOMPARE(_dq.received("api/v1/DQ/Step1").size(), 1u);
        QVERIFY(_dq.waitForLoader());
    }

    // Leaving a step, by Exit or by the side menu, leaves no loader over the
    // window once the next screen stands.
    void leavingAStepLeavesNoLoader_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("exit") << false;
        QTest::newRow("side menu") << true;
    }
    void leavingAStepLeavesNoLoader()
    {
        QFETCH(bool, byMenu);
        auto *screen = openNewOnlineStep1();
        QVERIFY(screen && screen->view());
        // The loader of the step itself must be gone before leaving, otherwise one seen afterwards
        // could stem from the opening.
        QVERIFY(_dq.waitForLoader());
        if (byMenu) {
            // The menu is driven through its tap handler, whose task can be awaited; Exit goes
            // through the button and the confirmation dialog.
            MenuDrawer *menu = _dq.root()->window()->findChild<MenuDrawer *>();
            QVERIFY(menu);
            awaitTask(menu->_onMenuTap(NavigationModel::Dashboard));
        } else {
            QTest::mouseClick(screen->view()->footer()->button(Button::Exit)->textButton(), Qt::LeftButton);
            ExitConfirmationDialog *confirm = nullptr;
            QTRY_VERIFY((confirm = _dq.root()->window()->findChild<ExitConfirmationDialog *>()));
            QTest::mouseClick(confirm->okayButton()->textButton(), Qt::LeftButton);
        }
        QTRY_COMPARE(_dq.program().childRouteName(), DashboardRoute::name());
        // Once the dashboard's own list has loaded, a loader nobody dismisses
        // stays until its time-out (seconds).
        QPointer<DashboardScreen> dashboard = qobject_cast<DashboardScreen *>(_dq.router()->topPage());
        QVERIFY(dashboard);
        QTRY_VERIFY_WITH_TIMEOUT(!dashboard || dashboard->isLoaded(), 15000);
        // The loader may still be up for a moment, so it is polled instead of checked once.
        QVERIFY2(TestWait::waitFor([this] { return !_dq.layout()->showLoader(); }, 3000),
                 "a loader was left over the window");
    }

    void documentMakesTheDescriptionOptional()
    {
        auto *screen = openNewOnlineStep1();
        DQDescriptionStep1Widget *form = step1Form(screen);
        const QString file = requirementsPdf();
        QVERIFY(!file.isEmpty());
        // Stands in for the file dialog. It hands out the PDF only when the filter offers both
        // *.docx and *.xlsx, and otherwise an empty path, as a cancelled dialog would; a
        // successful upload therefore proves the filter too.
        form->fileManager().setFileDialog([file](QWidget *, const QString &filter) {
            return filter.contains("*.docx") && filter.contains("*.xlsx") ? file : QString();
        });

        awaitTask(form->_uploadDescriptionDocument());
        QVERIFY(form->hasUploadedDocument());
        QVERIFY(form->documentID() > 0);
        // The upload writes a reference text into the description, which is how the required field
        // comes to be filled.
        QCOMPARE(form->description(), qtTrId("dq.LBLDescriptionReference"));
        QCOMPARE(form->documentField()->text(), QStringLiteral("requirements.pdf"));
        QCOMPARE(form->descriptionField()->textEdit()->toPlainText(), form->description());
        // The title sent with the attachment is the file's name without its folder.
        QCOMPARE(_dq.received("api/v1/Attachment")[0]["fields"]["title"], Json("requirements.pdf"));

        // Removing the document takes the reference out again and requires a description.
        form->removeDocument();
        QVERIFY(form->description().isEmpty());
        QCOMPARE(form->documentID(), 0);
        awaitTask(screen->view()->saveAndNext());
        QVERIFY(_dq.received("api/v1/DQ/Step1").empty());

        awaitTask(form->_uploadDescriptionDocument());
        // A typed line is put before the reference, so the description now holds both; the
        // document's name and ID must still go out with the save.
        form->descriptionField()->textEdit()->setPlainText(QStringLiteral("Lab balance\n") + form->description());
        awaitTask(screen->view()->saveForLater());
        const Json sent = _dq.received("api/v1/DQ/Step1");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["serviceDocumentName"], Json("requirements.pdf"));
        QCOMPARE(sent[0]["serviceDocumentID"], Json(form->documentID()));
        QCOMPARE(sent[0]["isSavedForLater"], Json(true));
        QVERIFY(SnackBar::current(screen));
        QCOMPARE(SnackBar::current(screen)->kind(), SnackBar::Kind::Success);
    }

    // An upload whose answer names no attachment attaches nothing: the user
    // is told, the loader goes and the description stays as typed.
    void uploadWithoutIdentifierAttachesNothing_data()
    {
        // Each row becomes the data of the answer: no value, the number 0, which the form also
        // uses for no document, and a text where a number is expected.
        QTest::addColumn<Json>("data");
        QTest::newRow("no data") << Json(nullptr);
        QTest::newRow("zero") << Json(0);
        QTest::newRow("not a number") << Json("attachment");
    }
    void uploadWithoutIdentifierAttachesNothing()
    {
        QFETCH(Json, data);
        auto *screen = openNewOnlineStep1();
        DQDescriptionStep1Widget *form = step1Form(screen);
        QVERIFY(form);
        const QString file = requirementsPdf();
        QVERIFY(!file.isEmpty());
        form->fileManager().setFileDialog([file](QWidget *, const QString &) { return file; });
        // Set before the upload, to show that a failed one does not write its reference over the
        // user's text.
        form->descriptionField()->textEdit()->setPlainText(QStringLiteral("Lab balance"));
        // Apart from data the answer is that of a success, so the upload has to check the
        // identifier itself and cannot go by the status.
        const Json answer{{"version", "1"}, {"responseCode", 10000}, {"error", nullptr}, {"data", data}};
        QVERIFY(_dq.server().control(
            {{"fault", {{"path", "api/v1/Attachment"}, {"status", 200}, {"body", answer.dump()}}}}));

        awaitTask(form->_uploadDescriptionDocument());
        QVERIFY(!form->hasUploadedDocument());
        QCOMPARE(form->documentID(), 0);
        QVERIFY(form->documentField()->text().isEmpty());
        QCOMPARE(form->descriptionField()->textEdit()->toPlainText(), QStringLiteral("Lab balance"));
        QVERIFY(SnackBar::current(screen));
        QCOMPARE(SnackBar::current(screen)->kind(), SnackBar::Kind::Error);
        QCOMPARE(SnackBar::current(screen)->text(), qtTrId("LBLSystemInternalError"));
        QVERIFY(!_dq.layout()->showLoader());
    }

    void descriptionSavedOffline()
    {
        const qint64 logBook = _dq.newLogbook(true);
        CreateDQScreen *page = openStartPage();
        choose(page, true);
        QTRY_COMPARE(_dq.program().childRouteName(), dqDescriptionStep1().routeName);
        auto *screen = dynamic_cast<DQDescriptionStep1Screen *>(_dq.router()->topPage());
        // The route name can change before the step has finished loading, so its form is not
        // touched until the state is Shown.
        QTRY_COMPARE(screen->state(), StepScreen::State::Shown);
        DQDescriptionStep1Widget *form = step1Form(screen);
        typeInto(form->descriptionField()->textEdit(), "Offline description");
        awaitTask(screen->view()->saveForLater());

        const Json dq = QualificationProgram::localDQ(logBook);
        // The local DQ is one record with each step nested under its own key. The ID of the user
        // who changed it sits beside the steps, not inside them.
        const Json step1 = dq["designQualificationStep1"];
        QCOMPARE(step1["description"], Json("Offline description"));
        QCOMPARE(step1["isSavedForLater"], Json(true));
        QCOMPARE(step1["logBookID"], Json(logBook));
        QCOMPARE(dq["modifiedBy"], Json(QualificationProgram::demoUserId));
        const Json status = QualificationProgram::localStatus(logBook)["designQualificationStatus"];
        QCOMPARE(status["status"], Json(1));
        // The number moves on from the 0 that a fresh start leaves to the step just saved, and the
        // draft flag is set with it.
        QCOMPARE(status["stepNo"], Json(1));
        QCOMPARE(status["isSavedDraft"], Json(true));
        QVERIFY(_dq.received("api/v1/DQ/Step1").empty());

        // The draft reopens editable with its description.
        screen = _dq.openStep<DQDescriptionStep1Screen>(
            dqDescriptionStep1().route({.qualificationID = 1, .isSavedDraft = true, .stepNo = 1}));
        QVERIFY(!screen->view()->isReadOnly());
        QCOMPARE(step1Form(screen)->descriptionField()->text(), QStringLiteral("Offline description"));
    }

    // A completed DQ: the description is changed with a comment and then has a history.
    void completedDescriptionIsChangedWithAComment()
    {
        const qint64 logBook = _dq.newLogbook(false);
        const qint64 dq = _dq.newDQ(logBook);
        // Builds the completed state through the repositories: first the text that the edit will
        // change, saved as final, then the reviewer's entry for this DQ.
        awaitTask(DQRepo().updateDQStep1({{"description", "Old text"}, {"language", "en"}, {"logBookID", logBook},
                                          {"designQualificationID", dq}, {"isSavedForLater", false},
                                          {"serviceDocumentName", ""}, {"serviceDocumentID", 0}}, RequestKey::generate()));
        awaitTask(LogBookRepo().reviewLogBook({{"reviewer", {{"reviewerFirstName", "Rita"}}},
                                              {"logBookID", std::to_string(logBook)},
                                              {"qualificationName", 1001},
                                              {"qualificationID", dq}}, RequestKey::generate()));
        auto *screen = _dq.openStep<DQDescriptionStep1Screen>(
            dqDescriptionStep1().route({.qualificationID = dq, .isReadOnly = true, .isCompleted = true, .stepNo = 6}));
        QVERIFY(screen && screen->view());
        StepView *view = screen->view();
        QCOMPARE(view->status(), 3);
        // With the step read-only there is nothing to save, and Next is the only button left.
        QCOMPARE(view->footer()->buttonKinds(), QList<Button>{Button::Next});
        DQDescriptionStep1Widget *form = step1Form(screen);
        // In read-only mode the document is shown as a link; with no attachment it carries the
        // text of LBLNA.
        QVERIFY(form->documentLink());
        QCOMPARE(form->documentLink()->textLabel()->text(), qtTrId("LBLNA"));

        // Editing takes two actions: edit mode brings out the icon at the label, and a click on
        // that icon opens this one field for typing.
        view->setEditMode(true);
        TulvoLabelText *label = form->descriptionField()->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        QPlainTextEdit *edit = form->descriptionField()->textEdit();
        QVERIFY(!edit->isReadOnly());
        // Selecting everything makes the typed text replace the old one; otherwise New text would
        // be added to Old text.
        edit->selectAll();
        typeInto(edit, "New text");
        // Set up before the click so that the signal cannot be missed; once it has arrived, the
        // request can be read from the server.
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded.wait(10000));

        const Json sent = _dq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json("description"));
        QCOMPARE(sent[0]["qualificationTypeID"], Json(1001));
        // This is the number of the step being edited, not the 6 that the route carries.
        QCOMPARE(sent[0]["stepNo"], Json(1));
        QCOMPARE(sent[0]["logbookID"], Json(logBook));
        QCOMPARE(sent[0]["qualificationID"], Json(dq));
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("Old text"));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("New text"));
        // The test types no comment; this one is the answer of the prompts installed in
        // initTestCase.
        QCOMPARE(sent[0]["transactions"][0]["comments"], Json("new balance chosen"));

        // The form is fetched again, because the pointer from before the edit need not be the form
        // on show after it. Edit mode has to have ended as well.
        form = step1Form(screen);
        QVERIFY(!view->isEditMode());
        QCOMPARE(form->descriptionField()->text(), QStringLiteral("New text"));
        QVERIFY(view->hasHistory("description"));
        QTRY_VERIFY(form->descriptionField()->label()->historyIcon()->isVisibleTo(form));
        QTest::mouseClick(form->descriptionField()->label()->historyIcon(), Qt::LeftButton);
        // The recorder receives the history, so its count is the sign that the icon was answered.
        QTRY_COMPARE(_prompts->histories.size(), 1);
    }

    // ---- documentation and service performance ----

    void documentationNeedsAFixedDocument()
    {
        const qint64 logBook = _dq.newLogbook(false);
        const qint64 dq = _dq.newDQ(logBook);
        auto *screen = _dq.openStep<DQDocumentationStep3Screen>(
            dqDocumentationStep3().route({.qualificationID = dq, .stepNo = 3}));
        QVERIFY(screen && screen->view());
        QCOMPARE(screen->view()->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        auto *form = formOf<DQDocumentationStep3Widget>(screen);
        QCOMPARE(form->choiceList()->checkBoxes().size(), 5);

        // A further document alone is not enough.
        addEntry(form->choiceList(), "Factory test report");
        QCOMPARE(form->choiceList()->otherTexts(), QStringList{"Factory test report"});
        QVERIFY(form->choiceList()->grid());
        // The refusal has to show both at the list and in a snack bar, and no request may go out.
        awaitTask(screen->view()->saveAndNext());
        QVERIFY(form->choiceList()->isNoChoiceShown());
        QVERIFY(SnackBar::current(screen));
        QVERIFY(_dq.received("api/v1/DQ/Step3").empty());

        // Ticking leaves the message until the next attempt; the order is the order of ticking.
        tick(form->choiceList(), 2);
        tick(form->choiceList(), 0);
        tick(form->choiceList(), 3);
        tick(form->choiceList(), 3);
        QVERIFY(form->choiceList()->isNoChoiceShown());
        QTest::mouseClick(screen->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_dq.program().childRouteName(), dqServicePerformanceStep4().routeName);

        const Json sent = _dq.received("api/v1/DQ/Step3");
        QCOMPARE(sent.size(), 1u);
        // The order of the keys is part of the check and differs from step to step.
        QCOMPARE(QualificationProgram::keys(sent[0]), (QStringList{"dqDocuments", "dqOtherDocuments", "isSavedForLater",
                                                        "logBookID", "designQualificationID", "language"}));
        QCOMPARE(sent[0]["dqDocuments"], (Json{qtTrId("dq.LBLCEmarking").toStdString(),
                                               qtTrId("dq.LBLDakkScalibrationcertificates").toStdString()}));
        QCOMPARE(sent[0]["dqOtherDocuments"], (Json{"Factory test report"}));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["designQualificationID"], Json(dq));
        const auto next = _dq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, dq);
        QCOMPARE(next.stepNo, 4);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft);
        QVERIFY(_dq.waitForLoader());

        // Back on step 3 read-only: the saved choice is ticked and nothing can be changed.
        screen = _dq.openStep<DQDocumentationStep3Screen>(
            dqDocumentationStep3().route({.qualificationID = dq, .isReadOnly = true, .stepNo = 4}));
        // The earlier form belongs to the screen that was left, so it is taken from the newly
        // opened one.
        form = formOf<DQDocumentationStep3Widget>(screen);
        QVERIFY(form->choiceList()->checkBoxes().at(2)->isChecked());
        QVERIFY(!form->choiceList()->checkBoxes().at(1)->isChecked());
        QVERIFY(form->choiceList()->checkBoxes().at(1)->isReadOnly());
        QCOMPARE(form->choiceList()->otherTexts(), QStringList{"Factory test report"});
    }

    // The dialog refuses an empty entry; Cancel after a change keeps the row; delete removes it.
    void furtherDocumentsDialog()
    {
        const qint64 logBook = _dq.newLogbook(false);
        const qint64 dq = _dq.newDQ(logBook);
        auto *screen = _dq.openStep<DQDocumentationStep3Screen>(
            dqDocumentationStep3().route({.qualificationID = dq, .stepNo = 3}));
        auto *form = formOf<DQDocumentationStep3Widget>(screen);
        QTest::mouseClick(form->choiceList()->addButton()->iconButton(), Qt::LeftButton);
        QTRY_VERIFY(form->choiceList()->dialog());
        // Done is pressed with the field left empty; the dialog has to stay, with its message at
        // the field, so that the user can correct the entry.
        QTest::mouseClick(form->choiceList()->dialog()->box()->doneButton()->textButton(), Qt::LeftButton);
        QVERIFY(form->choiceList()->dialog());
        QCOMPARE(form->choiceList()->entryField()->errorText(), qtTrId("dq.LBLPleaseprovideinputforDocumenttype"));
        QTest::mouseClick(form->choiceList()->dialog()->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->choiceList()->dialog());
        QVERIFY(form->choiceList()->otherTexts().isEmpty());

        // The same text is entered twice on purpose: duplicates are kept as separate rows.
        addEntry(form->choiceList(), "Manual");
        addEntry(form->choiceList(), "Manual");
        QCOMPARE(form->choiceList()->otherTexts(), (QStringList{"Manual", "Manual"}));
        form->choiceList()->othersList()->openDialog(StepEntryList::Mode::Edit, 0);
        QTRY_VERIFY(form->choiceList()->dialog());
        form->choiceList()->entryField()->lineEdit()->clear();
        QTest::keyClicks(form->choiceList()->entryField()->lineEdit(), "Changed");
        QTest::mouseClick(form->choiceList()->dialog()->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->choiceList()->dialog());
        QCOMPARE(form->choiceList()->otherTexts(), (QStringList{"Manual", "Manual"}));
        // Row 1 goes first. Deleting row 0 first would move the second entry up to index 0, and
        // index 1 would then name no row.
        form->choiceList()->grid()->triggerAction(1, GridAction::deleteRow);
        form->choiceList()->grid()->triggerAction(0, GridAction::deleteRow);
        QVERIFY(form->choiceList()->otherTexts().isEmpty());
    }

    void servicePerformanceSavedOnline()
    {
        const qint64 logBook = _dq.newLogbook(false);
        const qint64 dq = _dq.newDQ(logBook);
        auto *screen = _dq.openStep<DQServicePerformanceStep4Screen>(
            dqServicePerformanceStep4().route({.qualificationID = dq, .stepNo = 4}));
        QVERIFY(screen && screen->view());
        auto *form = formOf<DQServicePerformanceStep4Widget>(screen);
        QCOMPARE(form->choiceList()->checkBoxes().size(), 10);
        QVERIFY(!form->choiceList()->grid());  // no further service: no grid at all

        // Nothing is required: an empty form is stored.
        QTest::mouseClick(screen->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_dq.program().childRouteName(), dqDecisionForBalanceStep5().routeName);
        const Json sent = _dq.received("api/v1/DQ/Step4");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(QualificationProgram::keys(sent[0]), (QStringList{"dqServices", "dqOtherServices", "logBookID",
                                                        "designQualificationID", "language", "isSavedForLater"}));
        // Lists without a choice are sent as empty arrays rather than left out.
        QCOMPARE(sent[0]["dqServices"], Json::array());
        QCOMPARE(sent[0]["dqOtherServices"], Json::array());
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        const auto next = _dq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.stepNo, 5);
        QVERIFY(_dq.waitForLoader());
    }

    void servicePerformanceSavedOffline()
    {
        const qint64 logBook = _dq.newLogbook(true);
        CreateDQScreen *page = openStartPage();
        choose(page, true);
        QTRY_COMPARE(_dq.program().childRouteName(), dqDescriptionStep1().routeName);
        // Goes straight to step 4 with the ID 1 of the DQ just created locally; steps 1 to 3 need
        // not be saved first.
        auto *screen = _dq.openStep<DQServicePerformanceStep4Screen>(
            dqServicePerformanceStep4().route({.qualificationID = 1, .stepNo = 4}));
        QVERIFY(screen && screen->view());
        auto *form = formOf<DQServicePerformanceStep4Widget>(screen);
        // Ticked in the order 4, 1 and stored in that order: the briefing first, then the
        // equipment qualification.
        tick(form->choiceList(), 4);
        tick(form->choiceList(), 1);
        addEntry(form->choiceList(), "Yearly check");
        awaitTask(screen->view()->saveForLater());

        const Json step4 = QualificationProgram::localDQ(logBook)["designQualificationStep4"];
        QCOMPARE(step4["dqServices"], (Json{qtTrId("dq.LBLBriefingequipments").toStdString(),
                                            qtTrId("dq.LBLEquipmentQualification").toStdString()}));
        // In the local record a further service is an object with its text under dqotherServices,
        // whereas step 3 sends its further documents to the server as plain strings.
        QCOMPARE(step4["dqOtherServices"][0]["dqotherServices"], Json("Yearly check"));
        QCOMPARE(step4["isSavedForLater"], Json(true));
        // The status takes the number of the step just saved, although no earlier step was saved
        // in this test.
        QCOMPARE(QualificationProgram::localStatus(logBook)["designQualificationStatus"]["stepNo"], Json(4));
        QVERIFY(_dq.received("api/v1/DQ/Step4").empty());

        // The draft reopens editable with its choice.
        screen = _dq.openStep<DQServicePerformanceStep4Screen>(
            dqServicePerformanceStep4().route({.qualificationID = 1, .isSavedDraft = true, .stepNo = 4}));
        form = formOf<DQServicePerformanceStep4Widget>(screen);
        QVERIFY(!screen->view()->isReadOnly());
        QVERIFY(form->choiceList()->checkBoxes().at(4)->isChecked());
        QCOMPARE(form->choiceList()->otherTexts(), QStringList{"Yearly check"});
    }

    // A completed DQ: the choice of documents is changed through its label, with a comment.
    void completedDocumentationIsChangedWithAComment()
    {
        const qint64 logBook = _dq.newLogbook(false);
        const qint64 dq = _dq.newDQ(logBook);
        const std::string ce = qtTrId("dq.LBLCEmarking").toStdString();
        // Only the CE marking is stored, so box 2 opens ticked and its text is the old value of
        // the edit below.
        awaitTask(DQRepo().updateDQStep3({{"dqDocuments", Json{ce}}, {"dqOtherDocuments", Json::array()},
                                          {"isSavedForLater", false}, {"logBookID", logBook},
                                          {"designQualificationID", dq}, {"language", "en"}}, RequestKey::generate()));
        awaitTask(LogBookRepo().reviewLogBook({{"reviewer", {{"reviewerFirstName", "Rita"}}},
                                              {"logBookID", std::to_string(logBook)},
                                              {"qualificationName", 1001},
                                              {"qualificationID", dq}}, RequestKey::generate()));
        auto *screen = _dq.openStep<DQDocumentationStep3Screen>(
            dqDocumentationStep3().route({.qualificationID = dq, .isReadOnly = true, .isCompleted = true, .stepNo = 6}));
        QVERIFY(screen && screen->view());
        StepView *view = screen->view();
        // This test turns edit mode on through the switch a user clicks, where the description
        // test calls setEditMode; the cast gives access to its button.
        auto *toggle = qobject_cast<TulvoEditToggleSwitch *>(view->editSwitch());
        QVERIFY(toggle);
        auto *form = formOf<DQDocumentationStep3Widget>(screen);
        QVERIFY(form->choiceList()->checkBoxes().at(2)->isReadOnly());
        QTest::mouseClick(toggle->switchButton(), Qt::LeftButton);
        QTRY_VERIFY(form->choiceList()->choicesLabel()->editIcon()->isVisibleTo(form));
        QTest::mouseClick(form->choiceList()->choicesLabel()->editIcon(), Qt::LeftButton);
        QVERIFY(!form->choiceList()->checkBoxes().at(2)->isReadOnly());

        // Without any document the edit is refused before the comment.
        const int askedBefore = _prompts->commentsAsked;
        // Takes the only tick away, since this box opened checked.
        tick(form->choiceList(), 2);
        QTest::mouseClick(form->choiceList()->choicesLabel()->saveIcon(), Qt::LeftButton);
        QVERIFY(form->choiceList()->isNoChoiceShown());
        QCOMPARE(_prompts->commentsAsked, askedBefore);

        // Box 1 is ticked before box 2, which gives the new value its order: the qualification
        // first, then the CE marking.
        tick(form->choiceList(), 1);
        tick(form->choiceList(), 2);
        const int asked = _prompts->commentsAsked;
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(form->choiceList()->choicesLabel()->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded.wait(10000));
        QCOMPARE(_prompts->commentsAsked, asked + 1);
        const Json sent = _dq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json("dqDocuments"));
        QCOMPARE(sent[0]["stepNo"], Json(3));
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json(ce));
        // The list is recorded as a single text, its entries joined by a semicolon in the order of
        // ticking; the old value has one entry and so no semicolon.
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json(qtTrId("dq.LBLQualification").toStdString() + ";" + ce));
        QVERIFY(view->hasHistory("dqDocuments"));
    }

    // Pictures of the start page and every step, narrow and wide, for looking
    // at them: only when DQ_SHOTS_DIR names a folder.
    // Adds an accessory through the step's dialog.
    static void addAccessory(DQDecisionForBalanceStep5Widget *form, const QString &name, const QString &type)
    {
        QTest::mouseClick(form->accessoryList()->addButton()->iconButton(), Qt::LeftButton);
        // value(0) gives null as long as the dialog has no fields, so the wait also covers a
        // dialog that is open but not yet filled.
        QTRY_VERIFY(form->accessoryList()->dialog() && form->accessoryList()->dialogFields().value(0));
        StepEntryDialog *dialog = form->accessoryList()->dialog();
        QTest::keyClicks(form->accessoryList()->dialogFields().value(0)->lineEdit(), name);
        // With an empty type no key is sent and the field stays empty, which the dialog accepts
        // for an accessory the user adds.
        QTest::keyClicks(form->accessoryList()->dialogFields().value(1)->lineEdit(), type);
        QTest::mouseClick(dialog->box()->doneButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->accessoryList()->dialog());
    }

    // A new step 5 takes manufacturer and model from the logbook; its checks stop
    // save and next; the saved body follows the step's key order and kinds.
    void decisionForBalanceSavedOnline()
    {
        const qint64 logBook = _dq.newLogbook(false);
        const qint64 dq = _dq.newDQ(logBook);
        auto *screen = _dq.openStep<DQDecisionForBalanceStep5Screen>(
            dqDecisionForBalanceStep5().route({.qualificationID = dq, .stepNo = 5}));
        QVERIFY(screen && screen->view());
        auto *form = formOf<DQDecisionForBalanceStep5Widget>(screen);
        QVERIFY(form);
        QCOMPARE(form->manufacturerField()->text(), QStringLiteral("Example Scales"));
        QCOMPARE(form->modelField()->text(), QStringLiteral("XS-4200"));
        QCOMPARE(form->platformField()->text(), QString());
        QCOMPARE(int(form->accessories().size()), 4);
        // The fallbacks are chosen so that an unset value fails too: a missing isDefault counts as
        // false and a missing isSelected as true.
        for (const AccessoriesStep &row : form->accessories())
            QVERIFY(row.isDefault.value_or(false) && !row.isSelected.value_or(true));
        QCOMPARE(form->accessories()[0].accessoryName, std::optional<QString>(qtTrId("dq.LBLPrinter")));

        // An empty model stops the save.
        form->modelField()->lineEdit()->selectAll();
        // Emptied by a key press, so the field gets the same input as from a user.
        QTest::keyClick(form->modelField()->lineEdit(), Qt::Key_Delete);
        awaitTask(screen->view()->saveAndNext());
        QCOMPARE(form->modelField()->errorText(), qtTrId("dq.LBLPleaseprovideinputforModelEquipmenttype"));
        QVERIFY(_dq.received("api/v1/DQ/Step5").empty());
        QTest::keyClicks(form->modelField()->lineEdit(), "XS-4200");

        // At a narrow window the table stays inside the form's visible area.
        _dq.root()->window()->resize(1000, 800);
        auto *grid = qobject_cast<DalmiDataGrid *>(form->accessoryList()->grid());
        QVERIFY(grid);
        QWidget *visible = screen->view()->scrollArea()->viewport();
        // Waits for the layout to follow the resize. A width of 0 means the grid has not been
        // measured yet, so it does not pass as narrow.
        QTRY_VERIFY(grid->params().gridWidth > 0 && grid->params().gridWidth < visible->width());
        // Maps the grid's right edge into the viewport: a grid 900 wide that starts at 20 ends at
        // 920, and passes if the viewport is at least that wide.
        QTRY_VERIFY(grid->mapTo(visible, QPoint(grid->width(), 0)).x() <= visible->width());

        // A chosen default accessory needs its type.
        QVERIFY(grid && !grid->checkBoxRect(1).isEmpty());
        // Row 1 is the second display. Ticking it while its type is empty is what makes the next
        // save and next fail.
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, grid->checkBoxRect(1).center());
        QVERIFY(form->accessories()[1].isSelected.value_or(false));
        // Scrolled away from the list, a refused save brings it back with its
        // message under the rows.
        screen->view()->scrollArea()->verticalScrollBar()->setValue(0);
        awaitTask(screen->view()->saveAndNext());
        QVERIFY(_dq.received("api/v1/DQ/Step5").empty());
        QTRY_VERIFY(SnackBar::current(screen));
        QCOMPARE(SnackBar::current(screen)->text(), qtTrId("dq.LBLPleaseprovideinputforaccessorytype"));
        QVERIFY(form->accessoryList()->isErrorShown());
        QCOMPARE(form->accessoryList()->errorLine()->text(), qtTrId("dq.LBLPleaseprovideinputforaccessorytype"));
        QTRY_VERIFY(isInView(screen->view(), form->accessoryList()));
        // The refusal's message has been checked and is removed before the entry dialog is used.
        delete SnackBar::current(screen);

        // Editing a default accessory locks its name and leaves the type to be typed. Accepting
        // the entry also takes away the error under the rows.
        form->accessoryList()->openDialog(StepEntryList::Mode::Edit, 1);
        QTRY_VERIFY(form->accessoryList()->dialog() && form->accessoryList()->dialogFields().value(1));
        QVERIFY(form->accessoryList()->dialogFields().value(0)->isFieldReadOnly());
        QTest::keyClicks(form->accessoryList()->dialogFields().value(1)->lineEdit(), "USB");
        QTest::mouseClick(form->accessoryList()->dialog()->box()->doneButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->accessoryList()->dialog());
        QVERIFY(!form->accessoryList()->isErrorShown());
        // Left without a type on purpose: the save that follows succeeds, so the demand for a type
        // does not extend to accessories the user added.
        addAccessory(form, "Anti-vibration table", "");

        QTest::mouseClick(screen->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_dq.program().childRouteName(), dqAcceptanceStep6().routeName);
        const Json sent = _dq.received("api/v1/DQ/Step5");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(QualificationProgram::keys(sent[0]),
                 (QStringList{"manufacturer", "model", "step5WeighingPlatform", "accessories", "step5SystemRemarks",
                              "logBookID", "designQualificationID", "language", "isSavedForLater"}));
        QCOMPARE(sent[0]["manufacturer"], Json("Example Scales"));
        QCOMPARE(sent[0]["model"], Json("XS-4200"));
        QCOMPARE(sent[0]["step5WeighingPlatform"], Json(""));
        // The remarks were not touched. Save and next sends the text of LBLNA for them, while save
        // for later keeps them empty, as the offline test shows.
        QCOMPARE(sent[0]["step5SystemRemarks"], Json(qtTrId("LBLNA").toStdString()));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["designQualificationID"], Json(dq));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        const Json &accessories = sent[0]["accessories"];
        // Rows that are not selected are sent as well: the 4 defaults and the added one make 5.
        QCOMPARE(accessories.size(), 5u);
        QCOMPARE(QualificationProgram::keys(accessories[0]),
                 (QStringList{"dqAccessoryName", "dqAccessoryType", "isDefault", "isSelected"}));
        QCOMPARE(accessories[1], (Json{{"dqAccessoryName", qtTrId("dq.LBLSeconddisplay").toStdString()},
                                      {"dqAccessoryType", "USB"},
                                      {"isDefault", true},
                                      {"isSelected", true}}));
        QCOMPARE(accessories[0]["isSelected"], Json(false));
        // The added accessory comes last, at index 4, and counts as selected without a click on
        // its checkbox.
        QCOMPARE(accessories[4], (Json{{"dqAccessoryName", "Anti-vibration table"},
                                      {"dqAccessoryType", ""},
                                      {"isDefault", false},
                                      {"isSelected", true}}));
        const auto next = _dq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, dq);
        QCOMPARE(next.stepNo, 6);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft);
        QVERIFY(_dq.waitForLoader());
    }

    // Offline, save for later keeps a chosen accessory without its type, and the
    // stored record carries the step and the user's modification.
    void decisionForBalanceSavedOffline()
    {
        const qint64 logBook = _dq.newLogbook(true);
        CreateDQScreen *page = openStartPage();
        choose(page, true);
        QTRY_COMPARE(_dq.program().childRouteName(), dqDescriptionStep1().routeName);
        auto *screen = _dq.openStep<DQDecisionForBalanceStep5Screen>(
            dqDecisionForBalanceStep5().route({.qualificationID = 1, .stepNo = 5}));
        QVERIFY(screen && screen->view());
        auto *form = formOf<DQDecisionForBalanceStep5Widget>(screen);
        QVERIFY(form);
        QCOMPARE(form->modelField()->text(), QStringLiteral("XS-4200"));
        // Selected by a call on the form and left without a type, the same state that save and
        // next refuses in the online test.
        form->setAccessorySelected(0, true);
        // Selecting first makes the typed text replace whatever the field holds.
        form->platformField()->lineEdit()->selectAll();
        QTest::keyClicks(form->platformField()->lineEdit(), "Platform 40 x 30");
        awaitTask(screen->view()->saveForLater());

        const Json record = QualificationProgram::localDQ(logBook);
        // A reference into record, which therefore has to stay alive as long as step5 is used.
        const Json &step5 = record["designQualificationStep5"];
        QCOMPARE(step5["step5WeighingPlatform"], Json("Platform 40 x 30"));
        QCOMPARE(step5["step5SystemRemarks"], Json(""));
        QCOMPARE(step5["isSavedForLater"], Json(true));
        QCOMPARE(step5["accessories"][0]["isSelected"], Json(true));
        QCOMPARE(step5["accessories"][0]["dqAccessoryType"], Json(""));
        QCOMPARE(record["modifiedBy"], Json(QualificationProgram::demoUserId));
        const Json status = QualificationProgram::localStatus(logBook)["designQualificationStatus"];
        // The status names step 5 although this test saved no earlier step.
        QCOMPARE(status["stepNo"], Json(5));
        QVERIFY(_dq.received("api/v1/DQ/Step5").empty());

        // The draft reopens editable with what was kept.
        screen = _dq.openStep<DQDecisionForBalanceStep5Screen>(
            dqDecisionForBalanceStep5().route({.qualificationID = 1, .isSavedDraft = true, .stepNo = 5}));
        form = formOf<DQDecisionForBalanceStep5Widget>(screen);
        QVERIFY(form && !screen->view()->isReadOnly());
        QCOMPARE(form->platformField()->text(), QStringLiteral("Platform 40 x 30"));
        // The tick must come back with the draft even though the accessory still has no type.
        QVERIFY(form->accessories()[0].isSelected.value_or(false));
    }
};

// The slots become runnable through the class's meta-object, so the moc output for this source is
// included after the class.
TULVO_TEST_MAIN(tst_DQSteps)
#include "tst_DQSteps.moc"

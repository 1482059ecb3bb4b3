/*
 * Exercises two form screens in two ways: inside a whole running program, where saves are checked
 * against the requests the server received or the rows of the local database, and in a bare
 * StepView built from a hand-made record, where no navigation or storage is needed. One program is
 * started before the first test and shared, so tests that use it create their own logbook and a
 * cleanup closes what they left open. Slow operations are coroutines: awaitTask runs one to its
 * end, while the QTRY macros poll for effects that arrive later through the event loop. Functions
 * ending in _data feed the test of the same name, which runs once per row.
 */
#include "presentation/screens/common/IQAndOQSteps.h"
#include "../dq/DQScreenTestSupport.h"

#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/dialogs/TulvoPDFViewer.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/iq/IQGenericRiskAnalysisStep7Widget.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/iq/IQWorkInstructionStep6Widget.h"
#include "presentation/screens/iq/WorkInstructionRowEditor.h"
#include "repository/IQRepo.h"
#include "servicelayer/data/IQData.h"

#include "support/DialogShot.h"
#include "support/MetaTypes.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using Mode = StepRowEditor::Mode;
using IQWorkInstructionStep6Screen = StepScreenOf<IQWorkInstructionStep6Widget>;
using IQGenericRiskAnalysisStep7Screen = StepScreenOf<IQGenericRiskAnalysisStep7Widget>;

// IQ steps 6 (work instructions) and 7 (generic risk analysis) against the
// stand-in server (online) and the program's local database (offline).
class tst_IQSteps67 : public QObject {
    Q_OBJECT

    QualificationProgram _iq;
    // Holds the files the uploads read. Qt deletes the folder with this object, so paths given to
    // a picker stay valid for the whole run.
    QTemporaryDir _files;
    // Shared with EditDataManager, and kept here so that a test can read how many histories were
    // shown.
    std::shared_ptr<RecordingPrompts> _prompts;

    // A button drawn white with a blue caption and outline (not filled).
    static bool isOutlined(TulvoButton *button)
    {
        // Qt polishes a widget no later than its first show, and the bare views are never shown,
        // so polishing is forced before the look is read.
        if (button)
            button->ensurePolished();
        // The background must match exactly: 254, 254, 254 counts as outlined and pure white, 255,
        // does not. A null button answers false, the same as a filled one.
        return button && button->textButton()->look().background == QColor(254, 254, 254);
    }
    static bool isSaveOutlined(StepView *view)
    {
        // In step 7 this button and the read button swap looks: save is outlined until the
        // analysis is confirmed and filled afterwards, and the read button does the opposite.
        return isOutlined(view->footer()->button(BottomNavigationBarWidget::Button::SaveAndNext));
    }

    // A local IQ of an offline logbook at the given step.
    static void newOfflineIQ(qint64 logBook, qint64 step)
    {
        // Callers pass the number before the step they are about to open, 5 for step 6 and 6 for
        // step 7, so that a later check can see the stored progress move on.
        IQDetails record = qualtest::newLocalIQ(logBook);
        // A failing QVERIFY leaves only the function it stands in. In this helper, as in fillRow
        // and confirm, the test is marked as failed but the caller still runs on.
        QVERIFY(awaitTask(IQData().updateIQ(record, false, step)));
    }

    // Routes the running program to the step and takes the form out of the screen that opens.
    // Callers check the pointer before they use it.
    IQWorkInstructionStep6Widget *openStep6(const StepRouteValues &values)
    {
        return formOf<IQWorkInstructionStep6Widget>(
            _iq.openStep<IQWorkInstructionStep6Screen>(iqWorkInstructionStep6().route(values)));
    }

    IQGenericRiskAnalysisStep7Widget *openStep7(const StepRouteValues &values)
    {
        return formOf<IQGenericRiskAnalysisStep7Widget>(
            _iq.openStep<IQGenericRiskAnalysisStep7Screen>(iqGenericRiskAnalysisStep7().route(values)));
    }

    // A PDF file to upload.
    QString pdfFile(const QString &name)
    {
        // Asking twice for the same name writes the same path again. The content is just a PDF
        // header and a few words, enough to have bytes to upload.
        const QString file = _files.filePath(name);
        // The local QFile closes when the function returns, which flushes the bytes to disk before
        // an upload reads them.
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write("%PDF-1.4 work instruction");
        return file;
    }

    // The picker answers this file.
    static void pickWith(WorkInstructionRowEditor *editor, const QString &file)
    {
        // Has to be set before the upload starts, because the upload asks this function for the
        // file and a real file dialog would wait for a person. The path is captured by value, so
        // it outlives the caller's string.
        editor->fileManager().setFileDialog([file](QWidget *, const QString &) { return file; });
    }

    // Fills the open dialog of a new row: title, availability, an uploaded document, revision.
    void fillRow(IQWorkInstructionStep6Widget *form, const QString &title, const char *availability,
                 const QString &document, const QString &revision)
    {
        // The row dialog must already be open: callers run openDialog first, and the editor's
        // fields belong to that dialog.
        WorkInstructionRowEditor *editor = form->rowEditor();
        editor->titleField()->setText(title);
        // Takes a translation key and chooses by the translated caption. The record keeps its own
        // word: "LBLYes" ends up as "Yes" in the saved row.
        editor->chooseAvailability(text(availability));
        pickWith(editor, pdfFile(document));
        // Waits for the whole upload, so the error flag and the document name are final when they
        // are checked next.
        awaitTask(editor->_uploadDocument());
        QVERIFY(!editor->hasUploadError());
        QCOMPARE(editor->documentName(), document);
        editor->revisionField()->setText(revision);
    }

    // Confirms the analysis as read in the viewer.
    static void confirm(IQGenericRiskAnalysisStep7Widget *form)
    {
        // Opening the viewer and showing the document are separate: the coroutine may end before
        // the document is drawn, hence the polling on isDocumentShown below.
        awaitTask(form->_openRiskAnalysis());
        QVERIFY(form->viewer());
        QTRY_VERIFY(form->viewer()->isDocumentShown());
        // The tick has to come before Okay. Without it Okay keeps the viewer open with an error
        // and the form stays unread, as step7ViewerConfirmsOnlyWithTheTick shows.
        form->viewer()->toggleTick();
        form->viewer()->okay();
        QVERIFY(form->isRead());
    }

    // The IQ on the server completed (its review recorded).
    void completeIQ(qint64 logBook, qint64 iq)
    {
        // Afterwards a step opened as completed has status 3, which edit mode is tested with. The
        // logbook number goes as a string here, while the step requests carry it as a number. The
        // 1002 is the same value that a recorded change later carries as its qualificationTypeID.
        awaitTask(LogBookRepo().reviewLogBook({{"reviewer", {{"reviewerFirstName", "Rita"}}},
                                              {"logBookID", std::to_string(logBook)},
                                              {"qualificationName", 1002},
                                              {"qualificationID", iq}}, RequestKey::generate()));
    }

    // A row in the form in which a step record stores it. The availability is fixed to "Yes", so a
    // test that chooses "No" can tell a changed row from an untouched one.
    static Json workInstruction(const char *title, const char *name, qint64 number)
    {
        return {{"workInstructionsTitle", title}, {"availabilityManner", "Yes"}, {"documentNumber", number},
                {"revisionNumber", "R1"},         {"documentName", name},        {"isDefault", false}};
    }

    // The window, narrow and wide, or a dialog over it, when
    // TULVO_SHOT_DIR names a folder.
    void screenshot(const QString &name, QWidget *dialog = nullptr)
    {
        // Without the variable the function does nothing, so a normal run neither resizes the
        // window nor writes files.
        const QString folder = qEnvironmentVariable("TULVO_SHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QWidget *window = _iq.root()->window();
        // A plain window shot is saved once per width, for example iq-step6-1000.png and
        // iq-step6-1600.png. The size is not put back, so clicks after a shot happen in a window
        // 1600 wide.
        for (int width : {1000, 1600}) {
            window->resize(width, 800);
            // Gives the event loop time to lay out and repaint at the new width before the picture
            // is taken.
            QTest::qWait(100);
            if (dialog) {
                qputenv("TULVO_SHOT_DIR", folder.toLocal8Bit());
                saveDialogShot(dialog, window->size(), name);
            }
            else
                window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, name).arg(width));
        }
    }

private slots:
    // Qt Test runs this once before the first test, and a failure here skips all the tests, which
    // could do nothing without a started program or a folder for their files.
    void initTestCase()
    {
        QVERIFY(_iq.start());
        QVERIFY(_files.isValid());
        _prompts = std::make_shared<RecordingPrompts>();
        // With the recorder installed, a changed value can be saved in edit mode without the test
        // opening or answering a prompt itself.
        EditDataManager::setPrompts(_prompts);
    }

    // Runs after every test function and after every data row, so a dialog left open by one row is
    // not found by the next one's findChildren or SnackBar checks.
    void cleanup() { closeLeftovers(_iq); }

    void cleanupTestCase()
    {
        // The prompts were set through a static call and not on this object, so they are taken
        // back before the program stops.
        EditDataManager::setPrompts({});
        _iq.stop();
    }

    // ---- step 6 ----

    // Online: a row with its uploaded document, the keys in order, empty
    // remarks as the translated "LBLNA"; step 7 opens editable.
    void step6SavedOnline()
    {
        // The argument chooses an offline logbook: false here gives one on the server, true one in
        // the local database.
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        IQWorkInstructionStep6Widget *form = openStep6({.qualificationID = iq, .stepNo = 6});
        QVERIFY(form);
        StepView *view = form->view();
        // An editable step offers all four buttons. The read-only tests below expect only Back and
        // Next.
        QCOMPARE(view->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        StepEntryList *list = form->instructionList();
        QCOMPARE(list->addButton()->toolTip(), text("iq.LBLAddNewWorkInstructions"));
        list->openDialog(Mode::Add);
        QVERIFY(list->dialog());
        fillRow(form, "Cleaning", "LBLYes", "cleaning.pdf", "R2");
        QCOMPARE(form->rowEditor()->documentField()->text(), QStringLiteral("cleaning.pdf"));
        // The upload happens when the file is picked, not when the row or the step is saved: the
        // server already has the attachment although Done has not been pressed.
        QCOMPARE(_iq.received("api/v1/Attachment")[0]["fields"]["title"], Json("cleaning.pdf"));
        // TulvoButton wraps the widget that takes the mouse, so the click goes to its inner text
        // button.
        QTest::mouseClick(list->dialog()->box()->doneButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!list->dialog());
        QCOMPARE(form->instructions().size(), 1u);
        // A missing number becomes 0 and fails the next check instead of being read from an empty
        // optional. The server chooses the number, so the test only needs it to be positive and
        // reuses it in the expected request.
        const qint64 document = form->instructions()[0].documentNumber.value_or(0);
        QVERIFY(document > 0);

        QTest::mouseClick(view->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        // The route changes only after the server has answered the save, so the name is polled and
        // the request is read afterwards.
        QTRY_COMPARE(_iq.program().childRouteName(), iqGenericRiskAnalysisStep7().routeName);
        const Json sent = _iq.received("api/v1/IQ/Step6");
        QCOMPARE(sent.size(), 1u);
        // Json::array keeps the outer braces a list. Its one element consists of key and value
        // pairs and so becomes an object, which gives a list with a single row.
        const Json expected{{"logBookID", logBook},
                            {"installationQualificationID", iq},
                            {"instructions", Json::array({{{"workInstructionsTitle", "Cleaning"},
                                                           {"availabilityManner", "Yes"},
                                                           {"documentNumber", document},
                                                           {"revisionNumber", "R2"},
                                                           {"documentName", "cleaning.pdf"},
                                                           {"isDefault", false}}})},
                            {"workInstructionRemarks", text("LBLNA").toStdString()},
                            {"language", "en"},
                            {"isSavedForLater", false}};
        // Comparing the dumped text makes the order of the keys count, which comparing the parsed
        // values might not.
        QCOMPARE(QString::fromStdString(sent[0].dump()), QString::fromStdString(expected.dump()));
        // The arguments of the route now on top show what step 6 handed on: the same IQ, the next
        // step number and none of the read-only, draft or completed flags.
        const auto next = _iq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, iq);
        QCOMPARE(next.stepNo, 7);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft && !next.isCompleted);
    }

    void step6SavedOffline_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addColumn<QString>("remarks");
        // With the middle row this separates two cases of empty remarks: save and next replaces
        // them with the "LBLNA" text, save for later stores them empty.
        QTest::addRow("save and next, no rows, no remarks") << false << QString();
        QTest::addRow("save for later keeps empty remarks") << true << QString();
        // Remarks also switch on the work instruction in the test body, so this is the row that
        // covers a stored instruction and its local attachment.
        QTest::addRow("save and next with remarks") << false << "Kept in the lab";
    }

    // Offline: the stored step with its rows (a local attachment) and the progress.
    void step6SavedOffline()
    {
        QFETCH(bool, isSavedForLater);
        QFETCH(QString, remarks);
        const qint64 logBook = _iq.newLogbook(true);
        // Progress is stored as 5 first, so the 6 read back at the end can only come from this
        // save.
        newOfflineIQ(logBook, 5);
        // The offline step is opened with qualificationID 0. The test finds the stored record
        // through the logbook alone.
        IQWorkInstructionStep6Widget *form = openStep6({.qualificationID = 0, .stepNo = 6});
        QVERIFY(form);
        if (!remarks.isEmpty()) {
            form->instructionList()->openDialog(Mode::Add);
            fillRow(form, "Weighing", "LBLNo", "weighing.pdf", "3");
            QVERIFY(form->instructionList()->dialog());
            // pressDone is called directly and no upload is pending, so the new row can be counted
            // at once without polling.
            form->instructionList()->dialog()->pressDone();
            QCOMPARE(form->instructions().size(), 1u);
            form->remarksField()->setText(remarks);
        }
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        // Nothing may reach the server from an offline logbook, neither the step nor the document
        // picked for the row.
        QVERIFY(_iq.received("api/v1/IQ/Step6").empty());
        QVERIFY(_iq.received("api/v1/Attachment").empty());
        const Json step = localIQ(logBook)["installationQualificationStep6"];
        QCOMPARE(step["isSavedForLater"], Json(isSavedForLater));
        // Empty remarks with isSavedForLater false expect the text of "LBLNA"; empty with true
        // expects the empty string; "Kept in the lab" is expected unchanged.
        QCOMPARE(step["workInstructionRemarks"],
                 Json((remarks.isEmpty() && !isSavedForLater ? text("LBLNA") : remarks).toStdString()));
        if (remarks.isEmpty()) {
            // A step saved without rows stores an empty array. A missing key or a null would fail
            // this comparison.
            QCOMPARE(step["instructions"], Json::array());
        } else {
            QCOMPARE(step["instructions"].size(), 1u);
            QCOMPARE(step["instructions"][0]["documentName"], Json("weighing.pdf"));
            // The local attachment row's identifier.
            const SqlRows rows = awaitTask(DBHelper::getRawQueryResult(
                QStringLiteral("SELECT COUNT(*) AS n FROM TulvoLogBookAttachment WHERE id = ?"),
                QVariantList{step["instructions"][0]["documentNumber"].get<qint64>()}));
            // Exactly one match shows that documentNumber, which online is a number given by the
            // server, is offline the id of a row in the local attachment table.
            QCOMPARE(rows.first().value("n").toInt(), 1);
        }
        const Json status = QualificationProgram::localStatus(logBook)["installationQualificationStatus"];
        // The step number becomes 6 for a draft as well. Only isSavedDraft tells a draft from a
        // finished step.
        QCOMPARE(status["stepNo"], Json(6));
        QCOMPARE(status["isSavedDraft"], Json(isSavedForLater));
        if (!isSavedForLater)
            QTRY_COMPARE(_iq.program().childRouteName(), iqGenericRiskAnalysisStep7().routeName);
    }

    // The mode travels as an int, a type Qt Test can store in a column without registering the
    // enum, and is cast back in the test.
    void step6DialogModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("stepReadOnly");
        QTest::addColumn<bool>("fieldsEditable");
        QTest::addColumn<bool>("hasDoneAndClear");
        QTest::addColumn<bool>("hasLink");
        QTest::addRow("add") << int(Mode::Add) << false << true << true << false;
        QTest::addRow("edit") << int(Mode::Edit) << false << true << true << false;
        // Expects a link in place of the document box, and no Done button, because nothing can be
        // changed here.
        QTest::addRow("view, read-only step") << int(Mode::View) << true << false << false << true;
    }

    // The dialog's fields and buttons in each mode.
    void step6DialogModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, stepReadOnly);
        QFETCH(bool, fieldsEditable);
        QFETCH(bool, hasDoneAndClear);
        QFETCH(bool, hasLink);
        // Starting from the default record keeps every other key present, so only the rows differ
        // from an empty step.
        Json record = InstallationQualificationStep6().toJson();
        record["instructions"] = Json::array({workInstruction("Setup", "setup.pdf", 7)});
        // The read-only case passes stepNo 9 although step 6 is shown, so the number does not pick
        // the form. The definition and the function that creates the widget do.
        StepView view(iqWorkInstructionStep6(),
                      {.logBookID = "3",
                       .route = {.qualificationID = 5, .isReadOnly = stepReadOnly, .stepNo = stepReadOnly ? 9 : 6},
                       .load = {.stepRecord = record, .isReadOnly = stepReadOnly, .status = 1}},
                      [](StepView *v) -> StepForm * { return new IQWorkInstructionStep6Widget(v); });
        auto *form = qobject_cast<IQWorkInstructionStep6Widget *>(view.form());
        QVERIFY(form);
        StepEntryList *list = form->instructionList();
        // An add button that cannot be used has no tooltip, so an empty one stands for the
        // disabled state here and in the edit mode test.
        QCOMPARE(list->addButton()->toolTip().isEmpty(), stepReadOnly);
        // Row 0 is passed in Add mode too. The checks below expect empty fields then, although row
        // 0 holds "Setup", so a new row must not take over the row at that index.
        list->openDialog(Mode(mode), 0);
        StepEntryDialog *dialog = list->dialog();
        QVERIFY(dialog);
        WorkInstructionRowEditor *editor = form->rowEditor();
        QCOMPARE(editor->titleField()->isFieldReadOnly(), !fieldsEditable);
        QCOMPARE(editor->revisionField()->isFieldReadOnly(), !fieldsEditable);
        // A missing Done button and a hidden one both count as absent. isVisibleTo asks whether it
        // would show if the dialog did, which also works when no parent window is on screen.
        QCOMPARE(dialog->box()->doneButton() && dialog->box()->doneButton()->isVisibleTo(dialog), hasDoneAndClear);
        // Exactly one of the two exists at a time: the link in the read-only dialog, the text box
        // in the others. The absent one is null, which is why the pointers themselves are
        // compared.
        QCOMPARE(bool(editor->documentLink()), hasLink);
        QCOMPARE(bool(editor->documentField()), !hasLink);
        if (mode == int(Mode::Add)) {
            QVERIFY(editor->titleField()->text().isEmpty());
            QVERIFY(editor->availability().isEmpty());
        } else {
            QCOMPARE(editor->titleField()->text(), QStringLiteral("Setup"));
            QCOMPARE(editor->availability(), QStringLiteral("Yes"));
        }
        // The link's caption is the stored "setup.pdf" without its ending.
        if (hasLink)
            QCOMPARE(editor->documentLink()->textLabel()->text(), QStringLiteral("setup"));
        else if (mode == int(Mode::Edit))
            // The document is uploaded, never typed.
            QVERIFY(editor->documentField()->isFieldReadOnly());
        dialog->reject();
        // A rejected dialog is given up at once, so no polling is needed here, unlike after a
        // mouse click on its buttons.
        QVERIFY(!list->dialog());
    }

    // Done without an availability answer keeps the dialog open with the
    // message; choosing an answer removes it.
    void step6DoneWithoutAvailability()
    {
        StepView view(iqWorkInstructionStep6(),
                      {.logBookID = "3",
                       .route = {.qualificationID = 5, .stepNo = 6},
                       .load = {.stepRecord = InstallationQualificationStep6().toJson()}},
                      [](StepView *v) -> StepForm * { return new IQWorkInstructionStep6Widget(v); });
        auto *form = qobject_cast<IQWorkInstructionStep6Widget *>(view.form());
        StepEntryList *list = form->instructionList();
        list->openDialog(Mode::Add);
        WorkInstructionRowEditor *editor = form->rowEditor();
        // Title and revision are filled so that only the availability and the document are left to
        // fail.
        editor->titleField()->setText("Title");
        editor->revisionField()->setText("1");
        list->dialog()->pressDone();
        QVERIFY(list->dialog());
        QVERIFY(editor->availabilityField()->errorLabel()->isVisibleTo(list->dialog()));
        QCOMPARE(editor->availabilityField()->errorLabel()->text(),
                 text("iq.LBLPleaseprovideAvailableInTheApprovedManner"));
        // The document is required too.
        QVERIFY(!editor->documentField()->errorText().isEmpty());
        // A refused Done must not leave a half-filled row in the record.
        QVERIFY(form->instructions().empty());
        // "LBLNA" counts as a full answer, just like yes or no, and clears the message as soon as
        // it is chosen, without another Done.
        editor->chooseAvailability(text("LBLNA"));
        QVERIFY(!editor->availabilityField()->errorLabel()->isVisibleTo(list->dialog()));
        list->dialog()->reject();
    }

    // Cancel after a new answer, a new document and Clear leaves the row as it was.
    void step6CancelLeavesTheRow()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        // Writes the step straight through the repository as a draft, which matches the
        // isSavedDraft flag of the route opened next.
        awaitTask(IQRepo().updateIQStep6({{"logBookID", logBook}, {"installationQualificationID", iq},
                                          {"instructions", Json::array({workInstruction("Setup", "setup.pdf", 7)})},
                                          {"workInstructionRemarks", ""}, {"language", "en"},
                                          {"isSavedForLater", true}}, RequestKey::generate()));
        IQWorkInstructionStep6Widget *form = openStep6({.qualificationID = iq, .isSavedDraft = true, .stepNo = 6});
        QVERIFY(form);
        QCOMPARE(form->instructions().size(), 1u);
        // Taking the whole row as JSON lets one comparison after Cancel cover every stored field.
        const Json before = form->instructions()[0].toJson();
        StepEntryList *list = form->instructionList();
        list->openDialog(Mode::Edit, 0);
        WorkInstructionRowEditor *editor = form->rowEditor();
        editor->chooseAvailability(text("LBLNo"));
        // The old document is removed before the new one is picked, so the editor passes through
        // having none, and Cancel must undo that as well.
        editor->removeDocument();
        pickWith(editor, pdfFile("other.pdf"));
        awaitTask(editor->_uploadDocument());
        QCOMPARE(editor->documentName(), QStringLiteral("other.pdf"));
        // Only the editor's upload counts: the row written above names document 7 without
        // uploading anything.
        QCOMPARE(_iq.received("api/v1/Attachment").size(), 1u);
        // Clear empties the dialog's fields and Cancel follows at once. If either worked on the
        // record itself, the comparison with the copy taken before would fail.
        QTest::mouseClick(list->dialog()->box()->clearButton()->textButton(), Qt::LeftButton);
        QTest::mouseClick(list->dialog()->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!list->dialog());
        QCOMPARE(form->instructions()[0].toJson(), before);

        // Done takes the changes over.
        list->openDialog(Mode::Edit, 0);
        // Changes just the availability. The document number must still be 7, which also shows
        // that nothing of the cancelled upload was kept.
        editor->chooseAvailability(text("LBLNo"));
        list->dialog()->pressDone();
        QVERIFY(!list->dialog());
        QCOMPARE(form->instructions()[0].availabilityManner, std::optional<QString>("No"));
        QCOMPARE(form->instructions()[0].documentNumber, std::optional<qint64>(7));
        // Delete: at once, without a question.
        form->instructionList()->deleteRow(0);
        QVERIFY(form->instructions().empty());
    }

    void step6UploadFailure_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addRow("server error") << 500 << QString();
        // The HTTP status reports success but data is null, so there is no identifier to store.
        // The editor must treat this like the 500 in the row above.
        QTest::addRow("no identifier")
            << 200 << QStringLiteral(R"({"version":"1","responseCode":10000,"error":null,"data":null})");
    }

    // A failed upload shows the communication error in the dialog and unlocks it.
    void step6UploadFailure()
    {
        QFETCH(int, status);
        QFETCH(QString, body);
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        IQWorkInstructionStep6Widget *form = openStep6({.qualificationID = iq, .stepNo = 6});
        QVERIFY(form);
        StepEntryList *list = form->instructionList();
        list->openDialog(Mode::Add);
        WorkInstructionRowEditor *editor = form->rowEditor();
        // Tells the server how to answer the attachment request. It must be in place before the
        // upload starts, and a body is added only when the row gives one.
        Json fault{{"path", "api/v1/Attachment"}, {"status", status}};
        if (!body.isEmpty())
            fault["body"] = body.toStdString();
        QVERIFY(_iq.server().control({{"fault", fault}}));
        pickWith(editor, pdfFile("broken.pdf"));
        // The task is kept instead of awaited. A QCoro task starts running as soon as it is
        // created, so the test can look at the locked dialog while the upload is under way.
        QCoro::Task<> upload = editor->_uploadDocument();
        // Locked while it runs.
        QTRY_VERIFY(editor->isUploading());
        QVERIFY(editor->titleField()->isFieldReadOnly());
        // A task can be moved but not copied. Awaiting it here lets the upload finish before the
        // dialog is checked for being unlocked.
        awaitTask(std::move(upload));
        QVERIFY(!editor->isUploading());
        QVERIFY(editor->hasUploadError());
        QVERIFY(editor->uploadError()->isVisibleTo(list->dialog()));
        QCOMPARE(editor->uploadError()->text(), text("LBLErrorduringcommunication"));
        // The name of the picked file must not stay behind, or the row would look as if it had a
        // document.
        QVERIFY(editor->documentName().isEmpty());
        QVERIFY(!editor->titleField()->isFieldReadOnly());
        // The error belongs in the dialog alone, so no snack bar may appear in the window behind
        // it.
        QVERIFY(!SnackBar::current(_iq.root()));
        // Unlocked: Cancel closes.
        QTest::mouseClick(list->dialog()->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!list->dialog());
    }

    void step6ReadOnlyNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addRow("pdf cut") << "manual.pdf" << "manual";
        // The first ".pdf" decides, not the last: "manual.pdf.old.pdf" becomes "manual" and not
        // "manual.pdf.old".
        QTest::addRow("cut at the first .pdf") << "manual.pdf.old.pdf" << "manual";
        QTest::addRow("no pdf") << "manual.txt" << "manual.txt";
        QTest::addRow("empty") << "" << "LBLNA";
    }

    // Read-only: names shown without ".pdf", an empty one as "LBLNA"; the record keeps them.
    void step6ReadOnlyNames()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // The data row carries the translation key, and the text is looked up here, when the test
        // runs.
        if (shown == QLatin1String("LBLNA"))
            shown = text("LBLNA");
        Json record = InstallationQualificationStep6().toJson();
        // qPrintable points into a temporary that lives to the end of this statement. That is long
        // enough, because the name is copied into the JSON within it.
        record["instructions"] = Json::array({workInstruction("Setup", qPrintable(stored), 7)});
        StepView view(iqWorkInstructionStep6(),
                      {.logBookID = "3",
                       .route = {.qualificationID = 5, .isReadOnly = true, .stepNo = 9},
                       .load = {.stepRecord = record, .isReadOnly = true, .status = 1}},
                      [](StepView *v) -> StepForm * { return new IQWorkInstructionStep6Widget(v); });
        auto *form = qobject_cast<IQWorkInstructionStep6Widget *>(view.form());
        QVERIFY(form);
        // The editor's rows hold the names for display and instructions() the stored ones. Keeping
        // them apart lets the shown name be cut without changing the record.
        QCOMPARE(form->rowEditor()->rows()[0].documentName, std::optional<QString>(shown));
        QCOMPARE(form->instructions()[0].documentName, std::optional<QString>(stored));
        QCOMPARE(view.footer()->buttonKinds(), (QList<Button>{Button::Back, Button::Next}));
    }

    // ---- step 7 ----

    // Save and next: refused until the analysis is confirmed; then the keys in
    // order and step 8 opens.
    void step7SaveAndNextNeedsTheConfirmation()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        // Reads the logbook's own values first, because the form is expected to fill in its
        // manufacturer from them and its model from equipmentType.
        const CommonValues values =
            CommonValues::fromJson(awaitTask(LogBookRepo().getCommonValues(QString::number(logBook)))->data);
        IQGenericRiskAnalysisStep7Widget *form = openStep7({.qualificationID = iq, .stepNo = 7});
        QVERIFY(form);
        StepView *view = form->view();
        // A new step 7 opens its help by itself a little later. Waiting for it and then closing it
        // keeps it from appearing over the checks that follow.
        QTRY_VERIFY(_iq.root()->window()->findChild<QLabel *>(QStringLiteral("helpInfoRichText")));
        for (QDialog *d : _iq.root()->window()->findChildren<QDialog *>())
            d->close();
        QCOMPARE(form->manufacturerField()->text(), values.manufacturer.value_or(QString()));
        QCOMPARE(form->modelField()->text(), values.equipmentType.value_or(QString()));
        // The test does not fix the author's name, so it is only checked for not being blank and
        // is read again below to compare with the request.
        QVERIFY(!form->authorField()->text().trimmed().isEmpty());
        QVERIFY(form->createdDateField()->text().isEmpty());
        // The fields' checks come first.
        awaitTask(view->saveAndNext());
        QVERIFY(SnackBar::current(view));
        QCOMPARE(SnackBar::current(view)->text(), text("LBLPleaseprovideinputfortherequiredfields"));
        QCOMPARE(form->createdDateField()->errorText(), text("iq.LBLPleaseProvideInputForCreatedDate"));
        // The old message is removed so that the next check cannot pass or fail on it.
        delete SnackBar::current(_iq.root());
        // With a valid date the fields' check passes, and the second save gets as far as the
        // missing confirmation.
        form->createdDateField()->setText("29-02-2024");
        const QString author = form->authorField()->text();

        awaitTask(view->saveAndNext());
        QVERIFY(SnackBar::current(view));
        QCOMPARE(SnackBar::current(view)->text(), text("iq.ERRReadGenericRiskAnalysis"));
        // Both refused saves must have stopped before sending anything.
        QVERIFY(_iq.received("api/v1/IQ/Step7").empty());

        confirm(form);
        awaitTask(view->saveAndNext());
        QTRY_COMPARE(_iq.program().childRouteName(), iqDeviationsStep8().routeName);
        const Json sent = _iq.received("api/v1/IQ/Step7");
        QCOMPARE(sent.size(), 1u);
        // The list is compared in order, so a key that is moved, added or left out fails the test.
        QCOMPARE(QualificationProgram::keys(sent[0]),
                 (QStringList{"logBookID", "installationQualificationID", "userID", "manufacturer", "model",
                              "analysisCreatedDate", "language", "isSavedForLater", "analysisByAuthor"}));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["installationQualificationID"], Json(iq));
        QCOMPARE(sent[0]["userID"], Json(QualificationProgram::demoUserId));
        QCOMPARE(sent[0]["manufacturer"], Json(values.manufacturer.value_or(QString()).toStdString()));
        QCOMPARE(sent[0]["model"], Json(values.equipmentType.value_or(QString()).toStdString()));
        // The box holds day, month, year, and the request an ISO date with a fixed time:
        // "29-02-2024" becomes 2024-02-29T11:59:00.
        QCOMPARE(sent[0]["analysisCreatedDate"], Json("2024-02-29T11:59:00"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        QCOMPARE(sent[0]["analysisByAuthor"], Json(author.toStdString()));
        const auto next = _iq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, iq);
        QCOMPARE(next.stepNo, 8);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft);
    }

    void step7ViewerConfirmsOnlyWithTheTick_data()
    {
        QTest::addColumn<bool>("pressOkay");
        QTest::addRow("closed outside") << false;
        QTest::addRow("okay without the tick") << true;
    }

    void step7ViewerConfirmsOnlyWithTheTick()
    {
        QFETCH(bool, pressOkay);
        // The default record and an empty prefill are enough, because this test never saves and
        // looks only at the viewer and the two buttons.
        StepView view(iqGenericRiskAnalysisStep7(),
                      {.logBookID = "3",
                       .route = {.qualificationID = 5, .stepNo = 7},
                       .load = {.stepRecord = InstallationQualificationStep7().toJson(), .isFromBackup = true}},
                      [](StepView *v) -> StepForm * {
                          return new IQGenericRiskAnalysisStep7Widget(v, IQRiskAnalysisPrefill());
                      });
        auto *form = qobject_cast<IQGenericRiskAnalysisStep7Widget *>(view.form());
        QVERIFY(form);
        QVERIFY(isSaveOutlined(&view));
        QVERIFY(!isOutlined(form->readButton()));
        awaitTask(form->_openRiskAnalysis());
        // A QPointer turns null when the viewer is deleted, which makes the wait below possible. A
        // plain pointer would be left dangling.
        QPointer<TulvoPDFViewer> viewer = form->viewer();
        QVERIFY(viewer);
        QTRY_VERIFY(viewer->isDocumentShown());
        QVERIFY(!viewer->isTicked());
        if (pressOkay) {
            // Okay without the tick must do nothing but show the error. The viewer stays open and
            // still has to be rejected afterwards.
            viewer->okay();
            QVERIFY(viewer->isVisible());
            QVERIFY(viewer->hasError());
        }
        viewer->reject();
        QTRY_VERIFY(!viewer);
        // In both rows closing the viewer leaves the analysis unconfirmed, and the two buttons
        // keep their first looks.
        QVERIFY(!form->isRead());
        QVERIFY(isSaveOutlined(&view));
        QVERIFY(!isOutlined(form->readButton()));
    }

    // A draft saved without a date sends the empty date, reopens with the box
    // empty and needs the confirmation again.
    void step7DraftNeedsTheConfirmationAgain()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        IQGenericRiskAnalysisStep7Widget *form = openStep7({.qualificationID = iq, .stepNo = 7});
        QVERIFY(form);
        for (QDialog *d : _iq.root()->window()->findChildren<QDialog *>())
            d->close();
        confirm(form);
        // After the confirmation the buttons have changed roles: save is filled as the next
        // action, and reading is outlined as already done.
        QVERIFY(!isSaveOutlined(form->view()));
        QVERIFY(isOutlined(form->readButton()));
        awaitTask(form->view()->saveForLater());
        const Json sent = _iq.received("api/v1/IQ/Step7");
        QCOMPARE(sent.size(), 1u);
        // This is the value that stands for an empty date. An empty box is sent as it, and
        // shownDate turns it back into an empty text.
        QCOMPARE(sent[0]["analysisCreatedDate"], Json("1753-01-01T00:00:00"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(true));

        form = openStep7({.qualificationID = iq, .isSavedDraft = true, .stepNo = 7});
        QVERIFY(form);
        QVERIFY(!form->view()->isReadOnly());
        QVERIFY(form->createdDateField()->text().isEmpty());
        // The step request has no key for the confirmation, so a draft cannot bring it back and
        // the reopened form starts unread.
        QVERIFY(!form->isRead());
        // No help over a draft: the help a form schedules while it is built
        // runs before an event posted after it.
        bool settled = false;
        QTimer::singleShot(0, form, [&settled] { settled = true; });
        QTRY_VERIFY(settled);
        QVERIFY(!form->findChild<QLabel *>(QStringLiteral("helpInfoRichText")));
        form->createdDateField()->setText("01-03-2024");
        awaitTask(form->view()->saveAndNext());
        QVERIFY(SnackBar::current(form->view()));
        QCOMPARE(SnackBar::current(form->view())->text(), text("iq.ERRReadGenericRiskAnalysis"));
        // Still the one request of the draft: the refused save and next has sent nothing more.
        QCOMPARE(_iq.received("api/v1/IQ/Step7").size(), 1u);
    }

    void step7DraftDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addRow("no day") << "" << "1753-01-01T00:00:00";
        // Days and months need two digits. "1-3-2024" is not taken as 1 March but stored as the
        // empty date, like the impossible day below.
        QTest::addRow("a day typed in part") << "1-3-2024" << "1753-01-01T00:00:00";
        QTest::addRow("a day that does not exist") << "31-02-2024" << "1753-01-01T00:00:00";
        QTest::addRow("a whole day") << "01-03-2024" << "2024-03-01T11:59:00";
    }

    // A draft stores the day typed, or the empty date: never the moment of
    // saving for a day nobody entered.
    void step7DraftDate()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        const qint64 logBook = _iq.newLogbook(false);
        IQGenericRiskAnalysisStep7Widget *form =
            openStep7({.qualificationID = qualtest::createIQ(logBook), .stepNo = 7});
        QVERIFY(form);
        for (QDialog *d : _iq.root()->window()->findChildren<QDialog *>())
            d->close();
        form->createdDateField()->setText(typed);
        // Save for later accepts text that save and next would refuse, so an unfinished date
        // cannot keep a user from storing a draft.
        awaitTask(form->view()->saveForLater());
        const Json sent = _iq.received("api/v1/IQ/Step7");
        // This holds for every data row, so each one has to start with an empty list of received
        // requests.
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["analysisCreatedDate"], Json(stored.toStdString()));
    }

    void step7Dates_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("error");
        // Worked out when the test runs, so the rows around the limit do not go out of date: today
        // is the last day accepted and tomorrow the first one refused.
        const QString tomorrow = DateTimeHelper::now().date().addDays(1).toString("dd-MM-yyyy");
        const QString today = DateTimeHelper::now().date().toString("dd-MM-yyyy");
        QTest::addRow("leap day") << "29-02-2024" << QString();
        QTest::addRow("today") << today << QString();
        // A day missing from the calendar gets the same message as text in the wrong form. Only a
        // real day that lies ahead gets the message about the current date.
        QTest::addRow("31 February") << "31-02-2024" << "LBLInvalidDateFormat";
        QTest::addRow("tomorrow") << tomorrow << "LBLPleaseEnterTheCurrentDateOrPreviousDate";
        QTest::addRow("empty") << "" << "iq.LBLPleaseProvideInputForCreatedDate";
        QTest::addRow("not a date") << "2024-02-01" << "LBLInvalidDateFormat";
    }

    void step7Dates()
    {
        QFETCH(QString, date);
        QFETCH(QString, error);
        StepView view(iqGenericRiskAnalysisStep7(),
                      {.logBookID = "3",
                       .route = {.qualificationID = 5, .stepNo = 7},
                       .load = {.stepRecord = InstallationQualificationStep7().toJson(), .isFromBackup = true}},
                      [](StepView *v) -> StepForm * {
                          return new IQGenericRiskAnalysisStep7Widget(v, IQRiskAnalysisPrefill());
                      });
        auto *form = qobject_cast<IQGenericRiskAnalysisStep7Widget *>(view.form());
        form->createdDateField()->setText(date);
        // validate() must run first, because it sets the error text compared below. An empty key
        // in the data row means the date is valid and no text is expected.
        QCOMPARE(form->createdDateField()->validate(), error.isEmpty());
        QCOMPARE(form->createdDateField()->errorText(), error.isEmpty() ? QString() : text(qPrintable(error)));
    }

    void step7ShownDates_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addRow("a day") << "2024-02-29T11:59:00" << "29-02-2024";
        QTest::addRow("the empty date") << "1753-01-01T00:00:00" << "";
        QTest::addRow("empty") << "" << "";
    }

    void step7ShownDates()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // Called without a form, since the conversion depends on nothing but the stored text.
        QCOMPARE(IQGenericRiskAnalysisStep7Widget::shownDate(stored), shown);
    }

    // Read-only: the stored manufacturer, model and author, not the logbook's
    // current ones; the analysis opens ticked and Okay only closes.
    void step7ReadOnlyShowsTheStoredValues()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        // The values are chosen to differ from the logbook's own, so a form that filled in the
        // current ones would fail below.
        awaitTask(IQRepo().updateIQStep7({{"logBookID", logBook}, {"installationQualificationID", iq},
                                          {"userID", "1"}, {"manufacturer", "Old maker"}, {"model", "Old model"},
                                          {"analysisCreatedDate", "2024-03-01T11:59:00"}, {"language", "en"},
                                          {"isSavedForLater", false}, {"analysisByAuthor", "Ann Author"}}, RequestKey::generate()));
        IQGenericRiskAnalysisStep7Widget *form = openStep7({.qualificationID = iq, .isReadOnly = true, .stepNo = 8});
        QVERIFY(form);
        QVERIFY(form->view()->isReadOnly());
        QCOMPARE(form->manufacturerField()->text(), QStringLiteral("Old maker"));
        QCOMPARE(form->modelField()->text(), QStringLiteral("Old model"));
        QCOMPARE(form->authorField()->text(), QStringLiteral("Ann Author"));
        QCOMPARE(form->createdDateField()->text(), QStringLiteral("01-03-2024"));
        QVERIFY(form->createdDateField()->isFieldReadOnly());
        // Without a calendar action the date cannot be changed by picking either. In edit mode the
        // action comes back.
        QVERIFY(!form->createdDateField()->suffixAction());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Back, Button::Next}));
        awaitTask(form->_openRiskAnalysis());
        QVERIFY(form->viewer());
        QVERIFY(form->viewer()->isTicked());
        form->viewer()->okay();
        QTRY_VERIFY(!form->viewer());
        // The tick was set by the viewer for a finished step and not by the user, so closing with
        // Okay does not count as a new confirmation.
        QVERIFY(!form->isRead());
    }

    // Offline: the step record without the user, and the progress.
    void step7SavedOffline()
    {
        const qint64 logBook = _iq.newLogbook(true);
        newOfflineIQ(logBook, 6);
        IQGenericRiskAnalysisStep7Widget *form = openStep7({.qualificationID = 0, .stepNo = 7});
        QVERIFY(form);
        for (QDialog *d : _iq.root()->window()->findChildren<QDialog *>())
            d->close();
        form->createdDateField()->setText("29-02-2024");
        confirm(form);
        // Read before saving, because the save moves on to step 8 and the form should not be
        // relied on after that.
        const QString manufacturer = form->manufacturerField()->text();
        awaitTask(form->view()->saveAndNext());
        QTRY_COMPARE(_iq.program().childRouteName(), iqDeviationsStep8().routeName);
        const Json step = localIQ(logBook)["installationQualificationStep7"];
        // The online request carries userID, but the local record leaves it out.
        QVERIFY(!step.contains("userID"));
        QCOMPARE(step["analysisCreatedDate"], Json("2024-02-29T11:59:00"));
        QCOMPARE(step["manufacturer"], Json(manufacturer.toStdString()));
        QCOMPARE(step["isSavedForLater"], Json(false));
        const Json status = QualificationProgram::localStatus(logBook)["installationQualificationStatus"];
        QCOMPARE(status["stepNo"], Json(7));
        QVERIFY(_iq.received("api/v1/IQ/Step7").empty());
    }

    // A read-only step 7 whose IQ has no step 7 record shows the error box.
    void step7WithoutARecordShowsTheErrorBox()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        // Takes the screen and not the form, because a load that failed shows an error box in
        // place of the form.
        auto *screen = _iq.openStep<IQGenericRiskAnalysisStep7Screen>(
            iqGenericRiskAnalysisStep7().route({.qualificationID = iq, .isReadOnly = true, .stepNo = 8}));
        QVERIFY(screen);
        QCOMPARE(screen->state(), StepScreen::State::Failed);
        // The cast gives null for any other content, so this also proves that no form is shown.
        QVERIFY(qobject_cast<TulvoErrorContainer *>(screen->content()));
    }

    // ---- end to end ----

    // An IQ at step 6, online: a work instruction with its uploaded PDF, then
    // the risk analysis read and confirmed, on to step 8.
    void aUserRunsSteps6And7Online()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        _iq.root()->window()->show();
        IQWorkInstructionStep6Widget *form = openStep6({.qualificationID = iq, .stepNo = 6});
        QVERIFY(form);
        StepEntryList *list = form->instructionList();
        QTest::mouseClick(list->addButton()->iconButton(), Qt::LeftButton);
        QTRY_VERIFY(list->dialog() && list->dialog()->isVisible());
        WorkInstructionRowEditor *editor = form->rowEditor();
        // Typed as single key events and not set in one go, so whatever the box does on each key
        // is covered too.
        QTest::keyClicks(editor->titleField()->lineEdit(), "Cleaning the pan");
        // The first option is yes, which the next line confirms through the translated caption.
        QTest::mouseClick(editor->availabilityField()->field()->options().at(0), Qt::LeftButton);
        QCOMPARE(editor->availability(), text("LBLYes"));
        pickWith(editor, pdfFile("cleaning instruction.pdf"));
        QVERIFY(editor->documentField()->suffixAction());
        // The action starts the upload without handing back a task, so the document name is polled
        // instead of awaited.
        editor->documentField()->suffixAction()->trigger();
        QTRY_COMPARE(editor->documentName(), QStringLiteral("cleaning instruction.pdf"));
        QVERIFY(!editor->isUploading());
        QTest::keyClicks(editor->revisionField()->lineEdit(), "Rev. 4");
        screenshot("iq-step6-dialog", list->dialog());
        press(list->dialog()->box()->doneButton());
        QTRY_VERIFY(!list->dialog());
        QCOMPARE(form->instructions().size(), 1u);
        QTest::keyClicks(form->remarksField()->textEdit(), "All instructions at the balance");
        screenshot("iq-step6");

        press(form->view()->footer()->button(Button::SaveAndNext));
        QTRY_COMPARE(_iq.program().childRouteName(), iqGenericRiskAnalysisStep7().routeName);
        const Json step6 = _iq.received("api/v1/IQ/Step6");
        QCOMPARE(step6.size(), 1u);
        QCOMPARE(step6[0]["instructions"][0]["documentName"], Json("cleaning instruction.pdf"));
        QCOMPARE(step6[0]["workInstructionRemarks"], Json("All instructions at the balance"));

        IQGenericRiskAnalysisStep7Screen *screen = nullptr;
        // The whole expression is evaluated again on each try. While step 6 is still on top the
        // cast gives null and the && stops there, so state() is read only from a step 7 page.
        QTRY_VERIFY((screen = dynamic_cast<IQGenericRiskAnalysisStep7Screen *>(_iq.router()->topPage()))
                    && screen->state() == StepScreen::State::Shown);
        auto *form7 = formOf<IQGenericRiskAnalysisStep7Widget>(screen);
        QVERIFY(form7);
        QTRY_VERIFY(_iq.root()->window()->findChild<QLabel *>(QStringLiteral("helpInfoRichText")));
        for (QDialog *d : _iq.root()->window()->findChildren<QDialog *>())
            d->close();
        QTest::keyClicks(form7->createdDateField()->lineEdit(), "01-03-2024");
        screenshot("iq-step7");
        press(form7->readButton());
        // The viewer is null until the button's work has created it, so both conditions are polled
        // together.
        QTRY_VERIFY(form7->viewer() && form7->viewer()->isDocumentShown());
        screenshot("iq-step7-viewer", form7->viewer());
        QTest::mouseClick(form7->viewer()->tickIcon(), Qt::LeftButton);
        press(form7->viewer()->okayButton());
        // Here Okay follows the tick, so the viewer closes and the form counts as read.
        QTRY_VERIFY(!form7->viewer());
        QVERIFY(form7->isRead());
        screenshot("iq-step7-confirmed");
        press(form7->view()->footer()->button(Button::SaveAndNext));
        QTRY_COMPARE(_iq.program().childRouteName(), iqDeviationsStep8().routeName);
        const Json step7 = _iq.received("api/v1/IQ/Step7");
        QCOMPARE(step7.size(), 1u);
        QCOMPARE(step7[0]["analysisCreatedDate"], Json("2024-03-01T11:59:00"));
    }

    // ---- edit mode of a completed IQ ----

    // Step 7's date: the form's check first, then the server form recorded,
    // and its history shown as dates. Step 6's add button stays disabled and
    // its remarks are changed without a check.
    void completedIQIsChangedWithComments()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        // Both steps are stored as finished before the review completes the IQ. Their values are
        // the old ones that the recorded changes must name.
        awaitTask(IQRepo().updateIQStep6({{"logBookID", logBook}, {"installationQualificationID", iq},
                                          {"instructions", Json::array({workInstruction("Setup", "setup.pdf", 7)})},
                                          {"workInstructionRemarks", "Old remark"}, {"language", "en"},
                                          {"isSavedForLater", false}}, RequestKey::generate()));
        awaitTask(IQRepo().updateIQStep7({{"logBookID", logBook}, {"installationQualificationID", iq},
                                          {"userID", "1"}, {"manufacturer", "Maker"}, {"model", "Model"},
                                          {"analysisCreatedDate", "2024-03-01T11:59:00"}, {"language", "en"},
                                          {"isSavedForLater", false}, {"analysisByAuthor", "Ann Author"}}, RequestKey::generate()));
        completeIQ(logBook, iq);

        // A completed IQ is opened read-only, and the fields become changeable only through edit
        // mode and the edit icon of each label.
        IQGenericRiskAnalysisStep7Widget *form7 =
            openStep7({.qualificationID = iq, .isReadOnly = true, .isCompleted = true, .stepNo = 12});
        QVERIFY(form7);
        StepView *view = form7->view();
        QCOMPARE(view->status(), 3);
        view->setEditMode(true);
        TulvoLabelText *label = form7->createdDateField()->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form7));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        QVERIFY(!form7->createdDateField()->isFieldReadOnly());
        // The calendar shows while the date is edited.
        QVERIFY(form7->createdDateField()->suffixAction());
        // A date in the future fails the form's check: nothing is recorded.
        form7->createdDateField()->setText(DateTimeHelper::now().date().addDays(2).toString("dd-MM-yyyy"));
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        QTRY_VERIFY(SnackBar::current(view));
        QCOMPARE(SnackBar::current(view)->text(), text("LBLErrorwhileChangingTheData"));
        // The date two days ahead is stopped by the form's own check, so no change may reach the
        // server.
        QVERIFY(_iq.received("api/v1/LogBook/Qualification").empty());
        delete SnackBar::current(_iq.root());

        form7->createdDateField()->setText("15-03-2024");
        // The spy must exist before the click, or a signal sent early would be missed.
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded.wait(10000));
        Json sent = _iq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json("analysisCreatedDate"));
        QCOMPARE(sent[0]["qualificationTypeID"], Json(1002));
        QCOMPARE(sent[0]["stepNo"], Json(7));
        // Both values are in the stored form, not as typed: 01-03-2024 and 15-03-2024 appear as
        // ISO dates with the time 11:59:00.
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("2024-03-01T11:59:00"));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("2024-03-15T11:59:00"));
        form7 = qobject_cast<IQGenericRiskAnalysisStep7Widget *>(view->form());
        // After a recorded change the view may hold a new form, so the pointer is fetched again
        // until there is one and the old pointer is not used any more.
        QTRY_VERIFY(form7 = qobject_cast<IQGenericRiskAnalysisStep7Widget *>(view->form()));
        QCOMPARE(form7->createdDateField()->text(), QStringLiteral("15-03-2024"));
        QVERIFY(view->hasHistory("analysisCreatedDate"));
        // The recorder keeps its list across tests, so the check is for one more history and not
        // for a total.
        const int shownBefore = _prompts->histories.size();
        awaitTask(view->getTransactions("analysisCreatedDate", {.isDatePickerField = true}));
        QTRY_COMPARE(_prompts->histories.size(), shownBefore + 1);

        // Step 6: the add button does nothing, the remarks change without a check.
        IQWorkInstructionStep6Widget *form6 =
            openStep6({.qualificationID = iq, .isReadOnly = true, .isCompleted = true, .stepNo = 12});
        QVERIFY(form6);
        view = form6->view();
        view->setEditMode(true);
        QVERIFY(form6->instructionList()->addButton()->toolTip().isEmpty());
        // The button is clicked all the same, to show that it is really out of action and does not
        // merely lack its tooltip.
        QTest::mouseClick(form6->instructionList()->addButton()->iconButton(), Qt::LeftButton);
        QVERIFY(!form6->instructionList()->dialog());
        TulvoLabelText *remarks = form6->remarksField()->label();
        QTRY_VERIFY(remarks->editIcon()->isVisibleTo(form6));
        QTest::mouseClick(remarks->editIcon(), Qt::LeftButton);
        form6->remarksField()->setText("New remark");
        QSignalSpy recorded6(view, &StepView::editRecorded);
        QTest::mouseClick(remarks->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded6.wait(10000));
        sent = _iq.received("api/v1/LogBook/Qualification");
        // Within one test the requests add up: entry 0 is still the date changed in step 7, and
        // entry 1 is the remark.
        QCOMPARE(sent.size(), 2u);
        QCOMPARE(sent[1]["fieldName"], Json("workInstructionRemarks"));
        QCOMPARE(sent[1]["stepNo"], Json(6));
        QCOMPARE(sent[1]["transactions"][0]["oldValue"], Json("Old remark"));
        QCOMPARE(sent[1]["transactions"][0]["newValue"], Json("New remark"));
    }
};

// Supplies the program's entry point. The class with Q_OBJECT stands in a .cpp file, so the code
// moc generates for it has to be included after it.
TULVO_TEST_MAIN(tst_IQSteps67)
#include "tst_IQSteps67.moc"

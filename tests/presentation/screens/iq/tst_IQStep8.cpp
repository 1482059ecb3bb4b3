/*
 * Drives the IQ deviations step through its real widgets and checks what reaches the server or the
 * local database. Tests typically create a logbook and an IQ, open step 8 by its route, work the
 * deviation list and its dialog, save through the step's view, then read back the requests
 * received or the local record. One program instance, started once, serves all tests, so cleanup()
 * clears dialogs, loader and message between them. The database identifier, the displayed number
 * and the signature of a row are checked separately, because edits, deletes and Clear affect them
 * differently.
 */
#include "../dq/DQScreenTestSupport.h"
#include "presentation/screens/common/QualificationStepper.h"

#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/screens/common/QualificationTestSupport.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/iq/IQDeviationsStep8Widget.h"
#include "presentation/screens/iq/IQSteps.h"
#include "repository/IQRepo.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/IQData.h"
#include "support/DeviationFixtures.h"
#include "support/DialogShot.h"
#include "support/MetaTypes.h"
#include "support/TestMain.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using IQDeviationsStep8Screen = StepScreenOf<IQDeviationsStep8Widget>;

namespace {

} // namespace

// IQ step 8, the deviations, against the stand-in server (online) and the
// program's local database (offline).
class tst_IQStep8 : public QObject {
    Q_OBJECT

    QualificationProgram _iq;
    // Shared with EditDataManager from initTestCase() until cleanupTestCase() takes it out again.
    // Its preset comment is what completedIQChangesRemarks() expects to find in the transaction
    // sent to the server.
    std::shared_ptr<RecordingPrompts> _prompts;

    // Creating step 1 is what brings an IQ into being on the server; the identifier in the reply
    // is what later calls must name. A reply without a numeric identifier makes get() throw, so a
    // failed creation does not pass as identifier 0.
    qint64 newIQ(qint64 logBook)
    {
        return awaitTask(IQRepo().createIQStep1({{"logBookID", logBook}, {"language", "en"}}))
            .data["installationQualificationID"]
            .get<qint64>();
    }

    // A saved draft of step 8 on the server with the given rows and remarks.
    void saveDraft(qint64 logBook, qint64 iq, const Json &rows, const QString &remarks, bool isSavedForLater = true)
    {
        // Goes through the repository and not the form, so a test can start from rows with chosen
        // identifiers and old years. It also counts as a request to the step 8 endpoint, which
        // tests that look at the received list have to allow for. With isSavedForLater false it
        // stores a finished step instead of a draft.
        const TulvoResponse saved = awaitTask(IQRepo().updateIQStep8({{"logBookID", logBook},
                                                                      {"installationQualificationID", iq},
                                                                      {"deviations", rows},
                                                                      {"deviationRemarks", remarks.toStdString()},
                                                                      {"language", "en"},
                                                                      {"isSavedForLater", isSavedForLater}}));
        // In a helper, QVERIFY records the failure but returns only from the helper; the calling
        // test runs on until one of its own checks stops it.
        QVERIFY(!saved.data.is_null());
    }

    // Callers check the returned form for null before use. The route values decide how the step
    // opens: a new IQ passes only identifier and step number, a stored draft adds isSavedDraft, a
    // completed IQ adds isReadOnly and isCompleted.
    IQDeviationsStep8Widget *openStep8(const StepRouteValues &values)
    {
        auto *screen = _iq.openStep<IQDeviationsStep8Screen>(iqDeviationsStep8().route(values));
        return formOf<IQDeviationsStep8Widget>(screen);
    }

    // The step of a new online IQ standing at step 8.
    IQDeviationsStep8Widget *openNewStep8(qint64 *logBookOut = nullptr, qint64 *iqOut = nullptr)
    {
        // The flag chooses the mode: false gives an online logbook, true an offline one as in
        // savedOffline().
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = newIQ(logBook);
        // Both out parameters are optional; a test that never compares identifiers passes nothing.
        if (logBookOut)
            *logBookOut = logBook;
        if (iqOut)
            *iqOut = iq;
        return openStep8({.qualificationID = iq, .stepNo = 8});
    }

    // A local IQ at step 7, as the earlier steps leave it offline.
    static void newOfflineIQ(qint64 logBook)
    {
        // The identifier stays 0 because no server has assigned one, and savedOffline() opens the
        // step with the same 0. The record is tied to its logbook through logBookID. Passing 7 to
        // updateIQ sets the progress just before the step under test, so a later stepNo of 8
        // proves that the save moved it.
        IQDetails record;
        record.logBookID = logBook;
        record.installationQualificationID = 0;
        record.installationQualificationStatus = 1;
        record.installationQualificationStep1 = InstallationQualificationStep1();
        Executor executor;
        executor.executedBy = QString::fromLatin1(QualificationProgram::demoUserId);
        record.executor = executor;
        QVERIFY(awaitTask(IQData().updateIQ(record, false, 7)));
    }

private slots:
    // If the start fails here, Qt Test runs none of the test functions. The prompts are installed
    // once for the whole run, so an edit that needs a comment gets the preset text instead of
    // waiting for a person.
    void initTestCase()
    {
        QVERIFY(_iq.start());
        _prompts = std::make_shared<RecordingPrompts>();
        _prompts->comment = QStringLiteral("remarks completed");
        EditDataManager::setPrompts(_prompts);
    }

    // Qt Test calls this after each test function and each data row, also after a failed one, so a
    // dialog left open by an early return does not reach the next test. Removing the message
    // matters to failedSaveKeepsBackup(), which waits for a message to exist: an old one would
    // satisfy it at once. Deleting a null pointer is harmless when there is none.
    void cleanup()
    {
        for (QDialog *d : _iq.root()->findChildren<QDialog *>())
            d->close();
        _iq.waitForLoader();
        delete SnackBar::current(_iq.root());
    }

    // The prompts are withdrawn before the program stops, so EditDataManager does not keep hold of
    // an object belonging to this test.
    void cleanupTestCase()
    {
        EditDataManager::setPrompts(nullptr);
        _iq.stop();
    }

    // Online: the body key by key, new rows with identifier 0; step 9 opens
    // editable at its own step.
    void savedOnlineAndNext()
    {
        qint64 logBook = 0;
        qint64 iq = 0;
        IQDeviationsStep8Widget *form = openNewStep8(&logBook, &iq);
        QVERIFY(form);
        StepView *view = form->view();
        QCOMPARE(view->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        auto *stepper = qobject_cast<QualificationStepper *>(view->stepper());
        QVERIFY(stepper);
        // The states are indexed from 0 while steps count from 1: index 7 is step 8, index 8 is
        // step 9.
        QCOMPARE(stepper->states().at(7), StepperState::Editing);
        QCOMPARE(stepper->states().at(8), StepperState::Disabled);
        // An empty list shows no grid at all.
        QVERIFY(!form->deviationList()->grid());

        // Page numbers are free text, not numbers: "3.1" and "3.4" must arrive as strings exactly
        // as typed.
        addDeviation(form, "Scratch on the housing", "3.1");
        addDeviation(form, "Level indicator loose", "3.4");
        QVERIFY(form->deviationList()->grid());
        form->remarksField()->setText("Both noted");
        // The route is polled afterwards because the change to step 9 may still be on its way when
        // the save task has finished.
        awaitTask(view->saveAndNext());
        QTRY_COMPARE(_iq.program().childRouteName(), iqAssessmentOfDeviationStep9().routeName);

        // One entry is expected although other tests post to the same endpoint, so the count
        // relies on received() covering the current test only.
        const Json sent = _iq.received("api/v1/IQ/Step8");
        QCOMPARE(sent.size(), 1u);
        // QStringList compares in order, so a missing, additional or moved key fails the test,
        // here and for the row keys below.
        QCOMPARE(QualificationProgram::keys(sent[0]), (QStringList{"logBookID", "installationQualificationID", "deviations",
                                                        "deviationRemarks", "language", "isSavedForLater"}));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["installationQualificationID"], Json(iq));
        QCOMPARE(sent[0]["deviationRemarks"], Json("Both noted"));
        QCOMPARE(sent[0]["language"], Json("en"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        const Json &rows = sent[0]["deviations"];
        QCOMPARE(rows.size(), 2u);
        QCOMPARE(QualificationProgram::keys(rows[0]), (QStringList{"deviationNo", "description", "deviationSignature",
                                                        "deviationPageNo", "deviationID", "isDefault"}));
        // The number is the prefix, the row's position counted from 1, and the current year: the
        // first row added gets 1, the second 2.
        QCOMPARE(rows[0]["deviationNo"], Json(("IQ_DA_1_" + year()).toStdString()));
        QCOMPARE(rows[1]["deviationNo"], Json(("IQ_DA_2_" + year()).toStdString()));
        QCOMPARE(rows[0]["description"], Json("Scratch on the housing"));
        QCOMPARE(rows[1]["deviationPageNo"], Json("3.4"));
        QCOMPARE(rows[0]["deviationID"], Json(0));
        QCOMPARE(rows[0]["isDefault"], Json(false));
        // A drawn signature has no fixed bytes to compare with, so it is enough that the text sent
        // decodes to a real image.
        const std::optional<QImage> signature =
            convertBytesToImage(QString::fromStdString(rows[0]["deviationSignature"].get<std::string>()));
        QVERIFY(signature && !signature->isNull());

        // Step 9 must carry the same IQ, its own step number, and none of the flags that would
        // open it as read-only, draft or completed.
        const auto next = _iq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, iq);
        QCOMPARE(next.stepNo, 9);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft && !next.isCompleted);
    }

    // The remarks column holds the expected value in the request, not an input: the test leaves
    // the field empty in both rows, and only the way of saving makes the difference.
    void emptyStepSaves_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addColumn<QString>("remarks");  // as sent
        QTest::addRow("save and next") << false << text("LBLNA");
        QTest::addRow("save for later") << true << QString();
    }

    // No deviations and no remarks: nothing is checked; the list goes as [] and
    // empty remarks as the translation of "LBLNA", a draft's as they are.
    void emptyStepSaves()
    {
        QFETCH(bool, isSavedForLater);
        QFETCH(QString, remarks);
        IQDeviationsStep8Widget *form = openNewStep8();
        QVERIFY(form);
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        const Json sent = _iq.received("api/v1/IQ/Step8");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["deviations"], Json::array());
        QCOMPARE(sent[0]["deviationRemarks"], Json(remarks.toStdString()));
        QCOMPARE(sent[0]["isSavedForLater"], Json(isSavedForLater));
        // Saving for later leaves the user on step 8 and marks the view as saved; only save and
        // next moves on to step 9.
        if (isSavedForLater) {
            QCOMPARE(_iq.program().childRouteName(), iqDeviationsStep8().routeName);
            QVERIFY(form->view()->savedLater().isSet());
        } else {
            QTRY_COMPARE(_iq.program().childRouteName(), iqAssessmentOfDeviationStep9().routeName);
        }
    }

    // A save the server does not take keeps the form as the step backup and stays.
    void failedSaveKeepsBackup()
    {
        qint64 logBook = 0;
        IQDeviationsStep8Widget *form = openNewStep8(&logBook);
        QVERIFY(form);
        addDeviation(form, "Cable too short", "2");
        // The fault has to be set after the IQ was created and before the save, and it names only
        // the step 8 path, so just the request under test is answered with status 500.
        QVERIFY(_iq.server().control({{"fault", {{"path", "api/v1/IQ/Step8"}, {"status", 500}}}}));
        awaitTask(form->view()->saveAndNext());
        QCOMPARE(_iq.program().childRouteName(), iqDeviationsStep8().routeName);
        QTRY_VERIFY(SnackBar::current(_iq.root()));
        QCOMPARE(SnackBar::current(_iq.root())->text(), qtTrId("LBLErrorduringcommunication"));
        // The backup is looked up by logbook, step 8 and 1002, the same value that
        // completedIQChangesRemarks() expects as qualificationTypeID. Finding the description
        // there shows that the typed row outlived the failed save.
        const std::optional<TulvoResponse> backup =
            awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), 8, 1002));
        QVERIFY(backup && backup->data.is_object());
        QCOMPARE(backup->data["deviations"][0]["description"], Json("Cable too short"));
    }

    // A new row is numbered from the list's length; a delete renumbers the rest
    // with the current year, in list order.
    void numbering()
    {
        // The stored numbers carry 2024 so that a renumbered row can be told from an untouched
        // one, and the identifiers 11 to 13 differ from the positions 1 to 3 so that the two
        // cannot be mixed up.
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = newIQ(logBook);
        const QString signature = storedSignature(0);
        saveDraft(logBook, iq,
                  Json::array({deviationRow("IQ_DA_1_2024", "first", 11, signature),
                               deviationRow("IQ_DA_2_2024", "second", 12, signature),
                               deviationRow("IQ_DA_3_2024", "third", 13, signature)}),
                  QString());
        IQDeviationsStep8Widget *form = openStep8({.qualificationID = iq, .isSavedDraft = true, .stepNo = 8});
        QVERIFY(form);
        QVERIFY(!form->view()->isReadOnly());
        // Opening a draft must not renumber: the old year stays until something in the list is
        // deleted.
        QCOMPARE(deviationNumbers(form), (QStringList{"IQ_DA_1_2024", "IQ_DA_2_2024", "IQ_DA_3_2024"}));
        // The grid's signature column finds the deviation's signature.
        std::vector<Deviation> rows = form->deviations();
        // GridRows takes a pointer to the rows, which is why they sit in a named local that
        // outlives the call.
        QCOMPARE(GridRows(&rows).signatureAt(0), std::optional<QString>(signature));

        StepEntryDialog *dialog = openDeviationDialog(form, StepEntryList::Mode::Add);
        QVERIFY(dialog);
        // Three rows are loaded, so the next number is 3 + 1 = 4, with the current year although
        // the stored rows say 2024.
        QCOMPARE(form->editor()->numberField()->text(), "IQ_DA_4_" + year());
        QVERIFY(form->editor()->numberField()->isFieldReadOnly());
        // Cancelling must discard the proposed number along with the row, leaving three rows.
        QTest::mouseClick(dialog->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->deviationList()->dialog());
        QCOMPARE(form->deviations().size(), 3u);

        // Removing the first of three leaves "second" and "third", which become 1 and 2 with the
        // current year. Only the displayed number changes: description and identifier 12 stay with
        // their row, since the identifier is what ties it to the stored one.
        form->deviationList()->deleteRow(0);
        QCOMPARE(deviationNumbers(form), (QStringList{"IQ_DA_1_" + year(), "IQ_DA_2_" + year()}));
        QCOMPARE(form->deviations()[0].description, std::optional<QString>("second"));
        QCOMPARE(form->deviations()[0].deviationID, std::optional<qint64>(12));
        DalmiDataGrid *grid = form->deviationList()->grid();
        QVERIFY(grid);
        // The grid has its own model, so it is checked apart from the form's rows: both must show
        // the deletion and the new numbers.
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->index(0, 0).data().toString(), "IQ_DA_1_" + year());

        awaitTask(form->view()->saveForLater());
        // The list holds two requests here, the draft from saveDraft() and this save, hence back()
        // for the latest. The former third row is now at index 1 with number 2 but still
        // identifier 13.
        const Json sent = _iq.received("api/v1/IQ/Step8");
        QCOMPARE(sent.back()["deviations"].size(), 2u);
        QCOMPARE(sent.back()["deviations"][1]["deviationNo"], Json(("IQ_DA_2_" + year()).toStdString()));
        QCOMPARE(sent.back()["deviations"][1]["deviationID"], Json(13));
    }

    // Each row switches single inputs off, and the expected errors follow from the same flags.
    // "nothing at all" leaves the number filled, because the dialog proposes it by itself; only
    // "no number" clears it.
    void dialogRefuses_data()
    {
        QTest::addColumn<bool>("emptyNumber");
        QTest::addColumn<bool>("emptyDescription");
        QTest::addColumn<bool>("emptyPage");
        QTest::addColumn<bool>("signs");
        QTest::addRow("untouched pad") << false << false << false << false;
        QTest::addRow("no description") << false << true << false << true;
        QTest::addRow("no page") << false << false << true << true;
        QTest::addRow("nothing at all") << false << true << true << false;
        QTest::addRow("no number") << true << false << false << true;
    }

    // Done marks every failing field, keeps the dialog open and adds nothing.
    void dialogRefuses()
    {
        QFETCH(bool, emptyNumber);
        QFETCH(bool, emptyDescription);
        QFETCH(bool, emptyPage);
        QFETCH(bool, signs);
        IQDeviationsStep8Widget *form = openNewStep8();
        QVERIFY(form);
        StepEntryDialog *dialog = openDeviationDialog(form, StepEntryList::Mode::Add);
        QVERIFY(dialog);
        DeviationRowEditor *editor = form->editor();
        // The number field is read-only for the user, as numbering() checks, so the empty case can
        // only be produced by setting the text from code.
        if (emptyNumber)
            editor->numberField()->setText(QString());
        editor->descriptionField()->setText(emptyDescription ? QString() : QStringLiteral("Loose screw"));
        editor->pageField()->setText(emptyPage ? QString() : QStringLiteral("7"));
        if (signs)
            drawOn(editor->pad());
        pressDone(dialog);
        QVERIFY(form->deviationList()->dialog());
        QVERIFY(form->deviations().empty());
        // Fields that are filled must have an empty error text, so the checks also catch a mark on
        // the wrong field.
        QCOMPARE(editor->numberField()->errorText(),
                 emptyNumber ? text("iq.LBLPleaseProvideInputfordeviationnumber") : QString());
        QCOMPARE(editor->descriptionField()->errorText(),
                 emptyDescription ? text("iq.LBLPleaseProvideInputfordescription") : QString());
        QCOMPARE(editor->pageField()->errorText(), emptyPage ? text("ERREnterpage") : QString());
        QCOMPARE(editor->hasSignatureError(), !signs);
        // isVisibleTo asks whether the label would show if the dialog does, so the answer does not
        // depend on the window really being on screen.
        QCOMPARE(editor->signatureError()->isVisibleTo(dialog), !signs);
        QCOMPARE(editor->signatureError()->text(), text("iq.LBLPleaseProvideInputforsignature"));

        // Clear empties the pad and takes the red mark away; a stroke after it is accepted.
        QTest::mouseClick(dialog->box()->clearButton()->textButton(), Qt::LeftButton);
        QVERIFY(!editor->pad()->hasStroke());
        QVERIFY(!editor->hasSignatureError());
        QVERIFY(!editor->signatureError()->isVisibleTo(dialog));
        // All fields are filled again whatever the data row left empty, so the same ending fits
        // each case: the dialog that refused before now accepts and adds exactly one row.
        editor->numberField()->setText("IQ_DA_1_" + year());
        editor->descriptionField()->setText("Loose screw");
        editor->pageField()->setText("7");
        drawOn(editor->pad());
        pressDone(dialog);
        QTRY_VERIFY(!form->deviationList()->dialog());
        QCOMPARE(form->deviations().size(), 1u);
    }

    // An edited row shows its stored signature and keeps it on Done; after
    // Clear the pad must be signed again; Cancel leaves the row as it was.
    void editedRowSignature()
    {
        // The whole test reuses one editor pointer across three dialogs, but its pad and stored
        // signature come and go, so these are asked for afresh each time.
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = newIQ(logBook);
        const QString signature = storedSignature(0);
        saveDraft(logBook, iq, Json::array({deviationRow("IQ_DA_1_2025", "first", 21, signature)}), "kept");
        IQDeviationsStep8Widget *form = openStep8({.qualificationID = iq, .isSavedDraft = true, .stepNo = 8});
        QVERIFY(form);
        QCOMPARE(form->remarksField()->text(), "kept");
        DeviationRowEditor *editor = form->editor();

        // Done without Clear: the new description, the stored signature.
        StepEntryDialog *dialog = openDeviationDialog(form, StepEntryList::Mode::Edit, 0);
        QVERIFY(dialog);
        // Pad and stored signature exclude each other here: a signed row opens with the picture
        // and no pad, and Clear swaps the picture for an empty pad.
        QVERIFY(!editor->pad());
        QVERIFY(editor->storedSignature() && !editor->storedSignature()->pixmap().isNull());
        QCOMPARE(editor->descriptionField()->text(), "first");
        editor->descriptionField()->setText("first, corrected");
        pressDone(dialog);
        QTRY_VERIFY(!form->deviationList()->dialog());
        QCOMPARE(form->deviations()[0].description, std::optional<QString>("first, corrected"));
        // Comparing with the exact stored text shows that the signature is passed through
        // unchanged and not encoded again from the picture. Number and identifier stay too, so an
        // edit does not renumber, unlike a delete.
        QCOMPARE(form->deviations()[0].deviationSignature, std::optional<QString>(signature));
        QCOMPARE(form->deviations()[0].deviationNo, std::optional<QString>("IQ_DA_1_2025"));
        QCOMPARE(form->deviations()[0].deviationID, std::optional<qint64>(21));

        // Cancel after a change and a Clear: the row stays as it was.
        dialog = openDeviationDialog(form, StepEntryList::Mode::Edit, 0);
        QVERIFY(dialog);
        // Both kinds of change are made before Cancel, text and signature, to show that the dialog
        // works on its own state and touches the row only on Done.
        editor->descriptionField()->setText("changed");
        QTest::mouseClick(dialog->box()->clearButton()->textButton(), Qt::LeftButton);
        QVERIFY(editor->pad());
        QTest::mouseClick(dialog->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->deviationList()->dialog());
        QCOMPARE(form->deviations()[0].description, std::optional<QString>("first, corrected"));
        QCOMPARE(form->deviations()[0].deviationSignature, std::optional<QString>(signature));

        // After Clear an untouched pad is refused; a new stroke replaces the signature.
        dialog = openDeviationDialog(form, StepEntryList::Mode::Edit, 0);
        QVERIFY(dialog);
        QVERIFY(editor->storedSignature());
        QTest::mouseClick(dialog->box()->clearButton()->textButton(), Qt::LeftButton);
        QVERIFY(editor->pad() && !editor->storedSignature());
        // The pad was created by the click just now and gets its size from a later layout pass; a
        // stroke drawn before that would have no proper area to land in.
        QTRY_VERIFY(editor->pad()->width() > 100);
        // Clear gives up the stored signature for this dialog: an empty pad is an error and does
        // not fall back on the old picture.
        pressDone(dialog);
        QVERIFY(form->deviationList()->dialog());
        QVERIFY(editor->hasSignatureError());
        drawOn(editor->pad(), 1);
        pressDone(dialog);
        QTRY_VERIFY(!form->deviationList()->dialog());
        // value_or turns a missing signature into an empty string, so it fails the next check
        // instead of throwing.
        const QString redrawn = form->deviations()[0].deviationSignature.value_or(QString());
        QVERIFY(!redrawn.isEmpty());
        QVERIFY(redrawn != signature);
    }

    // Both ways of saving write the same local step; they differ in the draft flag, the remarks
    // and whether step 9 opens.
    void savedOffline_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addRow("save and next") << false;
        QTest::addRow("save for later") << true;
    }

    // Offline: the local record takes the step, the progress stands at step 8.
    void savedOffline()
    {
        QFETCH(bool, isSavedForLater);
        const qint64 logBook = _iq.newLogbook(true);
        newOfflineIQ(logBook);
        // Identifier 0 matches the record written by newOfflineIQ(), which has to exist before the
        // step is opened.
        IQDeviationsStep8Widget *form = openStep8({.qualificationID = 0, .stepNo = 8});
        QVERIFY(form);
        addDeviation(form, "Door sticks", "5");
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        const Json step = localIQ(logBook)["installationQualificationStep8"];
        QVERIFY(step.is_object());
        QCOMPARE(step["deviations"].size(), 1u);
        QCOMPARE(step["deviations"][0]["deviationNo"], Json(("IQ_DA_1_" + year()).toStdString()));
        QCOMPARE(step["deviations"][0]["description"], Json("Door sticks"));
        QCOMPARE(step["deviations"][0]["deviationPageNo"], Json("5"));
        QCOMPARE(step["deviations"][0]["deviationID"], Json(0));
        QVERIFY(!step["deviations"][0]["deviationSignature"].get<std::string>().empty());
        // The same rule as online: a draft keeps empty remarks, a finished step stores the
        // translated placeholder.
        QCOMPARE(step["deviationRemarks"], Json(isSavedForLater ? "" : text("LBLNA").toStdString()));
        QCOMPARE(step["isSavedForLater"], Json(isSavedForLater));
        // The progress moves from 7 to 8 in both cases. Save and next records 8 as well, not 9,
        // since step 9 has only been opened and not saved.
        const Json status = QualificationProgram::localStatus(logBook)["installationQualificationStatus"];
        QCOMPARE(status["stepNo"], Json(8));
        QCOMPARE(status["isSavedDraft"], Json(isSavedForLater));
        // An offline logbook must not send the step to the server, even though the server is
        // running during this test.
        QVERIFY(_iq.received("api/v1/IQ/Step8").empty());
        if (!isSavedForLater)
            QTRY_COMPARE(_iq.program().childRouteName(), iqAssessmentOfDeviationStep9().routeName);
    }

    // A completed IQ: the grid only shows rows, the add button is disabled and
    // the remarks alone change, with a comment and without the form's checks.
    void completedIQChangesRemarks()
    {
        // The quickest way to a completed IQ: step 8 is stored as finished, then step 11 is saved
        // as finished with no team members. Steps 9 and 10 are not filled in.
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = newIQ(logBook);
        saveDraft(logBook, iq, Json::array({deviationRow("IQ_DA_1_2025", "first", 31, storedSignature(0))}),
                  "Old remarks", false);
        awaitTask(IQRepo().updateIQStep11({{"logBookID", logBook},
                                           {"installationQualificationID", iq},
                                           {"teamMembers", Json::array()},
                                           {"language", "en"},
                                           {"isSavedForLater", false}}));
        IQDeviationsStep8Widget *form =
            openStep8({.qualificationID = iq, .isReadOnly = true, .isCompleted = true, .stepNo = 12});
        QVERIFY(form);
        StepView *view = form->view();
        // A completed IQ opens with status 3 and a footer without save buttons; changes can only
        // go through the edit mode used further down.
        QCOMPARE(view->status(), 3);
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->footer()->buttonKinds(), (QList<Button>{Button::Back, Button::Next}));

        // The add button does nothing and has no tooltip; a row opens for viewing only.
        TulvoButton *add = form->deviationList()->addButton();
        QVERIFY(add->toolTip().isEmpty());
        QTest::mouseClick(add->iconButton(), Qt::LeftButton);
        QVERIFY(!form->deviationList()->dialog());
        // The grid offers its view icon but no delete icon, so rows can be opened but not removed.
        QVERIFY(form->deviationList()->grid()->params().options.rightViewIconEvent);
        QVERIFY(!form->deviationList()->grid()->params().options.rightDeleteIconEvent);
        StepEntryDialog *dialog = openDeviationDialog(form, StepEntryList::Mode::View, 0);
        QVERIFY(dialog);
        QVERIFY(!dialog->box()->doneButton()->isVisibleTo(dialog));
        QVERIFY(!dialog->box()->clearButton()->isVisibleTo(dialog));
        QVERIFY(dialog->box()->cancelButton()->isVisibleTo(dialog));
        QVERIFY(form->editor()->descriptionField()->isFieldReadOnly());
        QVERIFY(form->editor()->storedSignature());
        QTest::mouseClick(dialog->box()->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->deviationList()->dialog());

        // Edit mode comes first, because the label's edit icon, which unlocks the remarks field,
        // only becomes visible as a result of it.
        view->setEditMode(true);
        TulvoLabelText *label = form->remarksField()->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        QPlainTextEdit *edit = form->remarksField()->textEdit();
        QVERIFY(edit && !edit->isReadOnly());
        // Typing then replaces the old text; without the selection the new words would be inserted
        // into "Old remarks" and newValue would not match.
        edit->selectAll();
        QTest::keyClicks(edit, "New remarks");
        // The spy must exist before the click, or a signal sent early would be missed. The save
        // goes to the server, so the test waits up to ten seconds for it to be recorded.
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded.wait(10000));

        // A change to a completed IQ goes as a field transaction with old value, new value and
        // comment to the logbook endpoint, not as a new save of the whole step.
        const Json sent = _iq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json("deviationRemarks"));
        QCOMPARE(sent[0]["qualificationTypeID"], Json(1002));
        QCOMPARE(sent[0]["stepNo"], Json(8));
        QCOMPARE(sent[0]["qualificationID"], Json(iq));
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("Old remarks"));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("New remarks"));
        QCOMPARE(sent[0]["transactions"][0]["comments"], Json("remarks completed"));
        QVERIFY(_iq.received("api/v1/IQ/Step8").size() == 1u);  // the draft above only

        // The form is fetched from the view again instead of trusting the earlier pointer, so the
        // checks apply to whichever form the view holds after the edit.
        form = qobject_cast<IQDeviationsStep8Widget *>(view->form());
        QVERIFY(!view->isEditMode());
        QCOMPARE(form->remarksField()->text(), "New remarks");
        // The history is kept under the field name used in the request, here deviationRemarks.
        QVERIFY(view->hasHistory("deviationRemarks"));
    }

    // Pictures for a look by eye, when TULVO_SHOT_DIR names a folder: the step
    // with two rows and its dialog (an edited row, then refused), with the
    // window 1000 and 1600 wide.
    void screenshots()
    {
        // Without the variable the test counts as skipped, not failed, so ordinary runs write no
        // pictures.
        if (!qEnvironmentVariableIsSet("TULVO_SHOT_DIR"))
            QSKIP("TULVO_SHOT_DIR is not set");
        QDir().mkpath(dialogShotFolder());
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = newIQ(logBook);
        saveDraft(logBook, iq,
                  Json::array({deviationRow("IQ_DA_1_2025", "Scratch on the housing", 41, storedSignature(0)),
                               deviationRow("IQ_DA_2_2025", "Level indicator loose", 42, storedSignature(1))}),
                  "Both noted");
        IQDeviationsStep8Widget *form = openStep8({.qualificationID = iq, .isSavedDraft = true, .stepNo = 8});
        QVERIFY(form);
        QWidget *window = form->window();
        // Remembered so that the window gets its former size back once both widths are done.
        const QSize size = window->size();
        for (const int width : {1000, 1600}) {
            window->resize(width, 900);
            // Lets the event loop handle the resize and the new layout before the window is
            // grabbed.
            QTest::qWait(50);
            QVERIFY(window->grab().save(dialogShotFolder() + QStringLiteral("/iq-step8-%1.png").arg(width)));
            StepEntryDialog *dialog = openDeviationDialog(form, StepEntryList::Mode::Edit, 0);
            QVERIFY(dialog);
            saveDialogShot(dialog, QSize(width, 900), QStringLiteral("iq-step8-dialog-edit"));
            // Clearing the signature and emptying the page makes Done fail on two fields at once,
            // which gives the picture of the refused dialog.
            QTest::mouseClick(dialog->box()->clearButton()->textButton(), Qt::LeftButton);
            form->editor()->pageField()->setText(QString());
            pressDone(dialog);
            saveDialogShot(dialog, QSize(width, 900), QStringLiteral("iq-step8-dialog-refused"));
            // Cancel drops these changes, so the second width starts from the same stored row.
            QTest::mouseClick(dialog->box()->cancelButton()->textButton(), Qt::LeftButton);
            QTRY_VERIFY(!form->deviationList()->dialog());
        }
        window->resize(size);
    }
};

// The class is declared in a source file and uses Q_OBJECT, so its generated moc code has to be
// included after it, at the end of the file.
TULVO_TEST_MAIN(tst_IQStep8)
#include "tst_IQStep8.moc"

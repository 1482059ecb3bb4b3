/*
 * Drives the assembled program through its widgets and then checks what reached the test server or
 * the local store. Two tests, one online and one offline, share the program instance, the
 * temporary directory and runTheSteps, which fills the IQ and hands back the identifier it ran
 * under. The online test continues into the OQ, where runTheOQFromTheBriefing takes over at step
 * 6. Each step follows the same order: wait for the loaded form, fill it, save, and wait for the
 * next route, since the next form can only be looked up once its screen is on top. Qt Test starts
 * only slots without parameters, so runTheSteps is a helper although it stands among the slots.
 */
#include "../dq/DQScreenTestSupport.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/oq/OQSteps.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/dialogs/TulvoPDFViewer.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoExpansionPanel.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/EndToEndSupport.h"
#include "presentation/screens/common/MetrologicalTestRowEditor.h"
#include "presentation/screens/common/QualificationTestSupport.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/dashboard/DashboardScreen.h"
#include "presentation/screens/dashboard/DashboardWidget.h"
#include "presentation/screens/dq/CreateDQScreen.h"
#include "presentation/screens/iq/IQAssessmentOfDeviationStep9Widget.h"
#include "presentation/screens/iq/IQDeviationsStep8Widget.h"
#include "presentation/screens/iq/IQEquipmentSettingsStep4Widget.h"
#include "presentation/screens/iq/IQFinalReportStep10Widget.h"
#include "presentation/screens/iq/IQGenericRiskAnalysisStep7Widget.h"
#include "presentation/screens/iq/IQHardwareInstallationStep3Widget.h"
#include "presentation/screens/iq/IQInitialCleaningStep5Widget.h"
#include "presentation/screens/iq/IQPlaceOfInstallationStep2Widget.h"
#include "presentation/screens/iq/IQSignatureIdentificationStep11Widget.h"
#include "presentation/screens/iq/IQVisualCheckStep1Widget.h"
#include "presentation/screens/iq/IQWorkInstructionStep6Widget.h"
#include "presentation/screens/iq/WorkInstructionRowEditor.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/layouts/QualificationProgress.h"
#include "presentation/screens/oq/OQAdjustmentStep2Widget.h"
#include "presentation/screens/oq/OQAssessmentOfDeviationsStep8Widget.h"
#include "presentation/screens/oq/OQBriefingOfUsersStep6Widget.h"
#include "presentation/screens/oq/OQDeviationsStep7Widget.h"
#include "presentation/screens/oq/OQErrorMessageStep5Widget.h"
#include "presentation/screens/oq/OQFinalReportStep9Widget.h"
#include "presentation/screens/oq/OQMetrologicalTestStep3Widget.h"
#include "presentation/screens/oq/OQSignatureIdentificationStep10Widget.h"
#include "presentation/screens/oq/OQTestBasicFunctionStep1Widget.h"
#include "presentation/screens/oq/OQTestProtocolStep4Widget.h"
#include "servicelayer/data/IQData.h"
#include "servicelayer/sync/IQSync.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>

using namespace qualtest;
using namespace e2etest;
using Button = BottomNavigationBarWidget::Button;

namespace {

} // namespace

// The installation qualification as a user runs it in the real program: log
// in, open a new logbook from the dashboard, skip its DQ, go through the IQ's
// steps online with an uploaded document, a work instruction, a signed and
// assessed deviation, the reviewer's and a member's signature, and go on
// through the OQ to its Submit, which hands the logbook to the PQ.
class tst_IQEndToEnd : public QObject {
    Q_OBJECT

    QualificationProgram _iq;
    // Holds the generated upload files for both tests and removes them when the test object is
    // destroyed, so paths taken from it must not be used after that.
    QTemporaryDir _files;

    using P = QualificationProgress;

    QWidget *page() const { return _iq.router()->topPage(); }

    // The form of the step screen on top, once it is shown and loaded.
    template <class Form>
    Form *waitForForm()
    {
        // The qualification is needed: inside the class the plain name finds this member template
        // first, which hides the function from e2etest. The QVERIFY macros return without a value
        // and so can't be used in a function that returns a pointer; callers check the result
        // themselves.
        return e2etest::waitForForm<Form, StepScreenOf<Form>>(_iq);
    }

    // The help popup a step opens on its first editable load.
    void closeHelp()
    {
        // Waits for the popup to exist before closing anything. Closing too early would find
        // nothing, and the popup could then open in the middle of the following input.
        QTRY_VERIFY_WITH_TIMEOUT(_iq.root()->window()->findChild<QLabel *>(QStringLiteral("helpInfoRichText")), waitMs);
        // findChildren returns a list of its own, so closing a dialog doesn't disturb the loop. It
        // closes every dialog below the window, so call this only while no other dialog is needed.
        for (QDialog *d : _iq.root()->window()->findChildren<QDialog *>())
            d->close();
    }

    // Saves by the footer button and polls until the router shows the expected route, which proves
    // that the save went through. A failed check returns from this helper only, and the caller
    // carries on. The last step of a qualification can't use it, because a confirmation popup
    // comes before the route changes there.
    void saveAndNext(StepView *view, const QString &nextRoute)
    {
        press(view->footer()->button(Button::SaveAndNext));
        QTRY_COMPARE_WITH_TIMEOUT(_iq.program().childRouteName(), nextRoute, waitMs);
    }

    // Fills the open signature dialog and submits it.
    void signDialog(const QString &first, const QString &last, const QString &designation, const QString &company)
    {
        SignaturePadDialogBox *dialog = nullptr;
        // The assignment sits inside the polled condition, so each retry looks the dialog up again
        // and the pointer is set once the wait succeeds. The null test must come before isVisible.
        QTRY_VERIFY_WITH_TIMEOUT((dialog = _iq.root()->window()->findChild<SignaturePadDialogBox *>()) && dialog->isVisible(),
                                 waitMs);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        using Entry = std::pair<TulvoFormTextBox *, QString>;
        // Pairs each field with its text so that one loop can treat them alike. The reviewer's
        // calls pass a null QString as company, which leaves that field cleared.
        const Entry entries[] = {{dialog->firstNameField(), first},
                                 {dialog->lastNameField(), last},
                                 {dialog->designationField(), designation},
                                 {dialog->companyField(), company}};
        for (const auto &[field, value] : entries) {
            // A field the dialog doesn't offer, or one without a line edit, is passed over, so the
            // same helper serves reviewer and member dialogs.
            if (!field || !field->lineEdit())
                continue;
            // Drops whatever the field already holds, so that the typed name doesn't get mixed
            // with a proposed one.
            field->lineEdit()->clear();
            type(field, value);
        }
        // The pad has its real size only after layout. Drawing before that would put the strokes
        // on a widget that is still too small, so the helper waits for more than 100 pixels of
        // width.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->pad()->width() > 100, waitMs);
        drawOn(dialog->pad());
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        press(dialog->submitButton());
        // The lookup comes first for a reason: once the dialog has been deleted, the short circuit
        // keeps the old pointer from being dereferenced. A dialog that is merely hidden counts as
        // closed too.
        QTRY_VERIFY_WITH_TIMEOUT(!_iq.root()->window()->findChild<SignaturePadDialogBox *>() || !dialog->isVisible(), waitMs);
    }

    // Writes a minimal file with a PDF header and end marker and returns its path. Both tests ask
    // for the same names; opening for writing truncates, so the second run replaces the first
    // run's file. The QFile is closed on leaving the function, so the content is on disk before
    // the caller uses the path.
    QString pdfFile(const QString &name)
    {
        const QString path = _files.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("%PDF-1.4\n% an instruction\n%%EOF\n");
        return path;
    }

    // Opens the new logbook from the dashboard and skips its DQ: the progress
    // column moves on to the IQ's first step.
    void openAndSkipTheDQ(qint64 logBook)
    {
        HomeScreen *home = _iq.program().home();
        QVERIFY(home);
        home->replaceChild(DashboardRoute());
        DashboardScreen *dashboard = nullptr;
        // Besides the loaded state, exactly one row is required. The caller must therefore see to
        // it that the new logbook is the only one listed, because the click below goes to row 0
        // without searching.
        QTRY_VERIFY_WITH_TIMEOUT((dashboard = qobject_cast<DashboardScreen *>(home->outlet()->currentWidget()))
                                     && dashboard->isLoaded() && dashboard->listBody()
                                     && dashboard->listBody()->rows().size() == 1,
                                 waitMs);
        QCOMPARE(dashboard->listBody()->rows().front().logBookID, std::optional<qint64>(logBook));
        auto *grid = qobject_cast<DalmiDataGrid *>(dashboard->listBody()->grid());
        QVERIFY(grid);
        // The action is painted inside the grid rather than being a widget of its own, so the test
        // asks for its rectangle and clicks the viewport at the centre. An empty rectangle would
        // mean that there is nothing to hit.
        const QRect view = grid->actionRect(0, GridAction::view);
        QVERIFY(!view.isEmpty());
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, view.center());

        QTRY_COMPARE_WITH_TIMEOUT(_iq.program().childRouteName(), CreateDQRoute::name(), waitMs);
        auto *start = qobject_cast<CreateDQScreen *>(page());
        QVERIFY(start);
        // The progress column has loaded the logbook before the DQ is skipped.
        QTRY_VERIFY_WITH_TIMEOUT(home->qualificationProgressColumn()->isVisible() && P::isActive(P::stageOf(QualificationType::DQ)), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(start->skipLink()->isVisible(), waitMs);
        // The spy has to exist before the click, or a signal emitted during the click would be
        // missed.
        QSignalSpy finished(start, &CreateDQScreen::createFinished);
        QTest::mouseClick(start->skipLink(), Qt::LeftButton);
        // The count is looked at first because wait only notices signals that arrive after it is
        // called. If the signal came during the click, waiting alone would time out.
        QVERIFY(finished.count() || finished.wait(waitMs));
        ConfirmationDialog *skipped = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((skipped = _iq.root()->window()->findChild<ConfirmationDialog *>()) && skipped->isVisible(),
                                 waitMs);
        // This press is the dialog's own method and returns a task. Waiting for it lets the
        // confirmed action finish before its effects are checked.
        awaitTask(skipped->press());
        QTRY_VERIFY_WITH_TIMEOUT(_iq.progress()->logBookDetails().contains("dqID"), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(_iq.program().childRouteName(), iqVisualCheckStep1().routeName, waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(P::isActive(P::stageOf(QualificationType::IQ)), waitMs);
    }

    // The OQ's steps 6 to 10 online: the briefing as proposed, one signed
    // deviation and its assessment, the reviewed final report, one more
    // member; Submit and the popup's Proceed move the progress to the PQ.
    void runTheOQFromTheBriefing(qint64 logBook, qint64 oqID)
    {
        auto *oq6 = waitForForm<OQBriefingOfUsersStep6Widget>();
        QVERIFY(oq6);
        // Requires that the briefing already proposes one trainer, so the step can be saved
        // without any input.
        QCOMPARE(oq6->trainers().size(), 1u);
        saveAndNext(oq6->view(), oqDeviationsStep7().routeName);

        auto *oq7 = waitForForm<OQDeviationsStep7Widget>();
        QVERIFY(oq7);
        QTest::mouseClick(oq7->deviationList()->addButton()->iconButton(), Qt::LeftButton);
        StepEntryDialog *deviation = nullptr;
        // Looks the dialog up again on each retry, since the list has none until the click has
        // been handled.
        QTRY_VERIFY_WITH_TIMEOUT((deviation = oq7->deviationList()->dialog()) && deviation->isVisible(), waitMs);
        QVERIFY(QTest::qWaitForWindowExposed(deviation));
        Signaturepad *pad = oq7->editor()->pad();
        QVERIFY(pad);
        QTRY_VERIFY_WITH_TIMEOUT(pad->width() > 100, waitMs);
        type(oq7->editor()->descriptionField(), "Display flickers at start");
        type(oq7->editor()->pageField(), "7");
        drawOn(pad);
        press(deviation->box()->doneButton());
        // The list gives a null dialog once the entry has been accepted. Saving the step earlier
        // would leave the deviation out.
        QTRY_VERIFY_WITH_TIMEOUT(!oq7->deviationList()->dialog(), waitMs);
        saveAndNext(oq7->view(), oqAssessmentOfDeviationsStep8().routeName);

        auto *oq8 = waitForForm<OQAssessmentOfDeviationsStep8Widget>();
        QVERIFY(oq8);
        // The deviation signed in step 7 must have been carried over. The calls below address it
        // by index 0 and rely on this check.
        QCOMPARE(oq8->deviations().size(), 1u);
        oq8->expandAll();
        oq8->chooseType(0, text("iq.LBLNormal"));
        type(oq8->rowFields(0).impact, "None");
        type(oq8->rowFields(0).assessment, "Start-up only");
        type(oq8->rowFields(0).measure, "Firmware updated");
        oq8->chooseEliminated(0, text("LBLNo"));
        saveAndNext(oq8->view(), oqFinalReportStep9().routeName);

        auto *oq9 = waitForForm<OQFinalReportStep9Widget>();
        QVERIFY(oq9);
        oq9->chooseAssessment(text("iq.LBLWithoutcrucialdeviation"));
        oq9->chooseCompletion(text("LBLYes"));
        press(oq9->requestReviewButton());
        signDialog(QStringLiteral("Rolf"), QStringLiteral("Reviewer"), QStringLiteral("Head of QA"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(oq9->isSigned(), waitMs);
        saveAndNext(oq9->view(), oqSignatureIdentificationStep10().routeName);

        auto *oq10 = waitForForm<OQSignatureIdentificationStep10Widget>();
        QVERIFY(oq10);
        // Proposed: the user (the briefing's trainer too) and the reviewer.
        QCOMPARE(oq10->members().size(), 2u);
        // The new member joins the two proposed ones, so the count has to go from 2 to 3. It is
        // polled because the list is updated after the dialog closes.
        QTest::mouseClick(oq10->addButton(), Qt::LeftButton);
        signDialog(QStringLiteral("Ute"), QStringLiteral("Operator"), QStringLiteral("Operator"),
                   QStringLiteral("Example Labs"));
        QTRY_COMPARE_WITH_TIMEOUT(oq10->members().size(), 3u, waitMs);
        // On the last step the same footer button submits. It is pressed directly, because the
        // confirmation must be answered before the progress moves.
        press(oq10->view()->footer()->button(Button::SaveAndNext));
        ConfirmationDialog *done = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((done = _iq.root()->window()->findChild<ConfirmationDialog *>()) && done->isVisible(), waitMs);
        awaitTask(done->press());
        QTRY_VERIFY_WITH_TIMEOUT(P::isActive(P::stageOf(QualificationType::PQ)), waitMs);
        QVERIFY(!P::isActive(P::stageOf(QualificationType::OQ)));

        // Covers only the steps filled in this helper; the caller checks steps 1 to 5 before
        // calling it. One entry per step means that nothing was sent twice.
        for (int step = 6; step <= 10; ++step) {
            const Json sent = _iq.received(QStringLiteral("api/v1/OQ/Step%1").arg(step));
            QCOMPARE(sent.size(), 1u);
            QCOMPARE(sent[0]["logBookID"], Json(logBook));
            // Step 10 spells the key with a lower-case q, while steps 6 to 9 use a capital one. A
            // lookup with the wrong spelling would not find the identifier, so keep both forms as
            // they are.
            QCOMPARE(sent[0][step == 10 ? "operationqualificationID" : "operationQualificationID"], Json(oqID));
        }
        QCOMPARE(_iq.received("api/v1/OQ/Step8")[0]["deviations"][0]["isDeviationEliminated"], Json("No"));
        // The added member comes after the proposed ones, hence the last identification is the one
        // to compare.
        QCOMPARE(_iq.received("api/v1/OQ/Step10")[0]["identifications"].back()["reviewerLastName"], Json("Operator"));
        // Asks the repository for the status as well, so the move to the PQ is proved by the
        // stored data and not just by the progress column.
        const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus(QString::number(logBook)));
        QVERIFY(status && status->data);
        QCOMPARE(status->data->currentQualification, std::optional<QString>("PQ"));
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, so they can rely on a usable
        // directory and a started program.
        QVERIFY(_files.isValid());
        QVERIFY(_iq.start());
    }

    void cleanupTestCase() { _iq.stop(); }

    // Goes through the IQ's eleven steps from step 1 as a user fills them,
    // and submits; the OQ opens. The IQ's identifier as step 2 received it.
    void runTheSteps(qint64 &iqID)
    {
        // Step 1: the visual check; the type comes from the logbook.
        auto *step1 = waitForForm<IQVisualCheckStep1Widget>();
        QVERIFY(step1);
        closeHelp();
        for (const char *key : {"deliveryBill", "iqEquipmentType", "supplyUnit", "weighingPlate",
                                "operatingInstructions", "ceConfirmity"})
            step1->answer(QString::fromLatin1(key), text("LBLYes"));
        QVERIFY(!step1->textField("iqType")->text().isEmpty());
        type(step1->textField("deliveryNoteNumber"), "DN-2024-118");
        type(step1->textField("iqEquipmentSerialnumber"), "B0412");
        type(step1->textField("publicationNumber"), "PUB-7");
        saveAndNext(step1->view(), iqPlaceOfInstallationStep2().routeName);
        // Read after the save, when the route to step 2 carries the identifier in its arguments.
        // Online it is the server's positive number, offline it is 0; the calling tests check
        // which one they got.
        iqID = _iq.router()->topRoute().argsOr<StepRouteArgs>().values.qualificationID;

        // Step 2: the place of installation.
        auto *step2 = waitForForm<IQPlaceOfInstallationStep2Widget>();
        QVERIFY(step2);
        // Each field gets its own key without the first twelve characters. A key of twelve
        // characters or fewer would give an empty text.
        for (const QString &key : IQPlaceOfInstallationStep2Widget::addressKeys())
            type(step2->textField(key), key.mid(12));
        // One question takes a condition instead of a yes, so it is singled out by its key.
        for (const QString &key : IQPlaceOfInstallationStep2Widget::answerKeys())
            step2->answer(key, key == QLatin1String("operatorInstructions") ? text("LBLStable") : text("LBLYes"));
        saveAndNext(step2->view(), iqHardwareInstallationStep3().routeName);

        // Step 3: the hardware.
        auto *step3 = waitForForm<IQHardwareInstallationStep3Widget>();
        QVERIFY(step3);
        for (const QString &key : IQHardwareInstallationStep3Widget::answerKeys())
            step3->answer(key, text("LBLYes"));
        saveAndNext(step3->view(), iqEquipmentSettingsStep4().routeName);

        // Step 4: the settings with their condition.
        auto *step4 = waitForForm<IQEquipmentSettingsStep4Widget>();
        QVERIFY(step4);
        step4->chooseSettings(text("LBLYes"));
        // Asks whether the field would show within the form, whatever the state of the windows
        // around it. The settings must be answered with yes first, as the condition is expected
        // only after that.
        QVERIFY(step4->conditionField()->isVisibleTo(step4));
        step4->chooseCondition(text("LBLStable"));
        step4->chooseInterface(text("LBLYes"));
        saveAndNext(step4->view(), iqInitialCleaningStep5().routeName);

        // Step 5: the cleaning, with its instructions uploaded.
        auto *step5 = waitForForm<IQInitialCleaningStep5Widget>();
        QVERIFY(step5);
        step5->answerInstructions(text("LBLYes"));
        type(step5->placeOfStorageField(), "QA office, shelf 3");
        const QString sop = pdfFile(QStringLiteral("Cleaning-SOP.v2.pdf"));
        // Replaces the file chooser with a function that returns the path at once, since a native
        // dialog would block the test. The path is captured by value, so the function stays valid
        // after this scope ends.
        step5->fileManager().setFileDialog([sop](QWidget *, const QString &) { return sop; });
        awaitTask(step5->uploadCleaningDocument());
        QVERIFY(step5->isDocumentUploaded());
        // The number is proposed from the file name up to its first dot: "Cleaning-SOP.v2.pdf"
        // gives "Cleaning-SOP", not "Cleaning-SOP.v2". The two dots in the name are there to tell
        // these cases apart.
        QCOMPARE(step5->documentNumberField()->text(), QStringLiteral("Cleaning-SOP"));
        type(step5->performedDateField(), "04-03-2024");
        saveAndNext(step5->view(), iqWorkInstructionStep6().routeName);

        // Step 6: one work instruction with its document.
        auto *step6 = waitForForm<IQWorkInstructionStep6Widget>();
        QVERIFY(step6);
        StepEntryList *instructions = step6->instructionList();
        QTest::mouseClick(instructions->addButton()->iconButton(), Qt::LeftButton);
        QTRY_VERIFY(instructions->dialog() && instructions->dialog()->isVisible());
        WorkInstructionRowEditor *instruction = step6->rowEditor();
        type(instruction->titleField(), "Daily check");
        QTest::mouseClick(instruction->availabilityField()->field()->options().at(0), Qt::LeftButton);
        const QString manual = pdfFile(QStringLiteral("daily check.pdf"));
        instruction->fileManager().setFileDialog([manual](QWidget *, const QString &) { return manual; });
        // Triggering the action gives no task to wait for, unlike the upload in step 5. The next
        // line therefore polls for the document name, and Done is pressed only after it has
        // appeared.
        instruction->documentField()->suffixAction()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(instruction->documentName(), QStringLiteral("daily check.pdf"), waitMs);
        type(instruction->revisionField(), "2");
        press(instructions->dialog()->box()->doneButton());
        // The dialog pointer becomes null when the entry is accepted; only then does the count of
        // instructions below mean anything.
        QTRY_VERIFY(!instructions->dialog());
        QCOMPARE(step6->instructions().size(), 1u);
        saveAndNext(step6->view(), iqGenericRiskAnalysisStep7().routeName);

        // Step 7: the generic risk analysis, read and confirmed.
        auto *step7 = waitForForm<IQGenericRiskAnalysisStep7Widget>();
        QVERIFY(step7);
        closeHelp();
        type(step7->createdDateField(), "05-03-2024");
        press(step7->readButton());
        // The viewer exists only while it is open, so its pointer is tested first. The tick and
        // the okay button are used only after the document is really shown.
        QTRY_VERIFY_WITH_TIMEOUT(step7->viewer() && step7->viewer()->isDocumentShown(), waitMs);
        QTest::mouseClick(step7->viewer()->tickIcon(), Qt::LeftButton);
        press(step7->viewer()->okayButton());
        // Waits for the viewer to go away before asking whether the analysis counts as read,
        // because the confirmation is handled on closing.
        QTRY_VERIFY(!step7->viewer());
        QVERIFY(step7->isRead());
        saveAndNext(step7->view(), iqDeviationsStep8().routeName);

        // Step 8: one deviation, signed.
        auto *step8 = waitForForm<IQDeviationsStep8Widget>();
        QVERIFY(step8);
        QTest::mouseClick(step8->deviationList()->addButton()->iconButton(), Qt::LeftButton);
        StepEntryDialog *deviation = nullptr;
        QTRY_VERIFY((deviation = step8->deviationList()->dialog()) && deviation->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(deviation));
        Signaturepad *pad = step8->editor()->pad();
        QVERIFY(pad);
        // As in signDialog, the pad needs its laid-out width before anything is drawn on it.
        QTRY_VERIFY(pad->width() > 100);
        type(step8->editor()->descriptionField(), "Level bubble off centre");
        type(step8->editor()->pageField(), "12");
        drawOn(pad);
        press(deviation->box()->doneButton());
        QTRY_VERIFY(!step8->deviationList()->dialog());
        QCOMPARE(step8->deviations().size(), 1u);
        saveAndNext(step8->view(), iqAssessmentOfDeviationStep9().routeName);

        // Step 9: the deviation assessed in its panel.
        auto *step9 = waitForForm<IQAssessmentOfDeviationStep9Widget>();
        QVERIFY(step9);
        // Checks that the deviation from step 8 arrived here, since the row calls below use index
        // 0.
        QCOMPARE(step9->deviations().size(), 1u);
        step9->expandAll();
        step9->chooseType(0, text("iq.LBLMinor"));
        type(step9->rowFields(0).impact, "None on weighing results");
        type(step9->rowFields(0).assessment, "Cosmetic");
        type(step9->rowFields(0).measure, "Levelled again");
        step9->chooseEliminated(0, text("LBLYes"));
        // Follows the answer that the deviation is eliminated. The OQ run answers no at this point
        // and names nobody who resolved it.
        step9->chooseResolvedBy(0, text("LBLQualificationofficer"));
        saveAndNext(step9->view(), iqFinalReportStep10().routeName);

        // Step 10: the final report, reviewed and signed.
        auto *step10 = waitForForm<IQFinalReportStep10Widget>();
        QVERIFY(step10);
        step10->chooseAssessment(text("iq.LBLCrucialdeviationeliminated"));
        step10->chooseCompletion(text("LBLYes"));
        press(step10->requestReviewButton());
        signDialog(QStringLiteral("Rolf"), QStringLiteral("Reviewer"), QStringLiteral("Head of QA"), QString());
        QTRY_VERIFY(step10->isSigned());
        saveAndNext(step10->view(), iqSignatureIdentificationStep11().routeName);

        // Step 11: one member signs; Submit completes the IQ and opens the OQ.
        auto *step11 = waitForForm<IQSignatureIdentificationStep11Widget>();
        QVERIFY(step11);
        // Taken before adding, so the later check holds whatever number of members the step
        // proposes: with two proposed it expects three.
        const std::size_t proposed = step11->members().size();
        QTest::mouseClick(step11->addButton(), Qt::LeftButton);
        signDialog(QStringLiteral("Tom"), QStringLiteral("Technician"), QStringLiteral("Service"),
                   QStringLiteral("Scales Service"));
        QTRY_COMPARE(step11->members().size(), proposed + 1);
        // Submits through the footer button directly. The route changes only after the
        // confirmation below, so saveAndNext would wait in vain.
        press(step11->view()->footer()->button(Button::SaveAndNext));
        ConfirmationDialog *done = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((done = _iq.root()->window()->findChild<ConfirmationDialog *>()) && done->isVisible(), waitMs);
        awaitTask(done->press());
        QTRY_COMPARE_WITH_TIMEOUT(_iq.program().childRouteName(), oqTestBasicFunctionStep1().routeName, waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(P::isActive(P::stageOf(QualificationType::OQ)), waitMs);
        QVERIFY(!P::isActive(P::stageOf(QualificationType::IQ)));

    }

    void aUserRunsTheInstallationQualificationOnline()
    {
        // Comes before the logbook is created, because openAndSkipTheDQ accepts a dashboard with
        // exactly one row.
        QVERIFY(_iq.server().control({{"resetData", true}}));
        Json form = storetest::sampleLogBook(0).toJson();
        form["language"] = "en";
        const qint64 logBook = awaitTask(LogBookRepo().createLogBook(form, RequestKey::generate())).data["id"].get<qint64>();
        openAndSkipTheDQ(logBook);
        // Starts at a value that neither test accepts, so a run that never sets the identifier
        // can't pass the check below.
        qint64 iqID = -1;
        runTheSteps(iqID);
        // A failed QVERIFY in the helper returns only from the helper. Without this test the run
        // would go on with a half-filled IQ and report misleading follow-up errors.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(iqID > 0);

        // The server has every step once, each for this IQ.
        for (int step = 1; step <= 11; ++step) {
            const Json sent = _iq.received(QStringLiteral("api/v1/IQ/Step%1").arg(step));
            QCOMPARE(sent.size(), 1u);
            QCOMPARE(sent[0]["logBookID"], Json(logBook));
            // Step 1 is left out because the identifier is known only after that step has been
            // saved. Step 11 sends the same number under a shorter key than steps 2 to 10.
            if (step > 1)
                QCOMPARE(sent[0][step == 11 ? "qualificationID" : "installationQualificationID"], Json(iqID));
        }
        // The document keeps its full file name here, although the number proposed from it was cut
        // at the first dot.
        QCOMPARE(_iq.received("api/v1/IQ/Step5")[0]["cleaningDocumentName"], Json("Cleaning-SOP.v2.pdf"));
        QCOMPARE(_iq.received("api/v1/IQ/Step10")[0]["reviewer"]["reviewerLastName"], Json("Reviewer"));
        QCOMPARE(_iq.received("api/v1/IQ/Step11")[0]["teamMembers"].back()["reviewerCompanyName"],
                 Json("Scales Service"));
        QCOMPARE(_iq.received("api/v1/IQ/Step6")[0]["instructions"][0]["documentName"], Json("daily check.pdf"));
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the number begins with this prefix. The rest of the number is left open.
        QCOMPARE(_iq.received("api/v1/IQ/Step8")[0]["deviations"][0]["deviationNo"].get<std::string>().rfind("IQ_DA_1_", 0),
                 0u);

        // The OQ goes on from there: its first five steps, with a certificate
        // uploaded for the traceability test, to the briefing.
        auto *oq1 = waitForForm<OQTestBasicFunctionStep1Widget>();
        QVERIFY(oq1);
        for (const QString &key : OQTestBasicFunctionStep1Widget::answerKeys())
            oq1->answer(key, text("LBLYes"));
        saveAndNext(oq1->view(), oqAdjustmentStep2().routeName);
        // Obtained like the IQ's identifier, from the arguments of the route that follows the
        // first save.
        const qint64 oqID = _iq.router()->topRoute().argsOr<StepRouteArgs>().values.qualificationID;
        QVERIFY(oqID > 0);

        auto *oq2 = waitForForm<OQAdjustmentStep2Widget>();
        QVERIFY(oq2);
        oq2->answer("oqStep2BalanceAdjustedBy", text("oq.LBLInternallyadjusted"));
        saveAndNext(oq2->view(), oqMetrologicalTestStep3().routeName);

        auto *oq3 = waitForForm<OQMetrologicalTestStep3Widget>();
        QVERIFY(oq3);
        StepEntryList *tests = oq3->tests();
        // Opens an existing entry for editing instead of adding one. The index counts from 0, so 3
        // is the fourth test, and the same index is used below to find the certificate in the
        // request.
        tests->openDialog(StepEntryList::Mode::Edit, 3);
        QTRY_VERIFY(tests->dialog());
        const QString certificate = pdfFile(QStringLiteral("certificate 0412.pdf"));
        oq3->testEditor()->fileManager().setFileDialog([certificate](QWidget *, const QString &) { return certificate; });
        // The upload must be finished before Done is pressed, or the entry would be stored without
        // the document's name.
        awaitTask(oq3->testEditor()->uploadDocument());
        oq3->testEditor()->choose(text("LBLYes"));
        press(tests->dialog()->box()->doneButton());
        QTRY_VERIFY(!tests->dialog());
        oq3->textField("oqStep3Readability")->setText("0.1 mg");
        oq3->textField("oqStep3WeighingRange")->setText("220 g");
        for (const char *key : {"oqStep3ReadabilityMeets", "oqStep3WeighingRangeMeets"})
            oq3->answer(key, text("LBLYes"));
        saveAndNext(oq3->view(), oqTestProtocolStep4().routeName);

        auto *oq4 = waitForForm<OQTestProtocolStep4Widget>();
        QVERIFY(oq4);
        // Steps 4 and 5 are saved just as they load, which requires that their proposed content is
        // enough to go on.
        saveAndNext(oq4->view(), oqErrorMessageStep5().routeName);
        auto *oq5 = waitForForm<OQErrorMessageStep5Widget>();
        QVERIFY(oq5);
        saveAndNext(oq5->view(), oqBriefingOfUsersStep6().routeName);

        // Checked before the remaining steps are run, so a missing or doubled request is reported
        // close to where it arose.
        for (int step = 1; step <= 5; ++step)
            QCOMPARE(_iq.received(QStringLiteral("api/v1/OQ/Step%1").arg(step)).size(), 1u);
        QCOMPARE(_iq.received("api/v1/OQ/Step3")[0]["operationQualificationID"], Json(oqID));
        QCOMPARE(_iq.received("api/v1/OQ/Step3")[0]["metrologicalTests"][3]["documentName"],
                 Json("certificate 0412.pdf"));

        runTheOQFromTheBriefing(logBook, oqID);
    }

    // Offline the same run writes the local IQ, completes it into the OQ, and
    // its upload sends every step.
    void aUserRunsTheInstallationQualificationOffline()
    {
        const qint64 logBook = _iq.newLogbook(true);
        HomeScreen *home = _iq.program().home();
        QVERIFY(home);
        // Goes straight to the DQ's start page instead of through the dashboard, so the row and
        // view action used by the online run play no part here.
        home->replaceChild(CreateDQRoute());
        QTRY_COMPARE_WITH_TIMEOUT(_iq.program().childRouteName(), CreateDQRoute::name(), waitMs);
        auto *start = qobject_cast<CreateDQScreen *>(page());
        QVERIFY(start);
        QTRY_VERIFY_WITH_TIMEOUT(start->skipLink()->isVisible(), waitMs);
        QTest::mouseClick(start->skipLink(), Qt::LeftButton);
        ConfirmationDialog *skipped = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((skipped = _iq.root()->window()->findChild<ConfirmationDialog *>()) && skipped->isVisible(),
                                 waitMs);
        awaitTask(skipped->press());
        QTRY_COMPARE_WITH_TIMEOUT(_iq.program().childRouteName(), iqVisualCheckStep1().routeName, waitMs);

        qint64 iqID = -1;
        runTheSteps(iqID);
        if (QTest::currentTestFailed())
            return;
        // No server has assigned an identifier, so the route carries 0. The local IQ is therefore
        // looked up by its logbook below.
        QCOMPARE(iqID, 0);
        // The steps must have stayed local: a single request to one of the step addresses fails
        // the test.
        for (int step = 1; step <= 11; ++step)
            QVERIFY(_iq.received(QStringLiteral("api/v1/IQ/Step%1").arg(step)).empty());

        // The local IQ is complete, the chain stands at the OQ.
        const IQView stored = awaitTask(IQData().getIQDetails(QString::number(logBook)));
        // Must hold before the next line, which reads through the optional.
        QVERIFY(stored.data);
        QCOMPARE(stored.data->installationQualificationStatus, std::optional<qint64>(3));
        const Json status = QualificationProgram::localStatus(logBook);
        QCOMPARE(status["currentQualification"], Json("OQ"));

        // The upload sends the whole IQ with its documents.
        QVERIFY(awaitTask(IQSync().callIQAPI(QString::number(logBook), RequestKey::generate())));
        const Json sync = _iq.received("api/v1/IQ/Sync");
        // All eleven steps travel in one request, in contrast to the online run with one request
        // per step.
        QCOMPARE(sync.size(), 1u);
        // Each step has to be present as an object; a missing or null one fails. The message
        // carries the step's number, since the expression alone wouldn't tell which pass of the
        // loop failed.
        for (int step = 1; step <= 11; ++step)
            QVERIFY2(sync[0][QStringLiteral("installationQualificationStep%1").arg(step).toStdString()].is_object(),
                     qPrintable(QString::number(step)));
        // The upload nests the file under its own object with a fileName, where the online request
        // has a flat cleaningDocumentName. Both must give the same full name.
        QCOMPARE(sync[0]["installationQualificationStep5"]["cleaningDocument"]["fileName"], Json("Cleaning-SOP.v2.pdf"));
        QCOMPARE(sync[0]["installationQualificationStep8"]["deviations"].size(), 1u);
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here, after the declaration, for the program to link.
TULVO_TEST_MAIN(tst_IQEndToEnd)
#include "tst_IQEndToEnd.moc"

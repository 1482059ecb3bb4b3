#include "../dq/DQScreenTestSupport.h"

#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/oq/OQFinalReportStep9Widget.h"
#include "presentation/screens/oq/OQSteps.h"
#include "repository/IQRepo.h"
#include "repository/OQRepo.h"
#include "servicelayer/data/OQData.h"
#include "support/DialogShot.h"
#include "support/SignedPeople.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using OQFinalReportStep9Screen = StepScreenOf<OQFinalReportStep9Widget>;

// OQ step 9, the final report, against the stand-in server (online) and the
// program's local database (offline). The form is the IQ's final report's,
// whose answers and checks are tested there.
class tst_OQStep9 : public QObject {
    Q_OBJECT

    QualificationProgram _oq;

    // Makes the OQ through the repository instead of step 1's form, so step 1's answers stay out
    // of it. If the reply holds no identifier, the conversion throws instead of passing on a false
    // one.
    static qint64 onlineOQ(qint64 logBook)
    {
        return awaitTask(OQRepo().createOQStep1({{"logBookID", logBook}, {"language", "en"}}))
            .data["operationQualificationID"]
            .get<qint64>();
    }

    // The logbook's IQ whose final report Rita Review signed, with her signature.
    static void reviewedIQ(qint64 logBook)
    {
        // The IQ has to exist first, because the step 10 update below names it by the identifier
        // taken from this reply.
        const qint64 iq = awaitTask(IQRepo().createIQStep1({{"logBookID", logBook}, {"language", "en"}}))
                              .data["installationQualificationID"]
                              .get<qint64>();
        // The reviewer is turned into JSON first, so that a fixed reviewed date can be set as
        // plain text, independent of the clock.
        Json reviewer = signedReviewer("Rita", "Review", "QA lead").toJson();
        reviewer["reviewedDate"] = "2024-05-03T11:00:00";
        // Saved as final and with the signature included. Only so can reviewerOfTheIQ tell a
        // reviewer taken over by name from one copied whole.
        awaitTask(IQRepo().updateIQStep10({{"logBookID", logBook},
                                           {"installationQualificationID", iq},
                                           {"assessmentOfIQ", "x"},
                                           {"qualificationCompleted", "Yes"},
                                           {"reservationDetails", ""},
                                           {"userID", "1"},
                                           {"reviewer", reviewer},
                                           {"language", "en"},
                                           {"isSavedForLater", false}}));
    }

    // A local OQ at step 8; the logbook's common values with a signed reviewer.
    static void offlineOQ(qint64 logBook, bool withReviewer = true)
    {
        // A local OQ has no identifier from the server, so it carries 0, and the offline tests
        // open the step with qualificationID 0 to match.
        OQDetails record;
        record.logBookID = logBook;
        record.operationQualificationID = 0;
        record.operationQualificationStatus = 1;
        record.operationQualificationStep1 = OperationQualificationStep1();
        Executor executor;
        executor.executedBy = QString::fromLatin1(QualificationProgram::demoUserId);
        record.executor = executor;
        // Step 8 is stored as saved, not as a draft, which makes step 9 the next one to do. A
        // failed QVERIFY leaves only this helper: the test is marked as failed, but its caller
        // runs on.
        QVERIFY(awaitTask(OQData().updateOQ(record, false, 8)));
        // Returning here leaves the common values as the new logbook has them, which is the case
        // offlineWithoutReviewer needs.
        if (!withReviewer)
            return;
        // The values are read, changed and written back as a whole, so that replacing the reviewer
        // does not drop the other common values.
        CommonValues values = CommonValues::fromJson(awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data);
        Reviewer reviewer = signedReviewer("Otto", "Offline", "Lab head");
        // savedOffline compares this full name: after an unsigned draft it must still be Otto
        // Offline, after a signature it must be Sam Signer.
        reviewer.reviewerFullName = "Otto Offline";
        values.reviewer = reviewer;
        QCOMPARE(awaitTask(LogBookData().updateCommonValues(values)), 1);
    }

    // Hands out the values as JSON instead of a CommonValues object, so that a comparison before
    // and after covers whatever keys the call returns.
    static Json localCommonValues(qint64 logBook)
    {
        return awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data;
    }

    // Opens the step by its route and digs the form out of the screen. The result can be null, so
    // the callers check it before they use it.
    OQFinalReportStep9Widget *openStep9(StepRouteValues values)
    {
        auto *screen = _oq.openStep<OQFinalReportStep9Screen>(oqFinalReportStep9().route(values));
        return formOf<OQFinalReportStep9Widget>(screen);
    }

    // Gives both answers without reservations, so no details are asked for. Only the reviewer's
    // signature is then missing, which refusedUnsigned relies on: nothing else is left to refuse
    // the save for.
    static void answer(OQFinalReportStep9Widget *form)
    {
        form->chooseAssessment(text("iq.LBLWithoutcrucialdeviation"));
        form->chooseCompletion(text("LBLYes"));
    }

private slots:
    // When this check fails, Qt Test runs none of the test functions, so they can count on a
    // started program.
    void initTestCase() { QVERIFY(_oq.start()); }

    // Qt Test calls this after a failed test too, so a check that returned early cannot leave its
    // dialog over the next test's window.
    void cleanup()
    {
        for (QDialog *d : _oq.root()->findChildren<QDialog *>())
            d->close();
        _oq.waitForLoader();
        // There may be no snack bar, and delete accepts null. One left behind could satisfy a
        // later test that expects its own message.
        delete SnackBar::current(_oq.root());
    }

    void cleanupTestCase() { _oq.stop(); }

    // The proposed reviewer is the IQ's (asked for as type 1002, the logbook
    // as text), by name only: his stored signature is never used.
    void reviewerOfTheIQ()
    {
        // The IQ must be reviewed before the step opens, because the form asks for the reviewer
        // while opening, and exactly one such request is expected.
        const qint64 logBook = _oq.newLogbook(false);
        reviewedIQ(logBook);
        OQFinalReportStep9Widget *form = openStep9({.qualificationID = onlineOQ(logBook), .stepNo = 9});
        QVERIFY(form);
        const Json asked = _oq.received("api/v1/LogBook/Reviewer");
        QCOMPARE(asked.size(), 1u);
        QCOMPARE(asked[0]["qualificationTypeID"], Json(1002));
        QCOMPARE(asked[0]["logBookID"], Json(std::to_string(logBook)));
        QCOMPARE(form->reviewer().reviewerFirstName, std::optional<QString>("Rita"));
        // The stored reviewer had a signature, yet only his name may arrive. With value_or, an
        // unset signature and an empty one count alike.
        QVERIFY(form->reviewer().signature.value_or(QString()).isEmpty());
        QVERIFY(!form->reviewer().reviewerIsAgreementSigned.value_or(false));
        // Dana is the program's own user, whom savedOffline finds again as the step's executor
        // with the id 1.
        QCOMPARE(form->officerField()->text(), QStringLiteral("Dana Demo"));
        form->requestReview();
        SignaturePadDialogBox *dialog = nullptr;
        // The dialog may appear only after some events have run, so the search is repeated. The
        // assignment stands in its own parentheses to make the pointer found the value that is
        // checked.
        QTRY_VERIFY((dialog = _oq.root()->findChild<SignaturePadDialogBox *>()));
        QCOMPARE(dialog->firstNameField()->text(), QStringLiteral("Rita"));
        QVERIFY(dialog->pad());
        // Having no widget for a stored signature is as good as having a hidden one. The null test
        // comes first, so the second half is reached only with a widget.
        QVERIFY(!dialog->storedSignatureImage() || !dialog->storedSignatureImage()->isVisibleTo(dialog));
        // Leaving the dialog without signing must leave the form unsigned: a proposed name does
        // not count as a signature.
        dialog->reject();
        QVERIFY(!form->isSigned());
    }

    // Unsigned, save and next scrolls to "reviewed and passed by" and sends nothing.
    void refusedUnsigned()
    {
        const qint64 logBook = _oq.newLogbook(false);
        // A low window gives the form something to scroll. If the whole form were in view, the
        // check on the label would pass without any scrolling.
        _oq.root()->resize(1000, 560);
        OQFinalReportStep9Widget *form = openStep9({.qualificationID = onlineOQ(logBook), .stepNo = 9});
        QVERIFY(form);
        // The lists are compared element by element, so the order of the buttons counts as well as
        // their kinds.
        QCOMPARE(form->view()->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        answer(form);
        QScrollArea *scroll = form->view()->scrollArea();
        // Starting from the top makes sure that the label comes into view through the refused save
        // and was not there by chance.
        scroll->verticalScrollBar()->setValue(0);
        awaitTask(form->view()->saveAndNext());
        QVERIFY(SnackBar::current(form->view()));
        // Maps the label's centre into the viewport and waits until it lies inside, as the scroll
        // may need some turns of the event loop. A label cut off at its edge still passes.
        QTRY_VERIFY(scroll->viewport()->rect().contains(
            form->reviewedByLabel()->mapTo(scroll->viewport(), form->reviewedByLabel()->rect().center())));
        // No request and an unchanged route together show that the save stopped before anything
        // was sent.
        QVERIFY(_oq.received("api/v1/OQ/Step9").empty());
        QCOMPARE(_oq.program().childRouteName(), oqFinalReportStep9().routeName);
    }

    // A draft before the review: key by key, the reviewer's names without
    // signature or agreement, the draft's date.
    void draftReviewerBody()
    {
        const qint64 logBook = _oq.newLogbook(false);
        reviewedIQ(logBook);
        const qint64 oq = onlineOQ(logBook);
        OQFinalReportStep9Widget *form = openStep9({.qualificationID = oq, .stepNo = 9});
        QVERIFY(form);
        // Only the assessment is chosen: a draft goes through without the signature that save and
        // next insists on.
        form->chooseAssessment(text("iq.LBLCrucialdeviationeliminated"));
        awaitTask(form->view()->saveForLater());
        const Json sent = _oq.received("api/v1/OQ/Step9");
        QCOMPARE(sent.size(), 1u);
        // The key names are compared as a list before the values, so an added or missing key fails
        // even when the values checked below are right.
        QCOMPARE(QualificationProgram::keys(sent[0]),
                 (QStringList{"logBookID", "operationQualificationID", "userID", "oqStep9AssessmentOfOQ",
                              "oqStep9QualificationSuccessfull", "oqStep9DetailsOfReservation",
                              "qualificationCreatedDate", "reviewer", "language", "isSavedForLater"}));
        QCOMPARE(sent[0]["userID"], Json("1"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(true));
        QCOMPARE(sent[0]["oqStep9AssessmentOfOQ"], Json(text("iq.LBLCrucialdeviationeliminated").toStdString()));
        const Json &reviewer = sent[0]["reviewer"];
        QCOMPARE(QualificationProgram::keys(reviewer),
                 (QStringList{"reviewerFirstName", "reviewerLastName", "reviewerDesignation", "reviewerSignature",
                              "reviewedDate", "reviewerIsAgreementSigned", "language"}));
        QCOMPARE(reviewer["reviewerFirstName"], Json("Rita"));
        // The key is kept with an empty text instead of being dropped, though the IQ's record does
        // hold Rita's signature.
        QCOMPARE(reviewer["reviewerSignature"], Json(""));
        // This date marks a report nobody has reviewed yet; savedOnline checks that a signed
        // report carries another one.
        QCOMPARE(reviewer["reviewedDate"], Json("1753-01-01T00:00:00"));
        QCOMPARE(reviewer["reviewerIsAgreementSigned"], Json(false));
        // A refused save shows a snack bar too, so the bar alone does not prove a saved draft. The
        // body received above does.
        QVERIFY(SnackBar::current(form->view()));
    }

    // Signed: the whole body; step 10 opens editable at step 10.
    void savedOnline()
    {
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = onlineOQ(logBook);
        OQFinalReportStep9Widget *form = openStep9({.qualificationID = oq, .stepNo = 9});
        QVERIFY(form);
        form->chooseAssessment(text("iq.LBLCrucialdeviation"));
        // This answer brings the details field with it; completionEdits shows that the field is
        // hidden for Yes.
        form->chooseCompletion(text("LBLWithreservations"));
        form->detailsField()->setText("Drift to be watched");
        // Tells the button's look by the start of its style sheet. Polishing is forced first, so
        // that a style set only at that moment is already in place when the text is read.
        const auto outlined = [](TulvoButton *button) {
            button->ensurePolished();
            return button->textButton()->styleSheet().startsWith(
                QStringLiteral("QPushButton { background: rgba(254,254,254,255);"));
        };
        // Checked before and after signing, so that the change of look is tied to the signature.
        QVERIFY(!outlined(form->requestReviewButton()));
        const Reviewer signedBy = signedReviewer("Sam", "Signer", "QA");
        // Hands the signed reviewer straight to the form, so this test needs neither the dialog
        // nor a drawn signature.
        form->onReviewerSigned(signedBy);
        QCOMPARE(form->reviewerNameField()->text(), QStringLiteral("Sam Signer"));
        // The request can be signed again but is no longer the step's next action.
        QVERIFY(outlined(form->requestReviewButton()));
        QVERIFY(form->requestReviewButton()->textButton()->isEnabled());
        awaitTask(form->view()->saveAndNext());
        QTRY_COMPARE(_oq.program().childRouteName(), oqSignatureIdentificationStep10().routeName);
        const Json sent = _oq.received("api/v1/OQ/Step9");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["operationQualificationID"], Json(oq));
        // The answer travels as its English wording, not as the text key it was chosen by.
        QCOMPARE(sent[0]["oqStep9QualificationSuccessfull"], Json("With reservations"));
        QCOMPARE(sent[0]["oqStep9DetailsOfReservation"], Json("Drift to be watched"));
        QCOMPARE(sent[0]["reviewer"]["reviewerSignature"], Json(signedBy.signature->toStdString()));
        QCOMPARE(sent[0]["reviewer"]["reviewerIsAgreementSigned"], Json(true));
        // The date is only required to differ from the draft's; its exact value is left open.
        QVERIFY(sent[0]["reviewer"]["reviewedDate"] != Json("1753-01-01T00:00:00"));
        // The arguments of the route on top show how step 10 was opened: for the same OQ, one step
        // further and still to be filled in.
        const auto next = _oq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, oq);
        QCOMPARE(next.stepNo, 10);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft);
    }

    // Two flags would give four cases. Save and next without a signature is left out, because the
    // step refuses it.
    void savedOffline_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addColumn<bool>("signs");
        QTest::addRow("save and next") << false << true;
        QTest::addRow("draft signed") << true << true;
        QTest::addRow("draft unsigned") << true << false;
    }

    // Offline: the user as the step's executor; a reviewer who signed here is
    // the OQ's and the logbook's; an unsigned draft leaves the common values' reviewer.
    void savedOffline()
    {
        QFETCH(bool, isSavedForLater);
        QFETCH(bool, signs);
        const qint64 logBook = _oq.newLogbook(true);
        offlineOQ(logBook);
        OQFinalReportStep9Widget *form = openStep9({.qualificationID = 0, .stepNo = 9});
        QVERIFY(form);
        // Offline the proposal comes from the logbook's common values, where offlineOQ put Otto.
        // As online, his signature does not come along.
        QCOMPARE(form->reviewer().reviewerFirstName, std::optional<QString>("Otto"));
        QVERIFY(form->reviewer().signature.value_or(QString()).isEmpty());
        answer(form);
        if (signs)
            form->onReviewerSigned(signedReviewer("Sam", "Signer", "QA"));
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        // Read back from the database after the save, so the checks see what was stored and not
        // what the form still holds.
        const Json oq = localOQ(logBook);
        const Json &step = oq["operationQualificationStep9"];
        QCOMPARE(step["isSavedForLater"], Json(isSavedForLater));
        QCOMPARE(step["oqStep9QualificationSuccessfull"], Json("Yes"));
        // offlineOQ stored an executor with nothing but the id, so the name and the signature
        // found here were added by saving this step.
        QCOMPARE(step["executor"]["executorFirstName"], Json("Dana"));
        QCOMPARE(step["executor"]["executedBy"], Json("1"));
        QVERIFY(!step["executor"]["executorSignature"].get<std::string>().empty());
        const Json values = localCommonValues(logBook);
        if (signs) {
            QCOMPARE(step["reviewer"]["reviewerFullName"], Json("Sam Signer"));
            QCOMPARE(oq["reviewer"]["reviewerFullName"], Json("Sam Signer"));
            QCOMPARE(values["reviewer"]["reviewerFullName"], Json("Sam Signer"));
        } else {
            QCOMPARE(step["reviewer"]["reviewerSignature"], Json(""));
            // The key may be missing or null. It is asked for first, because reading a missing key
            // of a constant JSON object is undefined.
            QVERIFY(!oq.contains("reviewer") || oq["reviewer"].is_null());
            QCOMPARE(values["reviewer"]["reviewerFullName"], Json("Otto Offline"));
        }
        const Json status = QualificationProgram::localStatus(logBook)["operationQualificationStatus"];
        // The progress names the step just saved, 9, also after save and next, while the route to
        // the next step carries 10.
        QCOMPARE(status["stepNo"], Json(9));
        QCOMPARE(status["isSavedDraft"], Json(isSavedForLater));
        QVERIFY(_oq.received("api/v1/OQ/Step9").empty());
        if (!isSavedForLater)
            QTRY_COMPARE(_oq.program().childRouteName(), oqSignatureIdentificationStep10().routeName);
    }

    // The common values, the record and the progress are written together: a
    // failed record write changes none of them, and no success is shown.
    void offlineFailureChangesNothing()
    {
        const qint64 logBook = _oq.newLogbook(true);
        offlineOQ(logBook);
        // The three snapshots are taken before the step opens, so a stray write while opening
        // would show up as well.
        const Json valuesBefore = localCommonValues(logBook);
        const Json oqBefore = localOQ(logBook);
        const Json statusBefore = QualificationProgram::localStatus(logBook);
        OQFinalReportStep9Widget *form = openStep9({.qualificationID = 0, .stepNo = 9});
        QVERIFY(form);
        answer(form);
        form->onReviewerSigned(signedReviewer("Sam", "Signer", "QA"));
        // The trigger fires only when the column oq is updated. ABORT undoes the failing statement
        // but keeps earlier writes of an open transaction, so the common values and the progress
        // stay unchanged only if the saving code rolls back.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral(
            "CREATE TEMP TRIGGER failOQWrite BEFORE UPDATE OF oq ON TulvoLogBook "
            "BEGIN SELECT RAISE(ABORT, 'forced failure of the record write'); END")));
        awaitTask(form->view()->saveAndNext());
        // Dropped before the comparisons: a failed one returns at once, and a trigger left in
        // place would break the offline saves of later tests.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DROP TRIGGER failOQWrite")));
        // Had the common values been written on their own, Sam would stand here in place of Otto.
        QCOMPARE(localCommonValues(logBook), valuesBefore);
        QCOMPARE(localOQ(logBook), oqBefore);
        QCOMPARE(QualificationProgram::localStatus(logBook), statusBefore);
        QCOMPARE(_oq.program().childRouteName(), oqFinalReportStep9().routeName);
    }

    // Offline common values without a reviewer: the step opens with an empty one.
    void offlineWithoutReviewer()
    {
        const qint64 logBook = _oq.newLogbook(true);
        offlineOQ(logBook, false);
        OQFinalReportStep9Widget *form = openStep9({.qualificationID = 0, .stepNo = 9});
        QVERIFY(form);
        // An unset name and an empty one both count as no reviewer.
        QVERIFY(form->reviewer().reviewerFirstName.value_or(QString()).isEmpty());
    }

    void completionEdits_data()
    {
        // The first two columns hold text keys, which the test turns into the shown texts itself.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("details");
        // Recorded: each field with its new value; empty: the answer alone.
        QTest::addColumn<QStringList>("recorded");
        QTest::addRow("Yes to with reservations")
            << "LBLYes" << "LBLWithreservations" << "Scale drifts"
            << QStringList{"oqStep9QualificationSuccessfull=With reservations",
                           "oqStep9DetailsOfReservation=Scale drifts"};
        // Leaving "with reservations" empties the details, so they are recorded with an empty new
        // value, written as nothing after the equals sign.
        QTest::addRow("with reservations to No")
            << "LBLWithreservations" << "LBLNo" << QString()
            << QStringList{"oqStep9QualificationSuccessfull=No", "oqStep9DetailsOfReservation="};
        // Neither answer has details, so completionChanges returns nothing although the answer did
        // change.
        QTest::addRow("Yes to No") << "LBLYes" << "LBLNo" << QString() << QStringList{};
    }

    // Edit mode of a completed OQ: the answer moving between "with
    // reservations" and Yes/No records the details with it under one comment.
    void completionEdits()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, details);
        QFETCH(QStringList, recorded);
        Json record = OperationQualificationStep9().toJson();
        record["oqStep9AssessmentOfOQ"] = text("iq.LBLCrucialdeviation").toStdString();
        record["oqStep9QualificationSuccessfull"] = text(qPrintable(from)).toStdString();
        // Old details exist only where the record says "with reservations", matching the answer
        // for which the form shows the field.
        record["oqStep9DetailsOfReservation"] = from == "LBLWithreservations" ? "Old details" : "";
        // The view is built from the record alone, so no logbook is needed. Its route and load
        // describe a completed OQ shown read-only with status 3, for which the edit switch checked
        // below must exist.
        StepView view(oqFinalReportStep9(),
                      {.logBookID = "3",
                       .route = {.qualificationID = 5, .isReadOnly = true, .isCompleted = true, .stepNo = 10},
                       .load = {.stepRecord = record, .isReadOnly = true, .status = 3}},
                      [](StepView *v) -> StepForm * { return new OQFinalReportStep9Widget(v, {}); });
        auto *form = qobject_cast<OQFinalReportStep9Widget *>(view.form());
        QVERIFY(form);
        QVERIFY(view.editSwitch());
        // The view is not shown here, so isVisible would be false even for a field that belongs on
        // the form; isVisibleTo asks about the form only.
        QCOMPARE(form->detailsField()->isVisibleTo(form), from == "LBLWithreservations");
        form->chooseCompletion(text(qPrintable(to)));
        // A row without details leaves the field alone, so the empty value expected on the way to
        // No must come from the form itself.
        if (!details.isEmpty())
            form->detailsField()->setText(details);
        QStringList changes;
        // Each change becomes one text such as "oqStep9QualificationSuccessfull=No". The order
        // counts too: the answer first, then its details.
        for (const EditedFieldTransaction &t : form->completionChanges())
            changes << t.fieldKey.value_or(QString()) + "=" + QString::fromStdString(t.newValue.get<std::string>());
        QCOMPARE(changes, recorded);
    }

    // Pictures for a look by eye, when TULVO_SHOT_DIR names a folder.
    void screenshots()
    {
        // Without the variable the test is reported as skipped, not as failed.
        if (!qEnvironmentVariableIsSet("TULVO_SHOT_DIR"))
            QSKIP("TULVO_SHOT_DIR is not set");
        // Makes missing parent folders too, and succeeds when the folder is already there.
        QDir().mkpath(dialogShotFolder());
        const qint64 logBook = _oq.newLogbook(false);
        reviewedIQ(logBook);
        OQFinalReportStep9Widget *form = openStep9({.qualificationID = onlineOQ(logBook), .stepNo = 9});
        QVERIFY(form);
        form->chooseAssessment(text("iq.LBLCrucialdeviation"));
        form->chooseCompletion(text("LBLWithreservations"));
        form->detailsField()->setText("Drift to be watched");
        QWidget *window = form->window();
        const QSize size = window->size();
        for (const int width : {1000, 1600}) {
            window->resize(width, 900);
            // Lets the events of the resize run, so that the picture shows the new layout.
            QTest::qWait(50);
            form->requestReview();
            SignaturePadDialogBox *dialog = nullptr;
            QTRY_VERIFY((dialog = _oq.root()->findChild<SignaturePadDialogBox *>()));
            saveDialogShot(dialog, QSize(width, 900), QStringLiteral("oq-step9-reviewer"));
            dialog->reject();
            // Closing may delete the dialog or merely hide it. Its visibility is asked only while
            // such a dialog still exists, so a pointer to a deleted one is not used.
            QTRY_VERIFY(!_oq.root()->findChild<SignaturePadDialogBox *>() || !dialog->isVisible());
            form->onReviewerSigned(signedReviewer("Sam", "Signer", "QA"));
            QTest::qWait(50);
            // The width goes into the name, which gives oq-step9-1000.png and oq-step9-1600.png.
            QVERIFY(window->grab().save(dialogShotFolder() + QStringLiteral("/oq-step9-%1.png").arg(width)));
        }
        // The window is shared with the other tests, so it gets its former size back.
        window->resize(size);
    }
};

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included below it.
TULVO_TEST_MAIN(tst_OQStep9)
#include "tst_OQStep9.moc"

/*
 * Drives the form of IQ step 10 and checks what it shows, which bodies reach the server and what
 * the local database holds afterwards. The tests that go through the running program share `_iq`,
 * which is started once and cleared of dialogs and snack bars after each test. They create a
 * logbook first, then an IQ in it, and then open the step, because the form takes its values from
 * the route and the stored records. Answers and signers go in through the form's own methods, and
 * a save goes through its view. Two tests build a StepView by hand instead, with a record made in
 * the test.
 */
#include "../dq/DQScreenTestSupport.h"

#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/iq/IQFinalReportStep10Widget.h"
#include "presentation/screens/iq/IQSteps.h"
#include "repository/IQRepo.h"
#include "servicelayer/data/IQData.h"
#include "support/MetaTypes.h"
#include "support/SignedPeople.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using IQFinalReportStep10Screen = StepScreenOf<IQFinalReportStep10Widget>;

// IQ step 10, the final report, against the stand-in server (online) and the
// program's local database (offline).
class tst_IQStep10 : public QObject {
    Q_OBJECT

    QualificationProgram _iq;

    // Creates the IQ through its first step, with no more than a logbook and a language, and
    // returns the id from the reply. The tests put that id in the route and compare it with the id
    // in the body the form sends.
    static qint64 onlineIQ(qint64 logBook)
    {
        return awaitTask(IQRepo().createIQStep1({{"logBookID", logBook}, {"language", "en"}}))
            .data["installationQualificationID"]
            .get<qint64>();
    }

    // The logbook's DQ reviewed by Rita Review, with her signature.
    qint64 reviewedDQ(qint64 logBook)
    {
        const qint64 dqID = _iq.newDQ(logBook);
        // The signature is part of this reviewer on purpose: padStartsEmpty shows that step 10
        // takes over the name and designation from here but leaves the signature behind.
        Json reviewer = signedReviewer("Rita", "Review", "QA lead").toJson();
        reviewer["reviewedDate"] = "2024-05-03T11:00:00";
        // The logbook id travels as a string in this call, while createIQStep1 takes it as a
        // number. The review is dated 3 May, one day after the execution.
        awaitTask(LogBookRepo().reviewLogBook({{"reviewer", reviewer},
                                              {"logBookID", std::to_string(logBook)},
                                              {"executor", {{"executedDate", "2024-05-02T11:00:00"}}},
                                              {"qualificationName", 1001},
                                              {"qualificationID", dqID}}));
        return dqID;
    }

    // A local IQ at step 9; the logbook's common values with a signed reviewer.
    static void offlineIQ(qint64 logBook)
    {
        IQDetails record;
        record.logBookID = logBook;
        // An IQ made offline has the id 0, and the offline tests open their route with the same 0;
        // the logbook tells the records apart.
        record.installationQualificationID = 0;
        record.installationQualificationStatus = 1;
        record.installationQualificationStep1 = InstallationQualificationStep1();
        Executor executor;
        executor.executedBy = QString::fromLatin1(QualificationProgram::demoUserId);
        record.executor = executor;
        // The 9 is the step the progress is left at, so that step 10 is the next one to fill in. A
        // failed check in this helper returns from the helper alone: the calling test still runs
        // on, already marked as failed.
        QVERIFY(awaitTask(IQData().updateIQ(record, false, 9)));
        // The common values are read, given a reviewer and written back whole, so that the other
        // values of the logbook stay as newLogbook left them.
        const Json stored = awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data;
        CommonValues values = CommonValues::fromJson(stored);
        Reviewer reviewer = signedReviewer("Otto", "Offline", "Lab head");
        // The full name is set by hand because the unsigned draft in savedOffline looks for
        // exactly "Otto Offline" in the common values after the save.
        reviewer.reviewerFullName = "Otto Offline";
        values.reviewer = reviewer;
        QCOMPARE(awaitTask(LogBookData().updateCommonValues(values)), 1);
    }

    // Returns the raw Json and not a CommonValues, so that offlineFailureChangesNothing can
    // compare the whole content before and after a save.
    static Json localCommonValues(qint64 logBook)
    {
        return awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data;
    }

    // The route values decide the mode of the form: stepNo 10 opens it for input, while stepNo 11
    // in readOnlyShowsSaved opens the same step read-only without any flag being set. Callers
    // check the returned pointer before they use it.
    IQFinalReportStep10Widget *openStep10(StepRouteValues values)
    {
        auto *screen = _iq.openStep<IQFinalReportStep10Screen>(iqFinalReportStep10().route(values));
        return formOf<IQFinalReportStep10Widget>(screen);
    }

    // Picks the two answers that ask for no reservation details, so that a reviewer's signature is
    // the one thing still missing before save and next.
    static void answer(IQFinalReportStep10Widget *form)
    {
        form->chooseAssessment(text("iq.LBLWithoutcrucialdeviation"));
        form->chooseCompletion(text("LBLYes"));
    }

private slots:
    void initTestCase() { QVERIFY(_iq.start()); }

    void cleanup()
    {
        // A check that fails returns from its test at once and can leave a dialog open. Closing
        // the dialogs here keeps the next test from finding an old one with findChild.
        for (QDialog *d : _iq.root()->findChildren<QDialog *>())
            d->close();
        _iq.waitForLoader();
        // Deleting a null pointer does nothing, so this also holds for a test that ended without a
        // snack bar.
        delete SnackBar::current(_iq.root());
    }

    void cleanupTestCase() { _iq.stop(); }

    // Without the reviewer's signature save and next points at the review and sends nothing.
    void refusedUnsigned()
    {
        const qint64 logBook = _iq.newLogbook(false);
        // The arguments are evaluated before the step opens, so the IQ exists on the server by the
        // time the form asks for it.
        IQFinalReportStep10Widget *form = openStep10({.qualificationID = onlineIQ(logBook), .stepNo = 10});
        QVERIFY(form);
        QCOMPARE(form->officerField()->text(), QStringLiteral("Dana Demo"));
        // The block with the reviewer's name appears once somebody has signed; savedOnline checks
        // the other side of this.
        QVERIFY(!form->reviewerBlock());
        QCOMPARE(form->view()->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        answer(form);
        // checkBeforeSave is called alone first, to show that the check itself raises the snack
        // bar. saveAndNext then takes the full way of the button, and the missing request and the
        // unchanged route show that it stopped there.
        QVERIFY(!form->checkBeforeSave());
        QVERIFY(SnackBar::current(form->view()));
        awaitTask(form->view()->saveAndNext());
        QVERIFY(_iq.received("api/v1/IQ/Step10").empty());
        QCOMPARE(_iq.program().childRouteName(), iqFinalReportStep10().routeName);
    }

    // Both answers missing: both error lines; the details are asked for only with reservations.
    void answerChecks()
    {
        const qint64 logBook = _iq.newLogbook(false);
        IQFinalReportStep10Widget *form = openStep10({.qualificationID = onlineIQ(logBook), .stepNo = 10});
        QVERIFY(form);
        // Signing first takes the signature out of the picture: the refusals below can then come
        // from the answers alone.
        form->onReviewerSigned(signedReviewer("Rita", "Review", "QA lead"));
        QVERIFY(!form->checkBeforeSave());
        // isVisibleTo asks whether the label would show if the form were shown, so the result does
        // not depend on the window being on the screen.
        QVERIFY(form->assessmentField()->errorLabel()->isVisibleTo(form));
        QVERIFY(form->completionField()->errorLabel()->isVisibleTo(form));
        // "With reservations" is a complete answer only together with details: the field appears,
        // and the check fails with its own error text until something is typed in.
        form->chooseAssessment(text("iq.LBLCrucialdeviation"));
        form->chooseCompletion(text("LBLWithreservations"));
        QVERIFY(form->detailsField()->isVisibleTo(form));
        QVERIFY(!form->checkBeforeSave());
        QCOMPARE(form->detailsField()->errorText(), text("oq.LBLPleaseprovideinputfordetailsofreservation"));
        form->detailsField()->setText("Calibration pending");
        QVERIFY(form->checkBeforeSave());
        // Moving away from "with reservations" hides the field and also empties it. Otherwise
        // "Calibration pending" would be saved along with an answer that has no reservation.
        form->chooseCompletion(text("LBLNo"));
        QVERIFY(!form->detailsField()->isVisibleTo(form));
        QVERIFY(form->detailsField()->text().isEmpty());
        QVERIFY(form->checkBeforeSave());
    }

    // The dialog proposes the design qualification's reviewer by name, with an empty pad.
    void padStartsEmpty()
    {
        const qint64 logBook = _iq.newLogbook(false);
        // The DQ has to be reviewed before the step opens, since the proposed reviewer comes from
        // that review.
        reviewedDQ(logBook);
        IQFinalReportStep10Widget *form = openStep10({.qualificationID = onlineIQ(logBook), .stepNo = 10});
        QVERIFY(form);
        QCOMPARE(form->reviewer().reviewerFirstName, std::optional<QString>("Rita"));
        // An absent signature and an empty one count the same here; value_or brings both to an
        // empty string.
        QVERIFY(form->reviewer().signature.value_or(QString()).isEmpty());
        QVERIFY(!form->reviewer().reviewerIsAgreementSigned.value_or(false));
        form->requestReview();
        SignaturePadDialogBox *dialog = nullptr;
        // QTRY_VERIFY keeps the event loop running and repeats the search until the dialog is
        // there or the time is up. The inner parentheses hold an assignment, so the pointer found
        // is also kept for the checks that follow.
        QTRY_VERIFY((dialog = _iq.root()->findChild<SignaturePadDialogBox *>()));
        QCOMPARE(dialog->firstNameField()->text(), QStringLiteral("Rita"));
        QCOMPARE(dialog->designationField()->text(), QStringLiteral("QA lead"));
        // The reviewer's dialog has no company field, unlike the one step 11 opens for a member.
        QVERIFY(!dialog->companyField());
        QVERIFY(dialog->pad());
        QVERIFY(!dialog->storedSignatureImage() || !dialog->storedSignatureImage()->isVisibleTo(dialog));
        // Leaving the dialog without submitting must not turn the proposed reviewer into a signed
        // one.
        dialog->reject();
        QVERIFY(!form->isSigned());
    }

    // A draft before the review: the proposed reviewer's names without signature, the draft's date.
    void draftReviewerBody()
    {
        const qint64 logBook = _iq.newLogbook(false);
        reviewedDQ(logBook);
        const qint64 iq = onlineIQ(logBook);
        IQFinalReportStep10Widget *form = openStep10({.qualificationID = iq, .stepNo = 10});
        QVERIFY(form);
        // One of the two answers is left open: a draft is sent even so, with an empty string for
        // qualificationCompleted.
        form->chooseAssessment(text("iq.LBLCrucialdeviationeliminated"));
        awaitTask(form->view()->saveForLater());
        const Json sent = _iq.received("api/v1/IQ/Step10");
        QCOMPARE(sent.size(), 1u);
        // Two lists are compared, so a key that is missing, added or in another place fails the
        // test.
        QCOMPARE(QualificationProgram::keys(sent[0]),
                 (QStringList{"logBookID", "installationQualificationID", "assessmentOfIQ", "qualificationCompleted",
                              "reservationDetails", "qualificationCreatedDate", "userID", "reviewer", "language",
                              "isSavedForLater"}));
        QCOMPARE(sent[0]["userID"], Json("1"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(true));
        QCOMPARE(sent[0]["qualificationCompleted"], Json(""));
        // A reference into `sent`, which therefore has to stay alive until the end of the test.
        const Json &reviewer = sent[0]["reviewer"];
        QCOMPARE(QualificationProgram::keys(reviewer),
                 (QStringList{"reviewerFirstName", "reviewerLastName", "reviewerDesignation", "reviewerSignature",
                              "reviewedDate", "reviewerIsAgreementSigned", "language"}));
        QCOMPARE(reviewer["reviewerFirstName"], Json("Rita"));
        QCOMPARE(reviewer["reviewerDesignation"], Json("QA lead"));
        QCOMPARE(reviewer["reviewerSignature"], Json(""));
        // The date that stands for "not reviewed yet". savedOnline checks that a signed reviewer
        // no longer carries it.
        QCOMPARE(reviewer["reviewedDate"], Json("1753-01-01T00:00:00"));
        QCOMPARE(reviewer["reviewerIsAgreementSigned"], Json(false));
    }

    // Signed: the whole body; step 11 opens; the server's IQ now has the reviewer.
    void savedOnline()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = onlineIQ(logBook);
        IQFinalReportStep10Widget *form = openStep10({.qualificationID = iq, .stepNo = 10});
        QVERIFY(form);
        answer(form);
        // Kept in a variable because the signature in the body is compared with this one further
        // down.
        const Reviewer signedBy = signedReviewer("Sam", "Signer", "QA");
        form->onReviewerSigned(signedBy);
        QVERIFY(form->reviewerBlock());
        QCOMPARE(form->reviewerNameField()->text(), QStringLiteral("Sam Signer"));
        awaitTask(form->view()->saveAndNext());
        // The next step may open a little after the save itself has finished, so the route is
        // polled and not read once.
        QTRY_COMPARE(_iq.program().childRouteName(), iqSignatureIdentificationStep11().routeName);
        const Json sent = _iq.received("api/v1/IQ/Step10");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["installationQualificationID"], Json(iq));
        // The body carries the assessment as the text the user sees, not as a key or a number.
        QCOMPARE(sent[0]["assessmentOfIQ"], Json(text("iq.LBLWithoutcrucialdeviation").toStdString()));
        QCOMPARE(sent[0]["qualificationCompleted"], Json("Yes"));
        QCOMPARE(sent[0]["reservationDetails"], Json(""));
        QCOMPARE(sent[0]["reviewer"]["reviewerSignature"], Json(signedBy.signature->toStdString()));
        QCOMPARE(sent[0]["reviewer"]["reviewerIsAgreementSigned"], Json(true));
        // The signing date comes from the running clock, so the test can only rule out the empty
        // date.
        QVERIFY(sent[0]["reviewer"]["reviewedDate"] != Json("1753-01-01T00:00:00"));
        // The arguments of the route now on top show what step 10 hands on: the same IQ, the step
        // number raised from 10 to 11, and neither read-only nor a draft.
        const auto next = _iq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, iq);
        QCOMPARE(next.stepNo, 11);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft);
        // Asks the server again and does not look at the form, to prove that the review reached
        // the logbook's common values.
        const std::optional<TulvoResponse> common = awaitTask(LogBookRepo().getCommonValues(QString::number(logBook)));
        QVERIFY(common && common->data.is_object());
        QCOMPARE(common->data["reviewer"]["reviewerFirstName"], Json("Sam"));
    }

    void savedOffline_data()
    {
        // Three of the four combinations are run. Save and next without a signature is missing
        // because the form refuses it, as refusedUnsigned shows.
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addColumn<bool>("signs");
        QTest::addRow("save and next") << false << true;
        QTest::addRow("draft signed") << true << true;
        QTest::addRow("draft unsigned") << true << false;
    }

    // Offline: the user as the step's executor; a reviewer who signed here is
    // the IQ's and the logbook's; an unsigned draft leaves the common values' reviewer.
    void savedOffline()
    {
        QFETCH(bool, isSavedForLater);
        QFETCH(bool, signs);
        const qint64 logBook = _iq.newLogbook(true);
        offlineIQ(logBook);
        IQFinalReportStep10Widget *form = openStep10({.qualificationID = 0, .stepNo = 10});
        QVERIFY(form);
        // Otto comes from the common values offlineIQ wrote. He is proposed without his signature,
        // so he does not count as having signed this step.
        QCOMPARE(form->reviewer().reviewerFirstName, std::optional<QString>("Otto"));
        QVERIFY(form->reviewer().signature.value_or(QString()).isEmpty());
        answer(form);
        if (signs)
            form->onReviewerSigned(signedReviewer("Sam", "Signer", "QA"));
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        // The record is read back from the database after the save, so the checks below see what
        // was stored and not what the form still holds.
        const Json iq = localIQ(logBook);
        const Json &step = iq["installationQualificationStep10"];
        QCOMPARE(step["isSavedForLater"], Json(isSavedForLater));
        QCOMPARE(step["executor"]["executorFirstName"], Json("Dana"));
        QCOMPARE(step["executor"]["executorLastName"], Json("Demo"));
        QCOMPARE(step["executor"]["executedBy"], Json("1"));
        QVERIFY(!step["executor"]["executorSignature"].get<std::string>().empty());
        const Json values = localCommonValues(logBook);
        // A signature made here reaches three places: the step, the IQ and the common values.
        // Without one, the step keeps a reviewer with an empty signature, the IQ gets none, and
        // Otto stays in the common values.
        if (signs) {
            QCOMPARE(step["reviewer"]["reviewerFullName"], Json("Sam Signer"));
            QCOMPARE(iq["reviewer"]["reviewerFullName"], Json("Sam Signer"));
            QCOMPARE(values["reviewer"]["reviewerFullName"], Json("Sam Signer"));
        } else {
            QCOMPARE(step["reviewer"]["reviewerSignature"], Json(""));
            // A missing key and a null are both accepted as "no reviewer".
            QVERIFY(!iq.contains("reviewer") || iq["reviewer"].is_null());
            QCOMPARE(values["reviewer"]["reviewerFullName"], Json("Otto Offline"));
        }
        const Json status = QualificationProgram::localStatus(logBook)["installationQualificationStatus"];
        // The step number is 10 for a draft as well as for a finished step; isSavedDraft is what
        // tells the two apart.
        QCOMPARE(status["stepNo"], Json(10));
        QCOMPARE(status["isSavedDraft"], Json(isSavedForLater));
        QVERIFY(_iq.received("api/v1/IQ/Step10").empty());
    }

    // The common values, the record and the progress are written together: a
    // failed record write changes none of them.
    void offlineFailureChangesNothing()
    {
        const qint64 logBook = _iq.newLogbook(true);
        offlineIQ(logBook);
        // The three snapshots are taken before the form opens, so a change made merely by opening
        // the step would show up as well.
        const Json valuesBefore = localCommonValues(logBook);
        const Json iqBefore = localIQ(logBook);
        const Json statusBefore = QualificationProgram::localStatus(logBook);
        IQFinalReportStep10Widget *form = openStep10({.qualificationID = 0, .stepNo = 10});
        QVERIFY(form);
        answer(form);
        form->onReviewerSigned(signedReviewer("Sam", "Signer", "QA"));
        // The trigger aborts statements that set the column `iq`, and no others. Values that are
        // still unchanged afterwards were therefore either rolled back or not written at all.
        // Being TEMP, it belongs to the database connection and does not end up in the database
        // file.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral(
            "CREATE TEMP TRIGGER failIQWrite BEFORE UPDATE OF iq ON TulvoLogBook "
            "BEGIN SELECT RAISE(ABORT, 'forced failure of the record write'); END")));
        awaitTask(form->view()->saveAndNext());
        // Dropped before the first comparison: a failed QCOMPARE returns at once and would leave
        // the trigger in place for the tests that follow.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DROP TRIGGER failIQWrite")));
        QCOMPARE(localCommonValues(logBook), valuesBefore);
        QCOMPARE(localIQ(logBook), iqBefore);
        QCOMPARE(QualificationProgram::localStatus(logBook), statusBefore);
        QCOMPARE(_iq.program().childRouteName(), iqFinalReportStep10().routeName);
    }

    // Read-only: the saved executor and reviewer; Back and Next; the review cannot be requested.
    void readOnlyShowsSaved()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = onlineIQ(logBook);
        Json reviewer = signedReviewer("Sam", "Signer", "QA").toJson();
        reviewer["reviewedDate"] = "2024-06-03T11:00:00";
        // The step is saved through the repository and not through the form, so what the form
        // shows later can only come from the server.
        awaitTask(IQRepo().updateIQStep10({{"logBookID", logBook},
                                           {"installationQualificationID", iq},
                                           {"assessmentOfIQ", text("iq.LBLCrucialdeviation").toStdString()},
                                           {"qualificationCompleted", "With reservations"},
                                           {"reservationDetails", "Pending"},
                                           {"qualificationCreatedDate", "2024-06-03T10:00:00"},
                                           {"userID", "1"},
                                           {"reviewer", reviewer},
                                           {"language", "en"},
                                           {"isSavedForLater", false}}));
        IQFinalReportStep10Widget *form = openStep10({.qualificationID = iq, .stepNo = 11});
        QVERIFY(form);
        QVERIFY(form->view()->isReadOnly());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Back, Button::Next}));
        QCOMPARE(form->officerField()->text(), QStringLiteral("Dana Demo"));
        QVERIFY(form->reviewerBlock());
        QCOMPARE(form->reviewerNameField()->text(), QStringLiteral("Sam Signer"));
        // The saved answer is "With reservations", so the details stay on view in read-only mode
        // too.
        QVERIFY(form->detailsField()->isVisibleTo(form));
        QCOMPARE(form->detailsField()->text(), QStringLiteral("Pending"));
        QVERIFY(!form->requestReviewButton()->textButton()->isEnabled());
    }

    // A user without a stored signature is still named as the officer.
    void officerNamedWithoutSignature()
    {
        // Only the names are filled in; the signature keeps its default. That is the case under
        // test, and it needs neither a logbook nor the server.
        IQFinalReportPrepared prepared;
        prepared.user.firstName = "Nora";
        prepared.user.lastName = "Nosign";
        // The lambda holds its own copy of `prepared` and builds the form when the view asks for
        // it, so the form receives exactly these values.
        StepView view(iqFinalReportStep10(),
                      {.logBookID = "3",
                       .route = {.qualificationID = 5, .stepNo = 10},
                       .load = {.stepRecord = InstallationQualificationStep10().toJson()}},
                      [prepared](StepView *v) -> StepForm * { return new IQFinalReportStep10Widget(v, prepared); });
        auto *form = qobject_cast<IQFinalReportStep10Widget *>(view.form());
        QVERIFY(form);
        QCOMPARE(form->officerField()->text(), QStringLiteral("Nora Nosign"));
    }

    void completionEdits_data()
    {
        // "from" and "to" hold text identifiers, which the test turns into the displayed answers
        // with text().
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("details");
        // Recorded: each field with its new value; empty: the answer alone.
        QTest::addColumn<QStringList>("recorded");
        QTest::addRow("Yes to with reservations")
            << "LBLYes" << "LBLWithreservations" << "Scale drifts"
            << QStringList{"qualificationCompleted=With reservations", "reservationDetails=Scale drifts"};
        // Going to No empties the details, and this counts as a change of its own: it is recorded
        // as "reservationDetails=" with nothing after the sign.
        QTest::addRow("with reservations to No")
            << "LBLWithreservations" << "LBLNo" << QString()
            << QStringList{"qualificationCompleted=No", "reservationDetails="};
        QTest::addRow("Yes to No") << "LBLYes" << "LBLNo" << QString() << QStringList{};
    }

    // Edit mode of a completed IQ: the completion moving between "with
    // reservations" and Yes/No records the details with it under one comment.
    void completionEdits()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, details);
        QFETCH(QStringList, recorded);
        Json record = InstallationQualificationStep10().toJson();
        record["assessmentOfIQ"] = text("iq.LBLCrucialdeviation").toStdString();
        record["qualificationCompleted"] = text(qPrintable(from)).toStdString();
        // Old details exist only where the saved answer was "with reservations", as the form
        // itself would have left the record.
        record["reservationDetails"] = from == "LBLWithreservations" ? "Old details" : "";
        // A completed IQ opened read-only, with status 3: this combination gives the view the edit
        // switch that is checked below.
        StepView view(iqFinalReportStep10(),
                      {.logBookID = "3",
                       .route = {.qualificationID = 5, .isReadOnly = true, .isCompleted = true, .stepNo = 12},
                       .load = {.stepRecord = record, .isReadOnly = true, .status = 3}},
                      [](StepView *v) -> StepForm * { return new IQFinalReportStep10Widget(v, {}); });
        auto *form = qobject_cast<IQFinalReportStep10Widget *>(view.form());
        QVERIFY(form);
        QVERIFY(view.editSwitch());
        form->chooseCompletion(text(qPrintable(to)));
        // In the row from "with reservations" to No nothing is typed, so the emptied details in
        // the result come from the form's own clearing.
        if (!details.isEmpty())
            form->detailsField()->setText(details);
        // Each change becomes "key=new value", in the order the form returns them. For the first
        // row that is "qualificationCompleted=With reservations" and then
        // "reservationDetails=Scale drifts"; the reverse order would fail.
        QStringList changes;
        for (const EditedFieldTransaction &t : form->completionChanges())
            changes << t.fieldKey.value_or(QString()) + "=" + QString::fromStdString(t.newValue.get<std::string>());
        QCOMPARE(changes, recorded);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included at the
// end or the link fails.
TULVO_TEST_MAIN(tst_IQStep10)
#include "tst_IQStep10.moc"

/*
 * Puts the final report step of two qualifications, IQ and OQ, through one set of tests: a table
 * of route, keys and function pointers per qualification keeps the test bodies free of branches on
 * which one they run. A data row names the qualification, the body looks up its table entry,
 * prepares a logbook and a record, opens the step in the running program and drives its form.
 * Online tests then read the requests the server received, offline tests the local database; two
 * tests build a StepView directly, without navigation. One started program is shared by the tests,
 * so leftovers are closed after each run, and a test that resizes the window or adds a trigger
 * undoes that itself.
 */
#include "presentation/screens/common/IQAndOQSteps.h"
#include "presentation/screens/common/QualificationTestSupport.h"

#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/FinalReportStepForm.h"
#include "presentation/screens/iq/IQFinalReportStep10Widget.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/oq/OQFinalReportStep9Widget.h"
#include "presentation/screens/oq/OQSteps.h"
#include "repository/IQRepo.h"
#include "repository/OQRepo.h"
#include "servicelayer/data/IQData.h"
#include "servicelayer/data/OQData.h"
#include "support/DialogShot.h"
#include "support/MetaTypes.h"
#include "support/SignedPeople.h"
#include "support/TestMain.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;

namespace {

// Where the IQ's final report (step 10) and the OQ's (step 9) differ.
struct FinalReportStep {
    // Used in lower case for the picture names; the lookup in finalReportStepOf compares with its
    // own literal and does not read this field.
    QString code;
    // Also the base for the step after: stepNo + 1 is where a finished save must lead, 11 for the
    // IQ and 10 for the OQ.
    int stepNo;
    // A function pointer called at the point of use, so filling the table does not touch the step
    // descriptions yet.
    const StepDescription &(*step)();
    const StepDescription &(*next)();  // the signatures
    // Must equal the class name in the form's meta-object letter by letter; after a rename open()
    // would return null and the tests would stop at their first check of the form.
    const char *formClass;
    QString path;                      // where a save goes
    // The key of the qualification's id in a save's body. The three keys after it occur both in
    // that body and in the step's record, so completionEdits can fill a record with them.
    std::string idKey;
    std::string assessmentKey;
    std::string completionKey;
    std::string detailsKey;
    // Compared as a list, so position counts: userID comes seventh in the IQ's body and third in
    // the OQ's.
    QStringList bodyKeys;              // a save's keys in their order
    std::string recordKey;             // the step in the local record
    std::string statusKey;             // the qualification in the local status
    QString localColumn;               // the logbook's column of the local record
    // One qualification back: the IQ asks with 1001, the number its reviewedBefore sends with the
    // DQ's review, and the OQ asks with 1002.
    int reviewerTypeID;                // the qualification whose reviewer is proposed
    int completedStepNo;               // the step of a completed qualification's route
    // Returns the new qualification's id, which the online tests hand on as the route's
    // qualificationID.
    qint64 (*create)(qint64 logBook);
    // The reviewer of the qualification before, Rita Review, signed.
    void (*reviewedBefore)(QualificationProgram &program, qint64 logBook);
    // Saves through the repository without a form, for tests that need a finished step before they
    // open one.
    TulvoResponse (*save)(Json body);
    // A local record at the step before; with a signed reviewer in the common values.
    bool (*newOffline)(qint64 logBook);
    // The step's record from a default-constructed object, for a StepView that is built without
    // loading anything.
    Json (*emptyRecord)();
    StepForm *(*makeForm)(StepView *view, const FinalReportPrepared &prepared);
    Json (*local)(qint64 logBook);
};

// The reviewer Otto Offline, signed, as the logbook's common values hold him.
bool setOfflineReviewer(qint64 logBook)
{
    // Reads the stored values and replaces the reviewer in them, so the update carries the
    // logbook's other common values along.
    CommonValues values =
        CommonValues::fromJson(awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data);
    Reviewer reviewer = signedReviewer("Otto", "Offline", "Lab head");
    // Set by hand because savedOffline looks for exactly this full name after an unsigned draft.
    reviewer.reviewerFullName = "Otto Offline";
    values.reviewer = reviewer;
    // The update must report exactly 1; callers wrap this in QVERIFY, so a setup that did not take
    // hold ends the test before the form opens.
    return awaitTask(LogBookData().updateCommonValues(values)) == 1;
}

// Anything but the exact text "IQ" selects the OQ's entry. Both entries are static, so the
// references the tests keep and capture in lambdas stay valid until the program ends.
const FinalReportStep &finalReportStepOf(const QString &qualification)
{
    // Designated initialisers have to follow the order of the struct's fields, so a new field goes
    // into the same place here and in the OQ's entry. The lambdas become plain function pointers
    // and therefore cannot capture anything; what they need comes in as arguments.
    static const FinalReportStep iq{
        .code = "IQ",
        .stepNo = 10,
        .step = iqFinalReportStep10,
        .next = iqSignatureIdentificationStep11,
        .formClass = "IQFinalReportStep10Widget",
        .path = "api/v1/IQ/Step10",
        .idKey = "installationQualificationID",
        .assessmentKey = "assessmentOfIQ",
        .completionKey = "qualificationCompleted",
        .detailsKey = "reservationDetails",
        .bodyKeys = {"logBookID", "installationQualificationID", "assessmentOfIQ", "qualificationCompleted",
                     "reservationDetails", "qualificationCreatedDate", "userID", "reviewer", "language",
                     "isSavedForLater"},
        .recordKey = "installationQualificationStep10",
        .statusKey = "installationQualificationStatus",
        .localColumn = "iq",
        .reviewerTypeID = 1001,
        .completedStepNo = 12,
        .create = createIQ,
        // The logbook's DQ reviewed.
        .reviewedBefore =
            [](QualificationProgram &program, qint64 logBook) {
                // The review needs a DQ to refer to, so one is created first and its id goes into
                // the request as qualificationID.
                const qint64 dqID = program.newDQ(logBook);
                Json reviewer = signedReviewer("Rita", "Review", "QA lead").toJson();
                // One day after the executedDate sent below, so the review follows the execution.
                reviewer["reviewedDate"] = "2024-05-03T11:00:00";
                awaitTask(LogBookRepo().reviewLogBook({{"reviewer", reviewer},
                                                      {"logBookID", std::to_string(logBook)},
                                                      {"executor", {{"executedDate", "2024-05-02T11:00:00"}}},
                                                      {"qualificationName", 1001},
                                                      {"qualificationID", dqID}}, RequestKey::generate()));
            },
        .save = [](Json body) { return awaitTask(IQRepo().updateIQStep10(std::move(body), RequestKey::generate())); },
        .newOffline =
            [](qint64 logBook) -> bool {
                // The local record is created first and then moved to step 9, one before the
                // report; an update without a result makes this return false.
                IQDetails record = newLocalIQ(logBook);
                return awaitTask(IQData().updateIQ(record, false, 9)).has_value();
            },
        .emptyRecord = [] { return InstallationQualificationStep10().toJson(); },
        .makeForm = [](StepView *view, const FinalReportPrepared &prepared) -> StepForm * {
            return new IQFinalReportStep10Widget(view, prepared);
        },
        .local = localIQ,
    };
    // The same shape as the IQ's entry with other names and numbers; here the qualification before
    // is the IQ, so its final report supplies the proposed reviewer.
    static const FinalReportStep oq{
        .code = "OQ",
        .stepNo = 9,
        .step = oqFinalReportStep9,
        .next = oqSignatureIdentificationStep10,
        .formClass = "OQFinalReportStep9Widget",
        .path = "api/v1/OQ/Step9",
        .idKey = "operationQualificationID",
        .assessmentKey = "oqStep9AssessmentOfOQ",
        .completionKey = "oqStep9QualificationSuccessfull",
        .detailsKey = "oqStep9DetailsOfReservation",
        .bodyKeys = {"logBookID", "operationQualificationID", "userID", "oqStep9AssessmentOfOQ",
                     "oqStep9QualificationSuccessfull", "oqStep9DetailsOfReservation", "qualificationCreatedDate",
                     "reviewer", "language", "isSavedForLater"},
        .recordKey = "operationQualificationStep9",
        .statusKey = "operationQualificationStatus",
        .localColumn = "oq",
        .reviewerTypeID = 1002,
        .completedStepNo = 10,
        .create = createOQ,
        // The logbook's IQ whose final report was signed.
        .reviewedBefore =
            [](QualificationProgram &, qint64 logBook) {
                // The IQ comes from createIQ with the logbook alone, so the program argument stays
                // unnamed in this lambda.
                const qint64 iq = createIQ(logBook);
                Json reviewer = signedReviewer("Rita", "Review", "QA lead").toJson();
                reviewer["reviewedDate"] = "2024-05-03T11:00:00";
                // Sent as a finished save, with isSavedForLater false and a signed reviewer,
                // straight through the repository and not through the IQ's form.
                awaitTask(IQRepo().updateIQStep10({{"logBookID", logBook},
                                                   {"installationQualificationID", iq},
                                                   {"assessmentOfIQ", "x"},
                                                   {"qualificationCompleted", "Yes"},
                                                   {"reservationDetails", ""},
                                                   {"userID", "1"},
                                                   {"reviewer", reviewer},
                                                   {"language", "en"},
                                                   {"isSavedForLater", false}}, RequestKey::generate()));
            },
        .save = [](Json body) { return awaitTask(OQRepo().updateOQStep9(std::move(body), RequestKey::generate())); },
        .newOffline =
            [](qint64 logBook) -> bool {
                // Step 8 is one before the OQ's report at step 9, as 9 is for the IQ's step 10.
                OQDetails record = newLocalOQ(logBook);
                return awaitTask(OQData().updateOQ(record, false, 8)).has_value();
            },
        .emptyRecord = [] { return OperationQualificationStep9().toJson(); },
        .makeForm = [](StepView *view, const FinalReportPrepared &prepared) -> StepForm * {
            return new OQFinalReportStep9Widget(view, prepared);
        },
        .local = localOQ,
    };
    return qualification == QLatin1String("IQ") ? iq : oq;
}

Json localCommonValues(qint64 logBook)
{
    // Returns the raw Json, so a test can compare the whole of it before and after a save.
    return awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data;
}

// Fills both answers without needing reservation details, so a reviewer's signature is then all
// that a save and next still lacks. The form is given the displayed texts, which are also what a
// save sends: LBLYes ends up as "Yes" in the body.
void answerWithoutReservations(FinalReportStepForm *form)
{
    form->chooseAssessment(text("iq.LBLWithoutcrucialdeviation"));
    form->chooseCompletion(text("LBLYes"));
}

} // namespace

// The final report the IQ (step 10) and the OQ (step 9) share, each test
// once per qualification, against the stand-in server (online) and the
// program's local database (offline).
class tst_FinalReportStepForm : public QObject {
    Q_OBJECT

    QualificationProgram _program;

    // The step's form, the qualification's own (null when none shows).
    FinalReportStepForm *open(const FinalReportStep &q, const StepRouteValues &values)
    {
        // The route leads through the program's own navigation, so loading the step and preparing
        // its reviewer happen as they do for a user.
        auto *form = formOf<FinalReportStepForm>(_program.openStep<StepScreen>(q.step().route(values)));
        // Null covers two cases, no form of the shared base or a form of the other qualification;
        // the callers check with QVERIFY before they use the pointer.
        return form && QByteArray(form->metaObject()->className()) == q.formClass ? form : nullptr;
    }

    // Tells whether a save moved on: it stays the step's own route after a refusal and becomes the
    // next step's after success.
    QString childRouteName() { return _program.program().childRouteName(); }

private slots:
    // When this check fails Qt Test runs none of the test functions, so they can rely on a started
    // program.
    void initTestCase() { QVERIFY(_program.start()); }

    // Qt Test calls this after each data row, also after a failed one, so a dialog or screen left
    // open does not reach the next row.
    void cleanup() { closeLeftovers(_program); }

    void cleanupTestCase() { _program.stop(); }

    // Qt Test calls the slot with the _data suffix before the test of the same name; its rows have
    // to supply the "qualification" column that QFETCH reads.
    void proposedReviewerByName_data() { addQualificationRows(); }

    // The proposed reviewer is the qualification before's (asked for by its
    // type, the logbook as text), by name only: the dialog opens with his
    // names and an empty pad, his stored signature never used.
    void proposedReviewerByName()
    {
        QFETCH(QString, qualification);
        const FinalReportStep &q = finalReportStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        // Has to come before the form opens, because opening the step is what asks the server for
        // the reviewer.
        q.reviewedBefore(_program, logBook);
        FinalReportStepForm *form = open(q, {.qualificationID = q.create(logBook), .stepNo = q.stepNo});
        QVERIFY(form);
        const Json asked = _program.received("api/v1/LogBook/Reviewer");
        QCOMPARE(asked.size(), 1u);
        QCOMPARE(asked[0]["qualificationTypeID"], Json(q.reviewerTypeID));
        // Json compares the type along with the value: logbook 7 must arrive as the text "7", and
        // the number 7 would fail.
        QCOMPARE(asked[0]["logBookID"], Json(std::to_string(logBook)));
        QCOMPARE(form->reviewer().reviewerFirstName, std::optional<QString>("Rita"));
        // A missing signature and an empty one count alike as unsigned; the same holds below for a
        // missing agreement and a false one.
        QVERIFY(form->reviewer().signature.value_or(QString()).isEmpty());
        QVERIFY(!form->reviewer().reviewerIsAgreementSigned.value_or(false));
        QCOMPARE(form->officerField()->text(), QStringLiteral("Dana Demo"));
        form->requestReview();
        SignaturePadDialogBox *dialog = nullptr;
        // Polls because the dialog may appear only once the event loop runs. The extra parentheses
        // hold the assignment, so the loop both finds the dialog and keeps it for the checks
        // below.
        QTRY_VERIFY((dialog = _program.root()->window()->findChild<SignaturePadDialogBox *>()));
        QCOMPARE(dialog->firstNameField()->text(), QStringLiteral("Rita"));
        QCOMPARE(dialog->designationField()->text(), QStringLiteral("QA lead"));
        QVERIFY(!dialog->companyField());
        QVERIFY(dialog->pad());
        // The stored image may be absent or merely hidden; either way the reviewer is faced with
        // the pad.
        QVERIFY(!dialog->storedSignatureImage() || !dialog->storedSignatureImage()->isVisibleTo(dialog));
        // Closing without signing must leave the form unsigned, although the names were already
        // filled in.
        dialog->reject();
        QVERIFY(!form->isSigned());
    }

    void refusedUnsigned_data() { addQualificationRows(); }

    // Without the reviewer's signature save and next scrolls to "reviewed and
    // passed by" and sends nothing.
    void refusedUnsigned()
    {
        QFETCH(QString, qualification);
        const FinalReportStep &q = finalReportStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        // The window belongs to the shared program. The guard puts its size back also when a
        // failed check returns early from the test.
        const QSize size = _program.root()->window()->size();
        // A low window, so the label at the reviewer's signature is not simply in view already and
        // the scrolling can be observed.
        _program.root()->window()->resize(1000, 560);
        const auto restoreSize = qScopeGuard([&] { _program.root()->window()->resize(size); });
        FinalReportStepForm *form = open(q, {.qualificationID = q.create(logBook), .stepNo = q.stepNo});
        QVERIFY(form);
        QCOMPARE(form->officerField()->text(), QStringLiteral("Dana Demo"));
        // The block with the reviewer's details is missing until someone signs; savedOnline checks
        // that it appears then.
        QVERIFY(!form->reviewerBlock());
        QCOMPARE(form->view()->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        // With both answers given, the missing signature is the one thing left that can hold the
        // save back.
        answerWithoutReservations(form);
        QScrollArea *scroll = form->view()->scrollArea();
        // Starts from the top, so the label being in view afterwards is the work of the refused
        // save.
        scroll->verticalScrollBar()->setValue(0);
        awaitTask(form->view()->saveAndNext());
        QVERIFY(SnackBar::current(form->view()));
        // Maps the label's centre into the viewport's coordinates and waits, as the scroll
        // position may settle only after the save has returned.
        QTRY_VERIFY(scroll->viewport()->rect().contains(
            form->reviewedByLabel()->mapTo(scroll->viewport(), form->reviewedByLabel()->rect().center())));
        QVERIFY(!form->checkBeforeSave());
        QVERIFY(_program.received(q.path).empty());
        QCOMPARE(childRouteName(), q.step().routeName);
    }

    void answerChecks_data() { addQualificationRows(); }

    // Both answers missing: both error lines; the details are asked for only with reservations.
    void answerChecks()
    {
        QFETCH(QString, qualification);
        const FinalReportStep &q = finalReportStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        FinalReportStepForm *form = open(q, {.qualificationID = q.create(logBook), .stepNo = q.stepNo});
        QVERIFY(form);
        // Signed first, so the refusals that follow come from the answers and not from a missing
        // signature.
        form->onReviewerSigned(signedReviewer("Rita", "Review", "QA lead"));
        QVERIFY(!form->checkBeforeSave());
        QVERIFY(form->assessmentField()->errorLabel()->isVisibleTo(form));
        QVERIFY(form->completionField()->errorLabel()->isVisibleTo(form));
        // Choosing reservations shows the details field and makes it required: the check fails
        // while it is empty and passes once it has text.
        form->chooseAssessment(text("iq.LBLCrucialdeviation"));
        form->chooseCompletion(text("LBLWithreservations"));
        QVERIFY(form->detailsField()->isVisibleTo(form));
        QVERIFY(!form->checkBeforeSave());
        QCOMPARE(form->detailsField()->errorText(), text("oq.LBLPleaseprovideinputfordetailsofreservation"));
        form->detailsField()->setText("Calibration pending");
        QVERIFY(form->checkBeforeSave());
        // Leaving the reservations hides the details and also clears them, so "Calibration
        // pending" cannot go out with the answer No, and the check passes without them.
        form->chooseCompletion(text("LBLNo"));
        QVERIFY(!form->detailsField()->isVisibleTo(form));
        QVERIFY(form->detailsField()->text().isEmpty());
        QVERIFY(form->checkBeforeSave());
    }

    void draftReviewerBody_data() { addQualificationRows(); }

    // A draft before the review: key by key, the proposed reviewer's names
    // without signature or agreement, the draft's date.
    void draftReviewerBody()
    {
        QFETCH(QString, qualification);
        const FinalReportStep &q = finalReportStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        q.reviewedBefore(_program, logBook);
        FinalReportStepForm *form = open(q, {.qualificationID = q.create(logBook), .stepNo = q.stepNo});
        QVERIFY(form);
        // The completion stays unanswered on purpose: a draft is sent without the checks of save
        // and next, and the open answer goes out as an empty text.
        form->chooseAssessment(text("iq.LBLCrucialdeviationeliminated"));
        awaitTask(form->view()->saveForLater());
        const Json sent = _program.received(q.path);
        QCOMPARE(sent.size(), 1u);
        // Compares names and order together, so a key that is added, lost or moved shows up here.
        QCOMPARE(QualificationProgram::keys(sent[0]), q.bodyKeys);
        QCOMPARE(sent[0]["userID"], Json("1"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(true));
        QCOMPARE(sent[0][q.assessmentKey], Json(text("iq.LBLCrucialdeviationeliminated").toStdString()));
        QCOMPARE(sent[0][q.completionKey], Json(""));
        const Json &reviewer = sent[0]["reviewer"];
        QCOMPARE(QualificationProgram::keys(reviewer),
                 (QStringList{"reviewerFirstName", "reviewerLastName", "reviewerDesignation", "reviewerSignature",
                              "reviewedDate", "reviewerIsAgreementSigned", "language"}));
        QCOMPARE(reviewer["reviewerFirstName"], Json("Rita"));
        QCOMPARE(reviewer["reviewerDesignation"], Json("QA lead"));
        QCOMPARE(reviewer["reviewerSignature"], Json(""));
        // What a draft carries as the review's date while nobody has signed; savedOnline checks
        // that a signed save sends a different one.
        QCOMPARE(reviewer["reviewedDate"], Json("1753-01-01T00:00:00"));
        QCOMPARE(reviewer["reviewerIsAgreementSigned"], Json(false));
        QVERIFY(SnackBar::current(form->view()));
    }

    void savedOnline_data()
    {
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<bool>("withReservations");
        // Two rows for a qualification, for example "IQ completed" and "IQ with reservations"; the
        // flag decides both what is entered and what the body must hold.
        for (const QString &q : iqAndOQ) {
            QTest::addRow("%s completed", qPrintable(q)) << q << false;
            QTest::addRow("%s with reservations", qPrintable(q)) << q << true;
        }
    }

    // Signed: the whole body; the signatures open editable at their step; the
    // request can be signed again but is no longer the step's next action;
    // the server's logbook now has the reviewer.
    void savedOnline()
    {
        QFETCH(QString, qualification);
        QFETCH(bool, withReservations);
        const FinalReportStep &q = finalReportStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = q.create(logBook);
        FinalReportStepForm *form = open(q, {.qualificationID = id, .stepNo = q.stepNo});
        QVERIFY(form);
        if (withReservations) {
            form->chooseAssessment(text("iq.LBLCrucialdeviation"));
            form->chooseCompletion(text("LBLWithreservations"));
            form->detailsField()->setText("Drift to be watched");
        } else {
            answerWithoutReservations(form);
        }
        // Tells the outlined look by its background colour. The button is polished first, because
        // its style may not have been applied yet when the look is read.
        const auto outlined = [](TulvoButton *button) {
            button->ensurePolished();
            return button->textButton()->look().background == QColor(254, 254, 254);
        };
        QVERIFY(!outlined(form->requestReviewButton()));
        // Kept in a variable because its signature is compared with the one in the sent body
        // further down.
        const Reviewer signedBy = signedReviewer("Sam", "Signer", "QA");
        // Takes the place of the dialog: the form receives the signed reviewer directly, and the
        // block, the name and the button's look must follow at once.
        form->onReviewerSigned(signedBy);
        QVERIFY(form->reviewerBlock());
        QCOMPARE(form->reviewerNameField()->text(), QStringLiteral("Sam Signer"));
        QVERIFY(outlined(form->requestReviewButton()));
        // The outlined look is not a lock; the button has to stay usable so that the review can be
        // signed again.
        QVERIFY(form->requestReviewButton()->textButton()->isEnabled());
        awaitTask(form->view()->saveAndNext());
        // Waits for the navigation, so the request is read once the save has run its course.
        QTRY_COMPARE(childRouteName(), q.next().routeName);
        const Json sent = _program.received(q.path);
        QCOMPARE(sent.size(), 1u);
        // Both ids are numbers here, unlike the reviewer request in proposedReviewerByName, where
        // the logbook goes as text.
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0][q.idKey], Json(id));
        QCOMPARE(sent[0][q.assessmentKey],
                 Json(text(withReservations ? "iq.LBLCrucialdeviation" : "iq.LBLWithoutcrucialdeviation").toStdString()));
        QCOMPARE(sent[0][q.completionKey], Json(withReservations ? "With reservations" : "Yes"));
        // Without reservations the key is still sent, with an empty text.
        QCOMPARE(sent[0][q.detailsKey], Json(withReservations ? "Drift to be watched" : ""));
        QCOMPARE(sent[0]["reviewer"]["reviewerSignature"], Json(signedBy.signature->toStdString()));
        QCOMPARE(sent[0]["reviewer"]["reviewerIsAgreementSigned"], Json(true));
        QVERIFY(sent[0]["reviewer"]["reviewedDate"] != Json("1753-01-01T00:00:00"));
        // Reads the arguments of the route now on top: the same qualification, one step further
        // (10 becomes 11 for the IQ, 9 becomes 10 for the OQ), neither read-only nor a draft.
        const auto next = _program.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, id);
        QCOMPARE(next.stepNo, q.stepNo + 1);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft);
        const std::optional<TulvoResponse> common = awaitTask(LogBookRepo().getCommonValues(QString::number(logBook)));
        // Makes sure there is a response with an object in it before the next line indexes it by
        // key.
        QVERIFY(common && common->data.is_object());
        QCOMPARE(common->data["reviewer"]["reviewerFirstName"], Json("Sam"));
    }

    void savedOffline_data()
    {
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addColumn<bool>("signs");
        // Three rows for a qualification. An unsigned save and next is left out because the form
        // refuses it, which refusedUnsigned covers.
        for (const QString &q : iqAndOQ) {
            QTest::addRow("%s save and next", qPrintable(q)) << q << false << true;
            QTest::addRow("%s draft signed", qPrintable(q)) << q << true << true;
            QTest::addRow("%s draft unsigned", qPrintable(q)) << q << true << false;
        }
    }

    // Offline: the user as the step's executor; a reviewer who signed here is
    // the qualification's and the logbook's; an unsigned draft leaves the
    // common values' reviewer.
    void savedOffline()
    {
        QFETCH(QString, qualification);
        QFETCH(bool, isSavedForLater);
        QFETCH(bool, signs);
        const FinalReportStep &q = finalReportStepOf(qualification);
        const qint64 logBook = _program.newLogbook(true);
        // The local record and the reviewer must be in place before the step opens, since offline
        // the form takes its proposal from the common values.
        QVERIFY(q.newOffline(logBook));
        QVERIFY(setOfflineReviewer(logBook));
        // The id is 0 offline; the local record is found by its logbook, as q.local(logBook) below
        // shows.
        FinalReportStepForm *form = open(q, {.qualificationID = 0, .stepNo = q.stepNo});
        QVERIFY(form);
        QCOMPARE(form->reviewer().reviewerFirstName, std::optional<QString>("Otto"));
        // The common values hold Otto with his signature, yet the form takes over his names alone.
        QVERIFY(form->reviewer().signature.value_or(QString()).isEmpty());
        answerWithoutReservations(form);
        if (signs)
            form->onReviewerSigned(signedReviewer("Sam", "Signer", "QA"));
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        // Read back from the database after the save, so the checks cover what was stored and not
        // what the form still holds.
        const Json record = q.local(logBook);
        const Json &step = record[q.recordKey];
        QCOMPARE(step["isSavedForLater"], Json(isSavedForLater));
        QCOMPARE(step[q.completionKey], Json("Yes"));
        QCOMPARE(step["executor"]["executorFirstName"], Json("Dana"));
        QCOMPARE(step["executor"]["executorLastName"], Json("Demo"));
        // The user's id is stored as text, and the executor carries a signature even in an
        // unsigned draft, as that one is the user's own.
        QCOMPARE(step["executor"]["executedBy"], Json("1"));
        QVERIFY(!step["executor"]["executorSignature"].get<std::string>().empty());
        const Json values = localCommonValues(logBook);
        if (signs) {
            // One signature has to reach three places: the step, the qualification's record around
            // it and the logbook's common values.
            QCOMPARE(step["reviewer"]["reviewerFullName"], Json("Sam Signer"));
            QCOMPARE(record["reviewer"]["reviewerFullName"], Json("Sam Signer"));
            QCOMPARE(values["reviewer"]["reviewerFullName"], Json("Sam Signer"));
        } else {
            QCOMPARE(step["reviewer"]["reviewerSignature"], Json(""));
            // The key is looked up before it is read, because indexing a const Json by a key it
            // lacks is undefined behaviour. A missing reviewer and a null one both mean none.
            QVERIFY(!record.contains("reviewer") || record["reviewer"].is_null());
            QCOMPARE(values["reviewer"]["reviewerFullName"], Json("Otto Offline"));
        }
        const Json status = QualificationProgram::localStatus(logBook)[q.statusKey];
        // The progress stands at the report's own step for drafts and finished saves alike;
        // isSavedDraft tells them apart.
        QCOMPARE(status["stepNo"], Json(q.stepNo));
        QCOMPARE(status["isSavedDraft"], Json(isSavedForLater));
        // An offline save must not reach the server at all.
        QVERIFY(_program.received(q.path).empty());
        if (!isSavedForLater)
            QTRY_COMPARE(childRouteName(), q.next().routeName);
    }

    void offlineFailureChangesNothing_data() { addQualificationRows(); }

    // The common values, the record and the progress are written together: a
    // failed record write changes none of them, and the step stays.
    void offlineFailureChangesNothing()
    {
        QFETCH(QString, qualification);
        const FinalReportStep &q = finalReportStepOf(qualification);
        const qint64 logBook = _program.newLogbook(true);
        QVERIFY(q.newOffline(logBook));
        QVERIFY(setOfflineReviewer(logBook));
        // Taken before the form opens, so the comparisons at the end also catch a change made by
        // merely opening the step.
        const Json valuesBefore = localCommonValues(logBook);
        const Json recordBefore = q.local(logBook);
        const Json statusBefore = QualificationProgram::localStatus(logBook);
        FinalReportStepForm *form = open(q, {.qualificationID = 0, .stepNo = q.stepNo});
        QVERIFY(form);
        answerWithoutReservations(form);
        form->onReviewerSigned(signedReviewer("Sam", "Signer", "QA"));
        // Makes SQLite abort an update that sets the qualification's column, "iq" or "oq", while
        // other writes go through. It has to come after newOffline, which writes the local record
        // itself. A temporary trigger belongs to the database connection that created it.
        awaitTask(DBHelper::updateRawQuery(
            QStringLiteral("CREATE TEMP TRIGGER failRecordWrite BEFORE UPDATE OF %1 ON TulvoLogBook "
                           "BEGIN SELECT RAISE(ABORT, 'forced failure of the record write'); END")
                .arg(q.localColumn)));
        awaitTask(form->view()->saveAndNext());
        // Dropped before the comparisons: a failed QCOMPARE returns from the test, and the trigger
        // would then break the saves of later tests.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DROP TRIGGER failRecordWrite")));
        // The common values belong to the same save as the refused record, so a reviewer Sam
        // Signer found here would mean a half-written save.
        QCOMPARE(localCommonValues(logBook), valuesBefore);
        QCOMPARE(q.local(logBook), recordBefore);
        QCOMPARE(QualificationProgram::localStatus(logBook), statusBefore);
        QCOMPARE(childRouteName(), q.step().routeName);
    }

    void offlineWithoutReviewer_data() { addQualificationRows(); }

    // Offline common values without a reviewer: the step opens with an empty one.
    void offlineWithoutReviewer()
    {
        QFETCH(QString, qualification);
        const FinalReportStep &q = finalReportStepOf(qualification);
        const qint64 logBook = _program.newLogbook(true);
        QVERIFY(q.newOffline(logBook));
        FinalReportStepForm *form = open(q, {.qualificationID = 0, .stepNo = q.stepNo});
        QVERIFY(form);
        // A reviewer without a first name and one with an empty first name are both accepted as
        // empty.
        QVERIFY(form->reviewer().reviewerFirstName.value_or(QString()).isEmpty());
    }

    void readOnlyShowsSaved_data() { addQualificationRows(); }

    // Read-only: the saved executor and reviewer; Back and Next; the review cannot be requested.
    void readOnlyShowsSaved()
    {
        QFETCH(QString, qualification);
        const FinalReportStep &q = finalReportStepOf(qualification);
        const qint64 logBook = _program.newLogbook(false);
        const qint64 id = q.create(logBook);
        Json reviewer = signedReviewer("Sam", "Signer", "QA").toJson();
        reviewer["reviewedDate"] = "2024-06-03T11:00:00";
        // Built by hand with the qualification's own keys, so the saved data does not depend on
        // the form that is to show it.
        Json body{{"logBookID", logBook}, {q.idKey, id}};
        body[q.assessmentKey] = text("iq.LBLCrucialdeviation").toStdString();
        body[q.completionKey] = "With reservations";
        body[q.detailsKey] = "Pending";
        body["qualificationCreatedDate"] = "2024-06-03T10:00:00";
        body["userID"] = "1";
        body["reviewer"] = reviewer;
        body["language"] = "en";
        body["isSavedForLater"] = false;
        // A refused save would leave nothing to show, so the test stops here and not at a
        // misleading check further down.
        QVERIFY(!q.save(body).data.is_null());
        // The route names the step after the report, 11 for the IQ, and carries no read-only flag;
        // the step has to open read-only from its saved state and the progress beyond it.
        FinalReportStepForm *form = open(q, {.qualificationID = id, .stepNo = q.stepNo + 1});
        QVERIFY(form);
        QVERIFY(form->view()->isReadOnly());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Back, Button::Next}));
        QCOMPARE(form->officerField()->text(), QStringLiteral("Dana Demo"));
        QVERIFY(form->reviewerBlock());
        QCOMPARE(form->reviewerNameField()->text(), QStringLiteral("Sam Signer"));
        // The saved completion is "With reservations", so the details must show without anyone
        // choosing it again.
        QVERIFY(form->detailsField()->isVisibleTo(form));
        QCOMPARE(form->detailsField()->text(), QStringLiteral("Pending"));
        QVERIFY(!form->requestReviewButton()->textButton()->isEnabled());
    }

    void officerNamedWithoutSignature_data() { addQualificationRows(); }

    // A user without a stored signature is still named as the officer.
    void officerNamedWithoutSignature()
    {
        QFETCH(QString, qualification);
        const FinalReportStep &q = finalReportStepOf(qualification);
        // Names alone, with no signature set, which is the state under test; the officer's name
        // must not depend on a signature.
        FinalReportPrepared prepared;
        prepared.user.firstName = "Nora";
        prepared.user.lastName = "Nosign";
        // Built without the program, so logbook "3" and qualification 5 are mere fillers and the
        // record is handed in through load.
        StepView view(q.step(),
                      {.logBookID = "3",
                       .route = {.qualificationID = 5, .stepNo = q.stepNo},
                       .load = {.stepRecord = q.emptyRecord()}},
                      [&q, prepared](StepView *v) { return q.makeForm(v, prepared); });
        // The cast gives null for a missing form or one of another kind, so it is checked before
        // use.
        auto *form = qobject_cast<FinalReportStepForm *>(view.form());
        QVERIFY(form);
        QCOMPARE(QByteArray(form->metaObject()->className()), QByteArray(q.formClass));
        QCOMPARE(form->officerField()->text(), QStringLiteral("Nora Nosign"));
    }

    void completionEdits_data()
    {
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("details");
        // Recorded: each field with its new value; empty: the answer alone.
        QTest::addColumn<QStringList>("recorded");
        // The rows hold text keys for the answers, while the expected changes hold the displayed
        // texts as "key=value", the completion before the details.
        for (const QString &qualification : iqAndOQ) {
            const FinalReportStep &q = finalReportStepOf(qualification);
            const QString completion = QString::fromStdString(q.completionKey);
            const QString details = QString::fromStdString(q.detailsKey);
            QTest::addRow("%s Yes to with reservations", qPrintable(qualification))
                << qualification << "LBLYes" << "LBLWithreservations" << "Scale drifts"
                << QStringList{completion + "=With reservations", details + "=Scale drifts"};
            // Giving up the reservations records the details as emptied, hence an expected entry
            // with nothing after the equals sign.
            QTest::addRow("%s with reservations to No", qPrintable(qualification))
                << qualification << "LBLWithreservations" << "LBLNo" << QString()
                << QStringList{completion + "=No", details + "="};
            // The details are empty before and after, so no list of joint changes is expected.
            QTest::addRow("%s Yes to No", qPrintable(qualification))
                << qualification << "LBLYes" << "LBLNo" << QString() << QStringList{};
        }
    }

    // Edit mode of a completed qualification: the completion moving between
    // "with reservations" and Yes/No records the details with it under one comment.
    void completionEdits()
    {
        QFETCH(QString, qualification);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, details);
        QFETCH(QStringList, recorded);
        const FinalReportStep &q = finalReportStepOf(qualification);
        Json record = q.emptyRecord();
        record[q.assessmentKey] = text("iq.LBLCrucialdeviation").toStdString();
        // Turns the row's text key into the stored answer: "LBLWithreservations" becomes "With
        // reservations".
        record[q.completionKey] = text(qPrintable(from)).toStdString();
        record[q.detailsKey] = from == "LBLWithreservations" ? "Old details" : "";
        // The completed state is given both in the route and in the loaded data; together they
        // have to open the form read-only with a switch to editing.
        StepView view(q.step(),
                      {.logBookID = "3",
                       .route = {.qualificationID = 5, .isReadOnly = true, .isCompleted = true,
                                 .stepNo = q.completedStepNo},
                       .load = {.stepRecord = record, .isReadOnly = true, .status = 3}},
                      [&q](StepView *v) { return q.makeForm(v, {}); });
        auto *form = qobject_cast<FinalReportStepForm *>(view.form());
        QVERIFY(form);
        QVERIFY(view.editSwitch());
        // Checked before the change, so that the starting answer is known to have been taken from
        // the record.
        QCOMPARE(form->detailsField()->isVisibleTo(form), from == "LBLWithreservations");
        form->chooseCompletion(text(qPrintable(to)));
        // Rows that end at Yes or No have no details to enter, as the field is hidden then.
        if (!details.isEmpty())
            form->detailsField()->setText(details);
        QStringList changes;
        // Flattens each change to "key=value", so one comparison covers the fields, their new
        // values, their order and their number.
        for (const EditedFieldTransaction &t : form->completionChanges())
            changes << t.fieldKey.value_or(QString()) + "=" + QString::fromStdString(t.newValue.get<std::string>());
        QCOMPARE(changes, recorded);
    }

    void screenshots_data() { addQualificationRows(); }

    // Pictures for a look by eye, when TULVO_SHOT_DIR names a folder.
    void screenshots()
    {
        QFETCH(QString, qualification);
        // Skips before a logbook is created, so an ordinary run spends nothing on the pictures.
        if (!qEnvironmentVariableIsSet("TULVO_SHOT_DIR"))
            QSKIP("TULVO_SHOT_DIR is not set");
        const FinalReportStep &q = finalReportStepOf(qualification);
        // Gives "iq-step10" and "oq-step9"; the dialog's pictures add "-reviewer" to it.
        const QString name = QStringLiteral("%1-step%2").arg(q.code.toLower()).arg(q.stepNo);
        QDir().mkpath(dialogShotFolder());
        const qint64 logBook = _program.newLogbook(false);
        // Gives the dialog a proposed reviewer, so its picture shows filled-in names.
        q.reviewedBefore(_program, logBook);
        FinalReportStepForm *form = open(q, {.qualificationID = q.create(logBook), .stepNo = q.stepNo});
        QVERIFY(form);
        form->chooseAssessment(text("iq.LBLCrucialdeviation"));
        form->chooseCompletion(text("LBLWithreservations"));
        form->detailsField()->setText("Drift to be watched");
        QWidget *window = form->window();
        const QSize size = window->size();
        for (const int width : {1000, 1600}) {
            window->resize(width, 900);
            // The picture after the resized window's layout.
            layOutPending();
            form->requestReview();
            SignaturePadDialogBox *dialog = nullptr;
            QTRY_VERIFY((dialog = _program.root()->window()->findChild<SignaturePadDialogBox *>()));
            saveDialogShot(dialog, QSize(width, 900), name + "-reviewer");
            dialog->reject();
            // The dialog may be deleted some time after the reject; its pointer is read only while
            // the window still has such a dialog.
            QTRY_VERIFY(!_program.root()->window()->findChild<SignaturePadDialogBox *>() || !dialog->isVisible());
            // Signed after the dialog's picture, so the picture of the window shows the reviewer's
            // block.
            form->onReviewerSigned(signedReviewer("Sam", "Signer", "QA"));
            layOutPending();
            // The width keeps the two pictures apart, for example "iq-step10-1000.png" and
            // "iq-step10-1600.png".
            QVERIFY(window->grab().save(dialogShotFolder() + QStringLiteral("/%1-%2.png").arg(name).arg(width)));
        }
        window->resize(size);
    }
};

// The test class has Q_OBJECT inside a .cpp file, so its generated moc code has to be included
// after the class, at the end.
TULVO_TEST_MAIN(tst_FinalReportStepForm)
#include "tst_FinalReportStepForm.moc"

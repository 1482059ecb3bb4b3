/*
 * Drives the last signing step of the IQ and the OQ through its real form and checks what a submit
 * leaves behind. signatureStepOf hands a test the table of one qualification's differences, so one
 * test body can serve both. A test makes a logbook, opens the step by its route, adds members
 * through onMemberSigned, submits with saveAndNext and then reads either the requests the server
 * received or the local record. The running program, the stored user values and the test clock are
 * shared between tests, so what one test changes must be put back before the next.
 */
#include "presentation/screens/common/IQAndOQSteps.h"
#include "presentation/screens/common/QualificationTestSupport.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/screens/common/SignatureIdentificationStepForm.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/oq/OQSteps.h"
#include "repository/IQRepo.h"
#include "repository/OQRepo.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/IQData.h"
#include "servicelayer/data/OQData.h"
#include "support/DeviationFixtures.h"
#include "support/DialogShot.h"
#include "support/SignedPeople.h"
#include "support/TestMain.h"

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;

namespace {

// A member as the signature list shows one: with a full name of its own.
Reviewer listedMember(const QString &first, const QString &last, const QString &company)
{
    Reviewer r = signedMember(first, last, company);
    // The name begins with a blank, so "Tom" and "Tech" give " Tom Tech". Both values go in with
    // one arg call, which fills the two places in a single pass.
    r.reviewerFullName = QStringLiteral(" %1 %2").arg(first, last);
    return r;
}

// Serves both ways of working: the local record takes the step as it is, while the online set-up
// turns it into Json and adds the identifiers itself.
OperationQualificationStep6 briefing(std::vector<Reviewer> trainers, std::vector<Reviewer> trainees)
{
    OperationQualificationStep6 step;
    step.trainers = std::move(trainers);
    step.trainees = std::move(trainees);
    step.oqStep6UserRemarks = QStringLiteral("N/A");
    return step;
}

// The logbook's reviewer as the final report leaves it in the common values
// (none: no reviewer), the logbook's company "Scales Inc".
bool setOfflineCommonValues(qint64 logBook, std::optional<Reviewer> reviewer)
{
    // The stored values are read first and written back whole, so that what the logbook already
    // holds besides the reviewer and the company survives the update.
    CommonValues values =
        CommonValues::fromJson(awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data);
    // An empty optional removes the reviewer, which is how a row without one is set up.
    values.reviewer = std::move(reviewer);
    values.companyName = "Scales Inc";
    // Only a result of exactly 1 counts as written; any other number makes the helper return false
    // and the calling test stop.
    return awaitTask(LogBookData().updateCommonValues(values)) == 1;
}

// Where the IQ's signatures (step 11) and the OQ's (step 10) differ.
struct SignatureStep {
    // Used in lower case for the names of the pictures, such as "iq-step11".
    QString code;
    // Serves as the step of the route, as part of the backup's key and as the step the progress
    // must show after a submit.
    int stepNo;
    // Part of the key of a step's backup, next to the logbook and the step number, so a test must
    // store and ask for a backup with the same value.
    int typeID;
    // Gives the description whose route builds the address to open; it is called when a test opens
    // the form, not when the table is built.
    const StepDescription &(*step)();
    // Compared with the class name of the form that shows, because both qualifications' forms can
    // be held by the same base class pointer.
    const char *formClass;
    QString path;                  // where a submit goes
    QString loadPath;              // where the step's record is asked for
    std::string idKey;             // the qualification's identifier in a submit
    std::string membersKey;        // the members in a submit and the record
    // Compared as a list, so a key that is added, missing or moved fails the test, not only a
    // wrong value.
    QStringList bodyKeys;          // a submit's keys in their order
    Json fixedBody;                // what a submit always sends besides
    std::string recordKey;         // the step in the local record
    std::string recordStatusKey;   // the record's own status
    std::string statusKey;         // the qualification in the local status
    const char *nextQualification; // where the logbook stands once it is complete
    int completedStepNo;           // the step of a completed qualification's route
    // Makes the qualification on the server and returns its identifier, which the online tests put
    // into the route.
    qint64 (*create)(qint64 logBook);
    // A qualification whose earlier steps propose members online; the names
    // (" / " company) proposed.
    qint64 (*createProposing)(qint64 logBook);
    QStringList proposed;
    // Saves members through the repository, past the form. The request goes to the same path as a
    // submit, so tests that count requests there must allow for it.
    TulvoResponse (*saveMembers)(qint64 logBook, qint64 id, Json members, bool isSavedForLater);
    // A local record at the step before (with the OQ's briefing in step 6).
    bool (*newOffline)(qint64 logBook, std::optional<OperationQualificationStep6> step6);
    // Reads the local record afresh, so a test can compare it before and after a submit.
    Json (*local)(qint64 logBook);
};

// Each table is built once, on the first call, and lives until the program ends, so callers may
// keep the reference. The entries must stay in the order in which the struct declares them, as
// designated initialisers require.
const SignatureStep &signatureStepOf(const QString &qualification)
{
    static const SignatureStep iq{
        .code = "IQ",
        .stepNo = 11,
        .typeID = 1002,
        .step = iqSignatureIdentificationStep11,
        .formClass = "IQSignatureIdentificationStep11Widget",
        .path = "api/v1/IQ/Step11",
        .loadPath = "api/v1/IQ",
        .idKey = "qualificationID",
        .membersKey = "teamMembers",
        .bodyKeys = {"logBookID", "qualificationID", "userID", "isSavedForLater", "language", "teamMembers"},
        .fixedBody = Json::object(),
        .recordKey = "installationQualificationStep11",
        .recordStatusKey = "installationQualificationStatus",
        .statusKey = "installationQualificationStatus",
        .nextQualification = "OQ",
        .completedStepNo = 12,
        .create = createIQ,
        // Online the server proposes no IQ member.
        .createProposing = createIQ,
        .proposed = {},
        .saveMembers = [](qint64 logBook, qint64 id, Json members, bool isSavedForLater) {
            // The draft flag comes from the caller: true leaves the step open for a later submit,
            // false saves it as finished.
            return awaitTask(IQRepo().updateIQStep11({{"logBookID", logBook},
                                                      {"installationQualificationID", id},
                                                      {"isSavedForLater", isSavedForLater},
                                                      {"language", "en"},
                                                      {"teamMembers", std::move(members)}}, RequestKey::generate()));
        },
        .newOffline =
            [](qint64 logBook, std::optional<OperationQualificationStep6>) -> bool {
                // The briefing argument has no name here because the IQ has no such step. The
                // record is stored at step 10, one before the signatures, and an update without a
                // result makes the helper return false.
                IQDetails record = newLocalIQ(logBook);
                return awaitTask(IQData().updateIQ(record, false, 10)).has_value();
            },
        .local = localIQ,
    };
    // The OQ's submit carries the draft flag in two spellings and two member lists. The members
    // travel in "identifications", while "teamMembers" is sent as an empty array, which fixedBody
    // checks.
    static const SignatureStep oq{
        .code = "OQ",
        .stepNo = 10,
        .typeID = 1003,
        .step = oqSignatureIdentificationStep10,
        .formClass = "OQSignatureIdentificationStep10Widget",
        .path = "api/v1/OQ/Step10",
        .loadPath = "api/v1/OQ",
        .idKey = "operationqualificationID",
        .membersKey = "identifications",
        .bodyKeys = {"logBookID", "operationqualificationID", "userID", "issavedforlater", "language", "teamMembers",
                     "isSavedForLater", "identifications"},
        .fixedBody = {{"issavedforlater", false}, {"teamMembers", Json::array()}},
        .recordKey = "operationQualificationStep10",
        .recordStatusKey = "operationQualificationStatus",
        .statusKey = "operationQualificationStatus",
        .nextQualification = "PQ",
        .completedStepNo = 10,
        .create = createOQ,
        // An OQ briefed in step 6 and reviewed in step 9.
        .createProposing = [](qint64 logBook) {
            // The identifier is needed first, since the bodies of step 6 and step 9 both name it.
            const qint64 oq = createOQ(logBook);
            // The briefing brings in two trainers and one trainee; with the reviewer of step 9
            // that makes the four names in the proposed list.
            Json step6 = briefing({signedMember("Dana", "Demo", "Dana Demo"), signedMember("Tina", "Trainer", "Lab")},
                                  {signedMember("Tom", "Trainee", "Lab")})
                             .toJson();
            // The step's own Json is completed with the logbook, the qualification and the draft
            // flag before it is sent. False saves the briefing as finished, not as a draft.
            step6["logBookID"] = logBook;
            step6["operationQualificationID"] = oq;
            step6["isSavedForLater"] = false;
            awaitTask(OQRepo().updateOQStep6(step6, RequestKey::generate()));
            // The reviewer is given no company here, yet the proposed list expects him with one,
            // so the test also covers that a company is filled in for him.
            Json reviewer = signedMember("Rita", "Review", "").toJson();
            // A fixed signing date, which submittedOnline looks for in the second proposed member
            // and again in the body sent. Changing it here means changing it there.
            reviewer["reviewedDate"] = "2024-05-03T11:00:00";
            awaitTask(OQRepo().updateOQStep9({{"logBookID", logBook},
                                              {"operationQualificationID", oq},
                                              {"userID", "1"},
                                              {"oqStep9AssessmentOfOQ", "x"},
                                              {"oqStep9QualificationSuccessfull", "Yes"},
                                              {"oqStep9DetailsOfReservation", ""},
                                              {"reviewer", reviewer},
                                              {"language", "en"},
                                              {"isSavedForLater", false}}, RequestKey::generate()));
            return oq;
        },
        .proposed = {"Dana Demo / Dana Demo", "Rita Review / Example Labs", "Tina Trainer / Lab", "Tom Trainee / Lab"},
        .saveMembers = [](qint64 logBook, qint64 id, Json members, bool isSavedForLater) {
            // One flag fills both spellings of the draft key, so the two cannot contradict each
            // other.
            return awaitTask(OQRepo().updateOQStep10({{"logBookID", logBook},
                                                      {"operationqualificationID", id},
                                                      {"issavedforlater", isSavedForLater},
                                                      {"identifications", std::move(members)},
                                                      {"language", "en"},
                                                      {"isSavedForLater", isSavedForLater}}, RequestKey::generate()));
        },
        .newOffline =
            [](qint64 logBook, std::optional<OperationQualificationStep6> step6) -> bool {
                // The optional goes into the record as it came: an empty one leaves step 6 out,
                // which is the "OQ no step 6" row. The record is stored at step 9, one before the
                // signatures.
                OQDetails record = newLocalOQ(logBook);
                record.operationQualificationStep6 = std::move(step6);
                return awaitTask(OQData().updateOQ(record, false, 9)).has_value();
            },
        .local = localOQ,
    };
    // Any text other than "IQ" selects the OQ, so a mistyped row name would silently run the OQ's
    // checks.
    return qualification == QLatin1String("IQ") ? iq : oq;
}

// The logbook's reviewer, Otto Offline, as the final report leaves him.
Reviewer offlineReviewer()
{
    // His company stays blank on purpose: the tests expect the logbook's company to appear in its
    // place.
    Reviewer reviewer = signedMember("Otto", "Offline", "");
    reviewer.reviewerFullName = "Otto Offline";
    reviewer.reviewerDesignation = "Lab head";
    return reviewer;
}

// Joins name and company as "name / company", so one list comparison covers the number of members,
// their order and both texts. A missing value counts as empty text and does not stop the test.
QStringList namesOf(const std::vector<Reviewer> &members)
{
    QStringList names;
    for (const Reviewer &member : members)
        names << member.reviewerFullName.value_or(QString()) + " / " + member.reviewerCompanyName.value_or(QString());
    return names;
}

} // namespace

// The signatures of everyone who took part, which complete the IQ (step 11)
// and the OQ (step 10), each test once per qualification: against the
// stand-in server (online) and the local database (offline).
class tst_SignatureIdentificationStepForm : public QObject {
    Q_OBJECT

    QualificationProgram _program;

    // A new logbook without the step backups an earlier test left under its identifier.
    qint64 newLogbook(bool offline)
    {
        const qint64 logBook = _program.newLogbook(offline);
        // Awaited before the number is returned, because a form opened while the old backup still
        // existed could restore it instead of the members the test expects.
        awaitTask(BackupDataManager::deleteBackupData(nullptr, QString::number(logBook)));
        return logBook;
    }

    // A local qualification at the step before, the logbook's reviewer Otto Offline.
    qint64 newOffline(const SignatureStep &q)
    {
        // The result is the logbook's number, or 0 when either write fails, which is why callers
        // verify it before they go on. The common values are written only after the record has
        // been stored.
        const qint64 logBook = newLogbook(true);
        if (!q.newOffline(logBook, std::nullopt) || !setOfflineCommonValues(logBook, offlineReviewer()))
            return 0;
        return logBook;
    }

    // The step's form, the qualification's own (null when none shows).
    SignatureIdentificationStepForm *open(const SignatureStep &q, const StepRouteValues &values)
    {
        // A route that leads to another kind of screen yields no form, and the caller's QVERIFY
        // then fails instead of a later call on a null pointer.
        auto *form = formOf<SignatureIdentificationStepForm>(_program.openStep<StepScreen>(q.step().route(values)));
        // The base class alone would also accept the other qualification's form, so the exact
        // class name decides.
        return form && QByteArray(form->metaObject()->className()) == q.formClass ? form : nullptr;
    }

    // The success popup, once it shows (null when it does not within 5 s).
    ConfirmationDialog *popup() const { return TestWait::child<ConfirmationDialog>(_program.root()); }

private slots:
    void initTestCase() { QVERIFY(_program.start()); }

    // Qt Test runs this after each data row, also after one that failed, so windows and user
    // values left by an early return do not reach the next row.
    void cleanup()
    {
        closeLeftovers(_program);
        // offlineDefaults stores a company under this key and may store an unknown user under the
        // other; both go back to the demo user's values here.
        ProgramUnderTest::store(QStringLiteral("appFUName"), QStringLiteral("Dana Demo"));
        ProgramUnderTest::store(QStringLiteral("appUserId"), QString::fromLatin1(QualificationProgram::demoUserId));
    }

    void cleanupTestCase() { _program.stop(); }

    void offlineDefaults_data()
    {
        // The columns are filled by position: each row must stream its values in this order and
        // with these types, and QFETCH asks for them by the same names.
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<bool>("hasUser");
        QTest::addColumn<bool>("hasReviewer");
        QTest::addColumn<bool>("hasBriefing");
        QTest::addColumn<QStringList>("expected");
        const QString user = "Dana Demo / Dalmi Service";
        const QString reviewer = "Otto Offline / Scales Inc";
        // The trainer Dana Demo of the user's company is the user; the trainee
        // Dana Demo of another company is someone else.
        const QStringList briefed{"Tina Trainer / Lab", "Dana Demo / Elsewhere"};
        QTest::addRow("IQ all") << "IQ" << true << true << false << QStringList{user, reviewer};
        QTest::addRow("IQ no reviewer") << "IQ" << true << false << false << QStringList{user};
        QTest::addRow("IQ no user") << "IQ" << false << true << false << QStringList{reviewer};
        // With a user the result is four members: user, reviewer, the second trainer and the
        // trainee. The first trainer has the user's name and company and is therefore dropped as a
        // repeat.
        QTest::addRow("OQ all") << "OQ" << true << true << true << (QStringList{user, reviewer} + briefed);
        QTest::addRow("OQ no reviewer") << "OQ" << true << false << true << (QStringList{user} + briefed);
        QTest::addRow("OQ no step 6") << "OQ" << true << true << false << QStringList{user, reviewer};
        // Without a user nobody earlier in the list has the first trainer's name and company, so
        // he now appears himself, right after the reviewer.
        QTest::addRow("OQ no user") << "OQ" << false << true << true
                                    << (QStringList{reviewer, "Dana Demo / Dalmi Service"} + briefed);
    }

    // Offline, first opened: the officer (the user, with the company he logged
    // in for), the logbook's reviewer with the logbook's company, and the
    // OQ's step-6 trainers and trainees, each person once per company, all
    // view only; a source missing leaves out only its own members.
    void offlineDefaults()
    {
        QFETCH(QString, qualification);
        QFETCH(bool, hasUser);
        QFETCH(bool, hasReviewer);
        QFETCH(bool, hasBriefing);
        QFETCH(QStringList, expected);
        const SignatureStep &q = signatureStepOf(qualification);
        // The company, the reviewer and the user identifier must be in place before the form
        // opens, since the form builds its first members from them while it loads.
        const qint64 logBook = newLogbook(true);
        std::optional<OperationQualificationStep6> step6;
        if (hasBriefing)
            step6 = briefing({signedMember("Dana", "Demo", "Dalmi Service"), signedMember("Tina", "Trainer", "Lab")},
                             {signedMember("Dana", "Demo", "Elsewhere")});
        QVERIFY(q.newOffline(logBook, step6));
        QVERIFY(setOfflineCommonValues(logBook, hasReviewer ? std::optional<Reviewer>(offlineReviewer()) : std::nullopt));
        // The company the user logged in for is read from this value, so the officer is expected
        // as "Dana Demo / Dalmi Service".
        ProgramUnderTest::store(QStringLiteral("appFUName"), QStringLiteral("Dalmi Service"));
        // An identifier that belongs to no user stands for the missing officer.
        if (!hasUser)
            ProgramUnderTest::store(QStringLiteral("appUserId"), QStringLiteral("404"));
        // The offline tests pass 0 as the qualification's identifier; the local record is found
        // through the logbook.
        SignatureIdentificationStepForm *form = open(q, {.qualificationID = 0, .stepNo = q.stepNo});
        // The unknown user is needed only while the form loads, so the real one is restored before
        // the first check that could end the test.
        if (!hasUser)
            ProgramUnderTest::store(QStringLiteral("appUserId"), QString::fromLatin1(QualificationProgram::demoUserId));
        QVERIFY(form);
        // Compares the whole list, so a repeated person, a wrong order or an extra member fails as
        // well as a missing one.
        QCOMPARE(namesOf(form->members()), expected);
        if (hasUser)
            QCOMPARE(form->members()[0].reviewerDesignation, std::optional<QString>(tulvoText("LBLQualificationofficer")));
        if (hasReviewer) {
            // The reviewer follows the officer at index 1 and moves up to index 0 when there is no
            // user.
            const Reviewer &reviewer = form->members()[hasUser ? 1 : 0];
            QCOMPARE(reviewer.reviewerFirstName, std::optional<QString>("Otto"));
            QCOMPARE(reviewer.reviewerCompanyName, std::optional<QString>("Scales Inc"));
        }
        // A member without the mark counts as not proposed and fails here.
        for (const Reviewer &member : form->members())
            QVERIFY(member.isDefault.value_or(false));
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Exit, Button::Back, Button::SaveAndNext}));
        // The proposed members are view only, but further members may still be added.
        QVERIFY(form->addButton()->isEnabled());
        QVERIFY(!form->view()->editSwitch());
    }

    void offlineSubmitCompletes_data() { addQualificationRows(); }

    // Offline Submit completes the local record: its status 3, the progress
    // 4 at the step, the logbook at the next qualification; a member's own
    // signing date stays; the stored step is shown as it was saved.
    void offlineSubmitCompletes()
    {
        QFETCH(QString, qualification);
        const SignatureStep &q = signatureStepOf(qualification);
        const qint64 logBook = newOffline(q);
        QVERIFY(logBook);
        SignatureIdentificationStepForm *form = open(q, {.qualificationID = 0, .stepNo = q.stepNo});
        QVERIFY(form);
        // Only the officer and the reviewer are proposed, because newOffline stores no briefing.
        // The member added next therefore stands at index 2.
        QCOMPARE(form->members().size(), 2u);
        // No row number means a new member at the end of the list; a number would replace that
        // row.
        form->onMemberSigned(listedMember("Tom", "Tech", "Scales Inc"), std::nullopt);
        // The date is set when the member is taken into the list, before the submit. It is kept
        // here to show that the submit does not write over it.
        const QString signedAt = form->members()[2].reviewedDate.value_or(QString());
        QVERIFY(!signedAt.isEmpty());
        awaitTask(form->view()->saveAndNext());
        // Waits for the success message, so the record is read only after the submit has done its
        // work.
        QVERIFY(popup());
        const Json record = q.local(logBook);
        QCOMPARE(record[q.recordStatusKey], Json(3));
        const Json &step = record[q.recordKey];
        QCOMPARE(step["issavedforlater"], Json(false));
        const Json &members = step[q.membersKey];
        QCOMPARE(members.size(), 3u);
        QCOMPARE(members[2]["reviewedDate"], Json(signedAt.toStdString()));
        // The officer was proposed and never signed in the form, so a date on him can only come
        // from the submit.
        QVERIFY(!members[0]["reviewedDate"].get<std::string>().empty());
        const Json status = QualificationProgram::localStatus(logBook);
        // The progress counts differently from the record: the record's own status is 3 while the
        // progress shows 4 for the same finished qualification.
        QCOMPARE(status[q.statusKey]["status"], Json(4));
        QCOMPARE(status[q.statusKey]["stepNo"], Json(q.stepNo));
        QCOMPARE(status[q.statusKey]["isSavedDraft"], Json(false));
        QCOMPARE(status["currentQualification"], Json(q.nextQualification));
        // Offline nothing may reach the server, so no request is expected at the submit's path.
        QVERIFY(_program.received(q.path).empty());

        // The success popup is still open and would stay over the screen that is opened next.
        for (QDialog *d : _program.root()->window()->findChildren<QDialog *>())
            d->close();
        // Opened again as completed and read-only, the step must show the three stored members
        // rather than build the proposed ones anew.
        form = open(q, {.qualificationID = 0, .isReadOnly = true, .isCompleted = true, .stepNo = q.stepNo});
        QVERIFY(form);
        QCOMPARE(form->members().size(), 3u);
        QCOMPARE(form->members()[2].reviewerFirstName, std::optional<QString>("Tom"));
        QCOMPARE(form->view()->footer()->buttonKinds(), QList<Button>{Button::Back});
        QVERIFY(!form->addButton()->isEnabled());
    }

    void offlineFailureChangesNothing_data() { addQualificationRows(); }

    // A failed local write changes neither the record nor the progress, and
    // no success shows.
    void offlineFailureChangesNothing()
    {
        QFETCH(QString, qualification);
        const SignatureStep &q = signatureStepOf(qualification);
        const qint64 logBook = newOffline(q);
        QVERIFY(logBook);
        // Both are taken before the form opens, so a change made by merely opening the step would
        // be noticed too.
        const Json recordBefore = q.local(logBook);
        const Json statusBefore = QualificationProgram::localStatus(logBook);
        SignatureIdentificationStepForm *form = open(q, {.qualificationID = 0, .stepNo = q.stepNo});
        QVERIFY(form);
        // The trigger fires only for updates of the progress column, so the record's own write is
        // not blocked. RAISE(ABORT) undoes just the failing statement; the record can stay
        // unchanged only if the program undoes that write as well. A TEMP trigger belongs to the
        // connection and is not stored in the database file.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral(
            "CREATE TEMP TRIGGER failStatusWrite BEFORE UPDATE OF qualificationStatus ON TulvoLogBook "
            "BEGIN SELECT RAISE(ABORT, 'forced failure of the progress write'); END")));
        awaitTask(form->view()->saveAndNext());
        // Dropped before the comparisons, so that a failing check does not leave it blocking the
        // progress writes of later tests.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DROP TRIGGER failStatusWrite")));
        QCOMPARE(q.local(logBook), recordBefore);
        QCOMPARE(QualificationProgram::localStatus(logBook), statusBefore);
        // Looks once instead of using popup(), which would wait its full five seconds for a dialog
        // that must not come.
        QVERIFY(!_program.root()->window()->findChild<ConfirmationDialog *>());
    }

    void submittedOnline_data() { addQualificationRows(); }

    // Online: the server proposes the members (view only); Submit sends the
    // body key by key, stamps only members without a date, and the popup's
    // button reloads the progress, which stands at the next qualification.
    void submittedOnline()
    {
        QFETCH(QString, qualification);
        const SignatureStep &q = signatureStepOf(qualification);
        const qint64 logBook = newLogbook(false);
        // Must come before the form opens, because the members are proposed from the steps saved
        // here.
        const qint64 id = q.createProposing(logBook);
        // Clears the reload mark, so that the mark seen at the end can only come from the popup's
        // button.
        _program.progress()->reLoadStepper(false);
        SignatureIdentificationStepForm *form = open(q, {.qualificationID = id, .stepNo = q.stepNo});
        QVERIFY(form);
        // Other requests may go to the same path, so one match is enough. The load sends the
        // logbook as text but the step as a number, and the comparison depends on those types.
        bool asked = false;
        for (const Json &request : _program.server().requests())
            if (request["path"] == q.loadPath.toStdString())
                asked = asked
                        || (request["body"]["logBookID"] == Json(std::to_string(logBook))
                            && request["body"]["stepNo"] == Json(q.stepNo));
        QVERIFY(asked);
        // For the IQ the expected list is empty, and the loop over the members below then has
        // nothing to check.
        QCOMPARE(namesOf(form->members()), q.proposed);
        for (const Reviewer &member : form->members())
            QVERIFY(member.isDefault.value_or(false));
        QVERIFY(!form->view()->editSwitch());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Exit, Button::Back, Button::SaveAndNext}));
        // Is 0 for the IQ and 4 for the OQ. Later positions are counted from it, and the checks on
        // the recorded reviewer run only when it is above 1.
        const std::size_t proposed = form->members().size();
        // The reviewer proposed with his recorded signing date.
        if (proposed > 1)
            QVERIFY(form->members()[1].reviewedDate.value_or(QString()).contains("2024-05-03"));
        form->onMemberSigned(listedMember("Tom", "Tech", "Scales Inc"), std::nullopt);
        form->onMemberSigned(listedMember("Ute", "User", "Lab"), std::nullopt);
        // The second member added stands at proposed + 1, so at index 1 for the IQ and index 5 for
        // the OQ.
        const QString signedAt = form->members()[proposed + 1].reviewedDate.value_or(QString());
        QVERIFY(!signedAt.isEmpty());
        awaitTask(form->view()->saveAndNext());
        const Json sent = _program.received(q.path);
        // Exactly one request: a submit sent twice would fail here.
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(QualificationProgram::keys(sent[0]), q.bodyKeys);
        // The submit sends the logbook as a number, unlike the load request, which sends it as
        // text.
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0][q.idKey], Json(id));
        QCOMPARE(sent[0]["userID"], Json("1"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        for (const auto &[key, value] : q.fixedBody.items())
            QCOMPARE(sent[0][key], value);
        const Json &members = sent[0][q.membersKey];
        // The proposed members are sent along with the two added ones: 0 + 2 = 2 for the IQ and 4
        // + 2 = 6 for the OQ.
        QCOMPARE(members.size(), proposed + 2);
        QCOMPARE(members[proposed + 1]["reviewerCompanyName"], Json("Lab"));
        // A recorded signing date stays; the others get the submit's.
        QVERIFY(!members[0]["reviewedDate"].get<std::string>().empty());
        QCOMPARE(members[proposed + 1]["reviewedDate"], Json(signedAt.toStdString()));
        if (proposed > 1)
            QVERIFY(members[1]["reviewedDate"].get<std::string>().starts_with("2024-05-03"));
        ConfirmationDialog *dialog = popup();
        QVERIFY(dialog);
        // The submit alone must not ask for the reload; the mark has to be still clear until the
        // button is pressed.
        QVERIFY(!_program.progress()->reloadStepper());
        awaitTask(dialog->press());
        QTRY_VERIFY(_program.progress()->reloadStepper());
        // Asked from the repository and not read from the screen, so it shows where the logbook
        // itself now stands.
        const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus(QString::number(logBook)));
        QVERIFY(status && status->data);
        QCOMPARE(status->data->currentQualification, std::optional<QString>(q.nextQualification));
    }

    void emptyDateIsStamped_data() { addQualificationRows(); }

    // A member saved with the empty date has not signed here yet: the submit
    // dates him; a member's own signing date stays.
    void emptyDateIsStamped()
    {
        QFETCH(QString, qualification);
        const SignatureStep &q = signatureStepOf(qualification);
        const qint64 logBook = newLogbook(false);
        const qint64 id = q.create(logBook);
        Reviewer undated = listedMember("Pia", "Proposed", "Lab");
        // This value stands for "no date" although the field is filled, so a test for empty text
        // alone would miss it.
        undated.reviewedDate = QStringLiteral("1753-01-01T00:00:00");
        Reviewer dated = listedMember("Sven", "Signed", "Lab");
        dated.reviewedDate = QStringLiteral("2024-03-05T10:00:00");
        // Saved as a draft, so the step stays open and the form can submit it again.
        QVERIFY(!q.saveMembers(logBook, id, Json::array({undated.toJson(), dated.toJson()}), true).data.is_null());
        SignatureIdentificationStepForm *form = open(q, {.qualificationID = id, .isSavedDraft = true, .stepNo = q.stepNo});
        QVERIFY(form);
        QCOMPARE(form->members().size(), 2u);
        // The clock stands still during the submit, which makes the date it gives predictable to
        // the second.
        DateTimeHelper::setClockForTesting([] { return QDateTime(QDate(2024, 6, 3), QTime(9, 30, 0)); });
        awaitTask(form->view()->saveAndNext());
        // An empty function gives the real clock back; this comes before the checks so that a
        // failed one does not leave the time fixed.
        DateTimeHelper::setClockForTesting({});
        const Json sent = _program.received(q.path);
        // The first request is the draft saved above through the repository and the second is the
        // form's submit, hence index 1 in the checks that follow.
        QCOMPARE(sent.size(), 2u);
        QCOMPARE(sent[1][q.membersKey][0]["reviewedDate"], Json("2024-06-03T09:30:00"));
        QCOMPARE(sent[1][q.membersKey][1]["reviewedDate"], Json("2024-03-05T10:00:00"));
    }

    void emptyListRefused_data()
    {
        // An empty list can arise in two ways: nothing was ever saved, or a draft without members
        // was. Both have to be refused.
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<bool>("savedEmpty");
        QTest::addRow("IQ nothing saved") << "IQ" << false;
        QTest::addRow("IQ empty draft") << "IQ" << true;
        QTest::addRow("OQ empty draft") << "OQ" << true;
    }

    // No member would complete the qualification unsigned: refused, nothing
    // sent, nothing completes.
    void emptyListRefused()
    {
        QFETCH(QString, qualification);
        QFETCH(bool, savedEmpty);
        const SignatureStep &q = signatureStepOf(qualification);
        const qint64 logBook = newLogbook(false);
        const qint64 id = q.create(logBook);
        if (savedEmpty)
            QVERIFY(!q.saveMembers(logBook, id, Json::array(), true).data.is_null());
        SignatureIdentificationStepForm *form = open(q, {.qualificationID = id, .stepNo = q.stepNo});
        QVERIFY(form);
        QVERIFY(form->members().empty());
        // With an empty draft the path has already received one request, so the test compares with
        // this number and not with zero.
        const std::size_t before = _program.received(q.path).size();
        awaitTask(form->view()->saveAndNext());
        SnackBar *bar = SnackBar::current(form->view());
        QVERIFY(bar);
        // The message is looked up by its text identifier, so the check holds in whichever
        // language the program runs.
        QCOMPARE(bar->text(), qtTrId("LBLPleaseprovideinputfortherequiredfields"));
        QCOMPARE(_program.received(q.path).size(), before);
        QVERIFY(!_program.root()->window()->findChild<ConfirmationDialog *>());
    }

    void notTakenIsTold_data() { addQualificationRows(); }

    // A Submit not taken tells the communication error and keeps the members as the backup.
    void notTakenIsTold()
    {
        QFETCH(QString, qualification);
        const SignatureStep &q = signatureStepOf(qualification);
        const qint64 logBook = newLogbook(false);
        SignatureIdentificationStepForm *form = open(q, {.qualificationID = q.create(logBook), .stepNo = q.stepNo});
        QVERIFY(form);
        form->onMemberSigned(listedMember("Tom", "Tech", "Scales Inc"), std::nullopt);
        // Counted after the member is added, since the OQ or the IQ may already show others; the
        // backup must hold just as many.
        const std::size_t members = form->members().size();
        // The answer arrives with status 200 and no error, but its data is null. That alone must
        // make the form treat the submit as not taken.
        const Json noData{{"version", "1"}, {"responseCode", 10000}, {"error", nullptr}, {"data", nullptr}};
        // The fault has to be set after the form is open and before the submit; it applies to the
        // submit's path.
        QVERIFY(_program.server().control(
            {{"fault", {{"path", q.path.toStdString()}, {"status", 200}, {"body", noData.dump()}}}}));
        awaitTask(form->view()->saveAndNext());
        SnackBar *bar = SnackBar::current(form->view());
        QVERIFY(bar);
        QCOMPARE(bar->text(), qtTrId("LBLErrorduringcommunication"));
        QVERIFY(!_program.root()->window()->findChild<ConfirmationDialog *>());
        // Asked for with the same logbook, step number and type that the form uses when it stores
        // the backup.
        const std::optional<TulvoResponse> backup =
            awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), q.stepNo, q.typeID));
        QVERIFY(backup && backup->data.is_object());
        QCOMPARE(backup->data[q.membersKey].size(), members);
    }

    void backupOnlyWhenEditable_data() { addQualificationRows(); }

    // Editable: a restored backup keeps each member's mark; read-only ignores the backup.
    void backupOnlyWhenEditable()
    {
        QFETCH(QString, qualification);
        const SignatureStep &q = signatureStepOf(qualification);
        const qint64 logBook = newLogbook(false);
        const qint64 id = q.create(logBook);
        Reviewer proposed = listedMember("Pia", "Proposed", "Scales Inc");
        // Marks the first member as proposed; the second has no such mark, so the two rows show
        // whether the restored list keeps them apart.
        proposed.isDefault = true;
        // The backup has the shape of a submit: logbook, qualification and members, each under the
        // qualification's own key.
        Json backup{{"logBookID", logBook}, {q.idKey, id}};
        backup[q.membersKey] = Json::array({proposed.toJson(), listedMember("Tom", "Tech", "X").toJson()});
        // Stored after newLogbook, which deletes the step backups of its number.
        awaitTask(BackupDataManager::addBackupData(nullptr, QString::number(logBook), q.stepNo, q.typeID, backup));
        SignatureIdentificationStepForm *form = open(q, {.qualificationID = id, .stepNo = q.stepNo});
        QVERIFY(form);
        QVERIFY(form->view()->isFromBackup());
        QCOMPARE(form->members().size(), 2u);
        QVERIFY(form->members()[0].isDefault.value_or(false));
        // With true as the fallback a missing mark fails as well: the restored member must carry
        // the mark, and it must be false.
        QVERIFY(!form->members()[1].isDefault.value_or(true));

        // The server gets a single, different member, so the list shown tells its source: two
        // members come from the backup, one comes from the server.
        QVERIFY(!q.saveMembers(logBook, id, Json::array({listedMember("Sam", "Saved", "Y").toJson()}), false)
                     .data.is_null());
        // Stored under the step that the completed route opens, 12 for the IQ and 10 for the OQ.
        // Under another number the backup would not be found anyway, and the test would prove
        // nothing.
        awaitTask(BackupDataManager::addBackupData(nullptr, QString::number(logBook), q.completedStepNo, q.typeID, backup));
        form = open(q, {.qualificationID = id, .isReadOnly = true, .isCompleted = true, .stepNo = q.completedStepNo});
        QVERIFY(form);
        QVERIFY(!form->view()->isFromBackup());
        QCOMPARE(form->members().size(), 1u);
        QCOMPARE(form->members()[0].reviewerFirstName, std::optional<QString>("Sam"));
        QCOMPARE(form->view()->footer()->buttonKinds(), QList<Button>{Button::Back});
        QVERIFY(!form->addButton()->isEnabled());
    }

    void memberDialogs_data() { addQualificationRows(); }

    // The dialog edits a copy; a member added carries the logbook's company; delete is at once.
    void memberDialogs()
    {
        QFETCH(QString, qualification);
        const SignatureStep &q = signatureStepOf(qualification);
        const qint64 logBook = newOffline(q);
        QVERIFY(logBook);
        SignatureIdentificationStepForm *form = open(q, {.qualificationID = 0, .stepNo = q.stepNo});
        QVERIFY(form);
        form->addMember();
        SignaturePadDialogBox *dialog = nullptr;
        // The dialog appears only after the event loop has run, so the search is repeated. The
        // second pair of parentheses lets the assignment stand as the condition inside the macro.
        QTRY_VERIFY((dialog = _program.root()->window()->findChild<SignaturePadDialogBox *>()));
        QVERIFY(dialog->companyField());
        QCOMPARE(dialog->companyField()->text(), QStringLiteral("Scales Inc"));
        // Closing the dialog without submitting must leave the two proposed members as they were.
        dialog->reject();
        QCOMPARE(form->members().size(), 2u);
        form->onMemberSigned(listedMember("Tom", "Tech", "Scales Inc"), std::nullopt);
        const QString signedAt = form->members()[2].reviewedDate.value_or(QString());
        QVERIFY(!signedAt.isEmpty());
        // A copy is changed and handed back with its row number, as the dialog does; the form's
        // own list stays untouched until then.
        Reviewer moved = form->members()[2];
        moved.reviewerCompanyName = "Lab 4";
        form->onMemberSigned(moved, 2);
        QCOMPARE(form->members().size(), 3u);
        QCOMPARE(form->members()[2].reviewerCompanyName, std::optional<QString>("Lab 4"));
        // The person is the same, so the new company does not bring a new signing date.
        QCOMPARE(form->members()[2].reviewedDate, std::optional<QString>(signedAt));
        form->deleteMember(2);
        QCOMPARE(form->members().size(), 2u);
        QVERIFY(form->grid());
        // The grid has to follow the list; a stale row would let the user edit or delete a member
        // who is gone.
        QCOMPARE(form->grid()->model()->rowCount(), 2);
    }

    void anotherMemberSignsAnew_data()
    {
        QTest::addColumn<QString>("qualification");
        QTest::addColumn<QString>("field");
        // Pairs each qualification with each of the four fields, giving rows such as "IQ first
        // name". The field's text is compared again in the test, so both places must use the same
        // words.
        for (const QString &q : iqAndOQ)
            for (const char *field : {"first name", "last name", "designation", "company"})
                QTest::addRow("%s %s", qPrintable(q), field) << q << QString::fromLatin1(field);
    }

    // A row's signature and date go only with the one who drew them: a
    // member edited to another first or last name is signed and dated anew
    // in the dialog; a designation or company filled in or corrected after
    // signing keeps both.
    void anotherMemberSignsAnew()
    {
        QFETCH(QString, qualification);
        QFETCH(QString, field);
        const SignatureStep &q = signatureStepOf(qualification);
        const qint64 logBook = newOffline(q);
        QVERIFY(logBook);
        SignatureIdentificationStepForm *form = open(q, {.qualificationID = 0, .stepNo = q.stepNo});
        QVERIFY(form);
        // Two fixed times five months apart are used, so a date that was kept cannot be mistaken
        // for one given anew.
        DateTimeHelper::setClockForTesting([] { return QDateTime(QDate(2024, 1, 2), QTime(8, 0, 0)); });
        form->onMemberSigned(listedMember("Alice", "Able", "Lab"), std::nullopt);
        // The added member is the last one; with the two proposed members before him that is row
        // 2.
        const int row = int(form->members().size()) - 1;
        // A copy and not a reference, because the row is replaced later and the old signature and
        // date are needed for comparison.
        const Reviewer alice = form->members()[row];
        QCOMPARE(alice.reviewedDate, std::optional<QString>("2024-01-02T08:00:00"));

        DateTimeHelper::setClockForTesting([] { return QDateTime(QDate(2024, 6, 7), QTime(9, 15, 0)); });
        form->editMember(row);
        SignaturePadDialogBox *dialog = nullptr;
        QTRY_VERIFY((dialog = _program.root()->window()->findChild<SignaturePadDialogBox *>()));
        // Keys and clicks are sent to the real widgets, so the window must be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The dialog starts with the member's stored signature; without this check its later
        // absence would say nothing about the edit.
        QVERIFY(dialog->storedSignatureImage());
        TulvoFormTextBox *edited = field == "first name"    ? dialog->firstNameField()
                                   : field == "last name"   ? dialog->lastNameField()
                                   : field == "designation" ? dialog->designationField()
                                                            : dialog->companyField();
        QVERIFY(edited);
        // The old text is removed and the new one typed key by key, so the dialog reacts as it
        // does to a user.
        edited->lineEdit()->clear();
        QTest::keyClicks(edited->lineEdit(), QStringLiteral("Bob Other"));
        const bool anotherSigner = field == "first name" || field == "last name";
        // Only a changed first or last name takes the stored signature away; a changed designation
        // or company leaves it in place.
        QCOMPARE(!dialog->storedSignatureImage(), anotherSigner);
        if (anotherSigner) {
            // The pad must be there and empty, so the new signer starts without the former one's
            // strokes.
            QVERIFY(dialog->pad() && !dialog->pad()->hasStroke());
            drawOn(dialog->pad(), 2);
        }
        // The tick comes before the submit button, since it confirms the signature that the submit
        // then takes over.
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        QTest::mouseClick(dialog->submitButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!_program.root()->window()->findChild<SignaturePadDialogBox *>());
        // Reset only after the dialog has gone, because the new date is taken while it is being
        // submitted.
        DateTimeHelper::setClockForTesting({});

        // The edit replaces the row; a member added at the end instead would make the list one
        // longer.
        QCOMPARE(int(form->members().size()), row + 1);
        const Reviewer &now = form->members()[row];
        if (anotherSigner) {
            // Signature and date must change together, so the second signer is never shown with
            // the first one's stroke or day.
            QVERIFY(now.signature != alice.signature);
            QCOMPARE(now.reviewedDate, std::optional<QString>("2024-06-07T09:15:00"));
        } else {
            QCOMPARE(now.signature, alice.signature);
            QCOMPARE(now.reviewedDate, alice.reviewedDate);
            QCOMPARE(field == "company" ? now.reviewerCompanyName : now.reviewerDesignation,
                     std::optional<QString>("Bob Other"));
        }
    }

    void screenshots_data() { addQualificationRows(); }

    // Pictures for a look by eye, when TULVO_SHOT_DIR names a folder.
    void screenshots()
    {
        QFETCH(QString, qualification);
        if (!qEnvironmentVariableIsSet("TULVO_SHOT_DIR"))
            QSKIP("TULVO_SHOT_DIR is not set");
        const SignatureStep &q = signatureStepOf(qualification);
        // Gives "iq-step11" or "oq-step10", the start of each picture's file name.
        const QString name = QStringLiteral("%1-step%2").arg(q.code.toLower()).arg(q.stepNo);
        QDir().mkpath(dialogShotFolder());
        QWidget *window = _program.root()->window();
        // Kept so that the window gets its own size back after the last picture and later tests
        // see the usual layout.
        const QSize size = window->size();
        for (const int width : {1000, 1600}) {
            // Each width needs its own logbook, because the submit at the end of the loop
            // completes the qualification.
            const qint64 logBook = newLogbook(false);
            SignatureIdentificationStepForm *form =
                open(q, {.qualificationID = q.createProposing(logBook), .stepNo = q.stepNo});
            QVERIFY(form);
            window->resize(width, 900);
            // The picture after the resized window's layout.
            layOutPending();
            QVERIFY(window->grab().save(dialogShotFolder() + QStringLiteral("/%1-%2.png").arg(name).arg(width)));
            form->addMember();
            QDialog *member = nullptr;
            // Finding the dialog is not enough for a picture; it must also be visible.
            QTRY_VERIFY((member = _program.root()->window()->findChild<QDialog *>()) && member->isVisible());
            saveDialogShot(member, QSize(width, 900), name + "-member");
            member->reject();
            // Waits until the member dialog is hidden, so that it does not cover the popup's
            // picture.
            QTRY_VERIFY(!member->isVisible());
            // The IQ proposes nobody online, and an empty list is refused. Without this member its
            // popup would never show.
            form->onMemberSigned(listedMember("Tom", "Tech", "Scales Inc"), std::nullopt);
            awaitTask(form->view()->saveAndNext());
            ConfirmationDialog *dialog = popup();
            QVERIFY(dialog);
            saveDialogShot(dialog, QSize(width, 900), name + "-popup");
            // Closed before the next width, so that the next search for a popup finds the new one.
            dialog->close();
        }
        window->resize(size);
    }
};

// The test class is declared in a source file, so the code generated for its Q_OBJECT macro has to
// be included below, after the class.
TULVO_TEST_MAIN(tst_SignatureIdentificationStepForm)
#include "tst_SignatureIdentificationStepForm.moc"

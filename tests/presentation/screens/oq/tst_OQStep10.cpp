/*
 * Takes the signature form of OQ step 10 from its proposed members to the submit that completes
 * the OQ. The tests prepare a logbook with onlineOQ() or offlineOQ(), which store the people of
 * the earlier steps, open the form with openStep10() and compare its members. After saveAndNext()
 * they read the request the server received or the local record, and then the progress. The
 * program and the stored user settings are shared by the whole run, so what a test changes in them
 * has to be put back, partly in cleanup() and partly in the test itself.
 */
#include "../dq/DQScreenTestSupport.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/screens/oq/OQSignatureIdentificationStep10Widget.h"
#include "presentation/screens/oq/OQSteps.h"
#include "repository/OQRepo.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/OQData.h"
#include "support/DialogShot.h"
#include "support/SignedPeople.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QImage>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using OQSignatureIdentificationStep10Screen = StepScreenOf<OQSignatureIdentificationStep10Widget>;

// OQ step 10, the signatures of everyone who took part, which completes the
// OQ: against the stand-in server (online) and the local database (offline).
// The grid and its dialogs are the IQ's last step's, tested there.
class tst_OQStep10 : public QObject {
    Q_OBJECT

    QualificationProgram _oq;

    // A new logbook without the step backups an earlier test left under its identifier.
    qint64 newLogbook(bool offline)
    {
        const qint64 logBook = _oq.newLogbook(offline);
        awaitTask(BackupDataManager::deleteBackupData(nullptr, QString::number(logBook)));
        return logBook;
    }

    // Fills the people and the remarks alone. onlineOQ() adds the identifiers that the server's
    // body needs, while offlineOQ() stores the step as it is.
    static OperationQualificationStep6 briefing(std::vector<Reviewer> trainers, std::vector<Reviewer> trainees)
    {
        OperationQualificationStep6 step;
        step.trainers = std::move(trainers);
        step.trainees = std::move(trainees);
        step.oqStep6UserRemarks = QStringLiteral("N/A");
        return step;
    }

    // An OQ on the server briefed in step 6 and reviewed in step 9.
    static qint64 onlineOQ(qint64 logBook)
    {
        // The answer to step 1 carries the identifier of the new OQ, which the later steps must
        // name.
        const qint64 oq = awaitTask(OQRepo().createOQStep1({{"logBookID", logBook}, {"language", "en"}}))
                              .data["operationQualificationID"]
                              .get<qint64>();
        // The first trainer has the signed-in user's name and company, so the server proposes that
        // person once: user, reviewer, two trainers and one trainee make four members, not five.
        Json step6 = briefing({signedMember("Dana", "Demo", "Dana Demo"), signedMember("Tina", "Trainer", "Lab")},
                              {signedMember("Tom", "Trainee", "Lab")})
                         .toJson();
        step6["logBookID"] = logBook;
        step6["operationQualificationID"] = oq;
        step6["isSavedForLater"] = false;
        awaitTask(OQRepo().updateOQStep6(step6));
        // The reviewer is given no company here; the proposed list shows one for this member all
        // the same.
        Json reviewer = signedMember("Rita", "Review", "").toJson();
        // A fixed signing date, which submittedOnline() looks for again after the submit to show
        // that it was not overwritten.
        reviewer["reviewedDate"] = "2024-05-03T11:00:00";
        awaitTask(OQRepo().updateOQStep9({{"logBookID", logBook},
                                          {"operationQualificationID", oq},
                                          {"userID", "1"},
                                          {"oqStep9AssessmentOfOQ", "x"},
                                          {"oqStep9QualificationSuccessfull", "Yes"},
                                          {"oqStep9DetailsOfReservation", ""},
                                          {"reviewer", reviewer},
                                          {"language", "en"},
                                          {"isSavedForLater", false}}));
        return oq;
    }

    // A local OQ at step 9, with step 6 when given; the common values'
    // reviewer as step 9 leaves it, when given.
    static void offlineOQ(qint64 logBook, std::optional<OperationQualificationStep6> step6,
                          std::optional<Reviewer> reviewer)
    {
        OQDetails record;
        record.logBookID = logBook;
        // 0 is the identifier of an OQ that exists in the local database alone.
        record.operationQualificationID = 0;
        record.operationQualificationStatus = 1;
        record.operationQualificationStep1 = OperationQualificationStep1();
        // Without a value the record has no step 6 at all, which is how offlineDefaults() tests a
        // missing source.
        record.operationQualificationStep6 = step6;
        Executor executor;
        executor.executedBy = QString::fromLatin1(QualificationProgram::demoUserId);
        record.executor = executor;
        // On failure QVERIFY returns from the function it stands in, so this helper has to be
        // void; the calling test then goes on.
        QVERIFY(awaitTask(OQData().updateOQ(record, false, 9)));
        // The stored values are read first and changed in two fields, so the rest of the logbook's
        // values survives the update.
        CommonValues values =
            CommonValues::fromJson(awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data);
        // Assigned even when empty, so a logbook without a reviewer is certain to have none.
        values.reviewer = reviewer;
        // A reviewer stored without a company is listed under this one: "Otto Offline / Scales
        // Inc" in offlineDefaults().
        values.companyName = "Scales Inc";
        QCOMPARE(awaitTask(LogBookData().updateCommonValues(values)), 1);
    }

    OQSignatureIdentificationStep10Widget *openStep10(StepRouteValues values)
    {
        auto *screen = _oq.openStep<OQSignatureIdentificationStep10Screen>(oqSignatureIdentificationStep10().route(values));
        return formOf<OQSignatureIdentificationStep10Widget>(screen);
    }

    // Name and company together, such as "Tina Trainer / Lab", because the same name at another
    // company counts as another person. Unset parts become empty, and the order of the members is
    // kept.
    static QStringList namesOf(const std::vector<Reviewer> &members)
    {
        QStringList names;
        for (const Reviewer &member : members)
            names << member.reviewerFullName.value_or(QString()) + " / " + member.reviewerCompanyName.value_or(QString());
        return names;
    }

    // Looks every 20 ms for up to 5 s; qWait() keeps the event loop running so that the popup can
    // appear meanwhile. Returns null when the time is up, which the callers have to check.
    // QTRY_VERIFY would not work here, as it needs a function without a return value.
    ConfirmationDialog *popup() const
    {
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            if (auto *dialog = _oq.root()->findChild<ConfirmationDialog *>())
                return dialog;
            QTest::qWait(20);
        }
        return nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(_oq.start()); }

    void cleanup()
    {
        for (QDialog *d : _oq.root()->findChildren<QDialog *>())
            d->close();
        // Comes before the snack bar is removed, so that work still loading has ended by then.
        _oq.waitForLoader();
        // A message left from one test would be taken for the next one's by SnackBar::current().
        // Deleting null is harmless when there is none.
        delete SnackBar::current(_oq.root());
        // Undoes the name that offlineDefaults() stores; submittedOnline() expects this one as the
        // user's company.
        ProgramUnderTest::store(QStringLiteral("appFUName"), QStringLiteral("Dana Demo"));
    }

    void cleanupTestCase() { _oq.stop(); }

    // Online: the server proposes the members (view only); Submit sends the
    // body key by key, stamps only members without a date, and the popup's
    // Proceed reloads the progress, which stands at the PQ.
    void submittedOnline()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 oq = onlineOQ(logBook);
        OQSignatureIdentificationStep10Widget *form = openStep10({.qualificationID = oq, .stepNo = 10});
        QVERIFY(form);
        // The server's list holds requests to this path for other logbooks and steps too, so one
        // match is enough. The logbook's identifier is sent as text here, but as a number in the
        // body of the submit below.
        bool asked = false;
        for (const Json &request : _oq.server().requests())
            if (request["path"] == "api/v1/OQ")
                asked = asked
                        || (request["body"]["logBookID"] == Json(std::to_string(logBook))
                            && request["body"]["stepNo"] == Json(10));
        QVERIFY(asked);
        QCOMPARE(namesOf(form->members()),
                 (QStringList{"Dana Demo / Dana Demo", "Rita Review / Example Labs", "Tina Trainer / Lab",
                              "Tom Trainee / Lab"}));
        for (const Reviewer &member : form->members())
            QVERIFY(member.isDefault.value_or(false));
        QVERIFY(!form->view()->editSwitch());
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Exit, Button::Back, Button::SaveAndNext}));
        // With std::nullopt the member is appended: after the four proposed ones it has index 4.
        // The signing date is set at this moment, before the submit.
        form->onMemberSigned(signedMember("Ute", "User", "Lab"), std::nullopt);
        const QString signedAt = form->members()[4].reviewedDate.value_or(QString());
        QVERIFY(!signedAt.isEmpty());
        Reviewer withDate = form->members()[1];
        QVERIFY(withDate.reviewedDate.value_or(QString()).contains("2024-05-03"));
        awaitTask(form->view()->saveAndNext());
        const Json sent = _oq.received("api/v1/OQ/Step10");
        QCOMPARE(sent.size(), 1u);
        // Spelling and order both count: the draft flag is sent under two spellings, and the OQ's
        // identifier has a lower-case q.
        QCOMPARE(QualificationProgram::keys(sent[0]),
                 (QStringList{"logBookID", "operationqualificationID", "userID", "issavedforlater", "language",
                              "teamMembers", "isSavedForLater", "identifications"}));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["operationqualificationID"], Json(oq));
        QCOMPARE(sent[0]["userID"], Json("1"));
        QCOMPARE(sent[0]["issavedforlater"], Json(false));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        QCOMPARE(sent[0]["teamMembers"], Json::array());
        const Json &members = sent[0]["identifications"];
        QCOMPARE(members.size(), 5u);
        // A recorded signing date stays; the others get the submit's.
        QVERIFY(members[1]["reviewedDate"].get<std::string>().starts_with("2024-05-03"));
        // The time of the submit cannot be known beforehand, so it is enough that a date was
        // filled in. The member signed above must still have exactly the date noted before.
        QVERIFY(!members[0]["reviewedDate"].get<std::string>().empty());
        QCOMPARE(members[4]["reviewedDate"], Json(signedAt.toStdString()));
        ConfirmationDialog *dialog = popup();
        QVERIFY(dialog);
        // Not yet set while the popup is open. Without this check the next one could pass without
        // Proceed having done anything.
        QVERIFY(!_oq.progress()->reloadStepper());
        awaitTask(dialog->press());
        QTRY_VERIFY(_oq.progress()->reloadStepper());
        // Asked from the server and not from the screen, to show that the submit itself moved the
        // logbook on.
        const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus(QString::number(logBook)));
        QVERIFY(status && status->data);
        QCOMPARE(status->data->currentQualification, std::optional<QString>("PQ"));
    }

    // No member would complete the OQ unsigned: refused, nothing sent.
    void emptyListRefused()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 oq = awaitTask(OQRepo().createOQStep1({{"logBookID", logBook}, {"language", "en"}}))
                              .data["operationQualificationID"]
                              .get<qint64>();
        // A draft with an empty list is stored first. Without it the form would open with proposed
        // members, and the refusal could not be reached.
        awaitTask(OQRepo().updateOQStep10({{"logBookID", logBook},
                                           {"operationqualificationID", oq},
                                           {"issavedforlater", true},
                                           {"identifications", Json::array()},
                                           {"language", "en"},
                                           {"isSavedForLater", true}}));
        OQSignatureIdentificationStep10Widget *form = openStep10({.qualificationID = oq, .stepNo = 10});
        QVERIFY(form);
        QVERIFY(form->members().empty());
        // The draft above went to the same path, so the count before and after is compared;
        // expecting no request at all would fail.
        const std::size_t before = _oq.received("api/v1/OQ/Step10").size();
        awaitTask(form->view()->saveAndNext());
        QVERIFY(SnackBar::current(form->view()));
        QCOMPARE(SnackBar::current(form->view())->text(), qtTrId("LBLPleaseprovideinputfortherequiredfields"));
        QCOMPARE(_oq.received("api/v1/OQ/Step10").size(), before);
        QVERIFY(!_oq.root()->findChild<ConfirmationDialog *>());
    }

    // Each of the three sources is left out once, with the other two in place, so the expected
    // lists show what a missing source takes with it.
    void offlineDefaults_data()
    {
        QTest::addColumn<bool>("hasUser");
        QTest::addColumn<bool>("hasReviewer");
        QTest::addColumn<bool>("hasBriefing");
        QTest::addColumn<QStringList>("expected");
        // The user's company is the stored appFUName, which the test sets to this name before it
        // opens the form.
        const QString user = "Dana Demo / Dalmi Service";
        const QString reviewer = "Otto Offline / Scales Inc";
        // The trainer Dana Demo of the user's company is the user; the trainee
        // Dana Demo of another company is someone else.
        const QStringList briefed{"Tina Trainer / Lab", "Dana Demo / Elsewhere"};
        // The sources name five people here: the user, the reviewer and three from step 6. The
        // trainer who is the user falls away, which leaves four.
        QTest::addRow("all") << true << true << true << (QStringList{user, reviewer} + briefed);
        QTest::addRow("no reviewer") << true << false << true << (QStringList{user} + briefed);
        QTest::addRow("no step 6") << true << true << false << QStringList{user, reviewer};
        // With no user to match, the trainer of the same name and company is no longer a duplicate
        // and appears in step 6's place, after the reviewer.
        QTest::addRow("no user") << false << true << true
                                 << (QStringList{reviewer, "Dana Demo / Dalmi Service"} + briefed);
    }

    // Offline, first opened: the user, the logbook's reviewer, step 6's
    // trainers and trainees, each person once per company; a source missing
    // leaves out only its own members.
    void offlineDefaults()
    {
        QFETCH(bool, hasUser);
        QFETCH(bool, hasReviewer);
        QFETCH(bool, hasBriefing);
        QFETCH(QStringList, expected);
        const qint64 logBook = newLogbook(true);
        std::optional<OperationQualificationStep6> step6;
        if (hasBriefing)
            step6 = briefing({signedMember("Dana", "Demo", "Dalmi Service"), signedMember("Tina", "Trainer", "Lab")},
                             {signedMember("Dana", "Demo", "Elsewhere")});
        std::optional<Reviewer> reviewer;
        if (hasReviewer) {
            reviewer = signedMember("Otto", "Offline", "");
            reviewer->reviewerFullName = "Otto Offline";
        }
        offlineOQ(logBook, step6, reviewer);
        // Has to be stored before the form opens, because the proposed list is made while it
        // loads.
        ProgramUnderTest::store(QStringLiteral("appFUName"), QStringLiteral("Dalmi Service"));
        // No user is found under this identifier, so the form has nobody to put first.
        if (!hasUser)
            ProgramUnderTest::store(QStringLiteral("appUserId"), QStringLiteral("404"));
        OQSignatureIdentificationStep10Widget *form = openStep10({.qualificationID = 0, .stepNo = 10});
        // Put back before the first check, since a failed check would leave the test at once and
        // cleanup() restores the name but not this identifier.
        if (!hasUser)
            ProgramUnderTest::store(QStringLiteral("appUserId"), QString::fromLatin1(QualificationProgram::demoUserId));
        QVERIFY(form);
        QCOMPARE(namesOf(form->members()), expected);
        // When there is a user it is the first member, with a designation of its own.
        if (hasUser)
            QCOMPARE(form->members()[0].reviewerDesignation, std::optional<QString>(tulvoText("LBLQualificationofficer")));
        for (const Reviewer &member : form->members())
            QVERIFY(member.isDefault.value_or(false));
    }

    // Offline Submit completes the local OQ: status 3, its progress 4 at step
    // 10, the logbook at the PQ; a stored step 10 is shown as it was saved.
    void offlineSubmitCompletes()
    {
        const qint64 logBook = newLogbook(true);
        // With neither a briefing nor a reviewer the user is the single proposed member.
        offlineOQ(logBook, std::nullopt, std::nullopt);
        OQSignatureIdentificationStep10Widget *form = openStep10({.qualificationID = 0, .stepNo = 10});
        QVERIFY(form);
        QCOMPARE(form->members().size(), 1u);
        form->onMemberSigned(signedMember("Ute", "User", "Lab"), std::nullopt);
        awaitTask(form->view()->saveAndNext());
        QVERIFY(popup());
        const Json oq = localOQ(logBook);
        QCOMPARE(oq["operationQualificationStatus"], Json(3));
        const Json &step = oq["operationQualificationStep10"];
        QCOMPARE(step["issavedforlater"], Json(false));
        QCOMPARE(step["identifications"].size(), 2u);
        // The proposed user had not signed in the dialog; the date comes from the submit.
        QVERIFY(!step["identifications"][0]["reviewedDate"].get<std::string>().empty());
        const Json status = QualificationProgram::localStatus(logBook);
        QCOMPARE(status["operationQualificationStatus"]["status"], Json(4));
        QCOMPARE(status["operationQualificationStatus"]["stepNo"], Json(10));
        QCOMPARE(status["operationQualificationStatus"]["isSavedDraft"], Json(false));
        QCOMPARE(status["currentQualification"], Json("PQ"));
        QVERIFY(_oq.received("api/v1/OQ/Step10").empty());

        // The popup is closed without Proceed. The checks above have already found the OQ
        // completed, so that does not depend on the answer.
        for (QDialog *d : _oq.root()->findChildren<QDialog *>())
            d->close();
        form = openStep10({.qualificationID = 0, .isReadOnly = true, .isCompleted = true, .stepNo = 10});
        QVERIFY(form);
        // Two members and not one: the saved list is shown, the signed member included, instead of
        // a new proposal.
        QCOMPARE(form->members().size(), 2u);
        QCOMPARE(form->members()[1].reviewerFirstName, std::optional<QString>("Ute"));
        QCOMPARE(form->view()->footer()->buttonKinds(), QList<Button>{Button::Back});
        QVERIFY(!form->addButton()->isEnabled());
    }

    // Pictures for a look by eye, when TULVO_SHOT_DIR names a folder.
    void screenshots()
    {
        if (!qEnvironmentVariableIsSet("TULVO_SHOT_DIR"))
            QSKIP("TULVO_SHOT_DIR is not set");
        QDir().mkpath(dialogShotFolder());
        QWidget *window = _oq.root()->window();
        // The window is shared with the other tests, so its size is kept and set again at the end.
        const QSize size = window->size();
        for (const int width : {1000, 1600}) {
            // Each width needs a logbook of its own, because the submit further down completes the
            // OQ.
            const qint64 logBook = newLogbook(false);
            OQSignatureIdentificationStep10Widget *form =
                openStep10({.qualificationID = onlineOQ(logBook), .stepNo = 10});
            QVERIFY(form);
            window->resize(width, 900);
            // Lets the layout follow the new size before the picture is taken.
            QTest::qWait(50);
            QVERIFY(window->grab().save(dialogShotFolder() + QStringLiteral("/oq-step10-%1.png").arg(width)));
            form->addMember();
            QDialog *member = nullptr;
            // The assignment is part of the polled condition, so it is repeated until the dialog
            // is there and visible, and the pointer stays usable afterwards.
            QTRY_VERIFY((member = _oq.root()->findChild<QDialog *>()) && member->isVisible());
            saveDialogShot(member, QSize(width, 900), QStringLiteral("oq-step10-member"));
            // Leaves the dialog without adding a member, so the submit goes out with the proposed
            // ones.
            member->reject();
            QTRY_VERIFY(!member->isVisible());
            awaitTask(form->view()->saveAndNext());
            ConfirmationDialog *dialog = popup();
            QVERIFY(dialog);
            saveDialogShot(dialog, QSize(width, 900), QStringLiteral("oq-step10-popup"));
            dialog->close();
        }
        window->resize(size);
    }
};

TULVO_TEST_MAIN(tst_OQStep10)
#include "tst_OQStep10.moc"

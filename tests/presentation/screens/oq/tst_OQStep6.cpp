/*
 * Drives the OQ step 6 form through a real program instance and checks what each save leaves
 * behind: the request body online, the stored record and progress offline. A test makes a logbook
 * and an OQ, may record a step through the repository, opens the form by its route, acts on it and
 * then reads the result back. The program and the prompts are shared by the tests, so start,
 * clean-up after each test and stop must keep that order. Dialogs open and routes change with a
 * delay, so such results are polled instead of read at once.
 */
#include "presentation/screens/common/IQAndOQSteps.h"
#include "../dq/DQScreenTestSupport.h"

#include "presentation/dialogs/TrainerAndTraineeSignaturePad.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/screens/common/QualificationTestSupport.h"
#include "presentation/screens/oq/OQBriefingOfUsersStep6Widget.h"
#include "presentation/screens/oq/OQSteps.h"
#include "repository/AuthLoginRepo.h"
#include "repository/OQRepo.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/OQData.h"
#include "support/DeviationFixtures.h"
#include "support/DialogShot.h"
#include "support/MetaTypes.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using Group = OQBriefingOfUsersStep6Widget::Group;
using OQBriefingOfUsersStep6Screen = StepScreenOf<OQBriefingOfUsersStep6Widget>;

namespace {

// Types key by key, so the field gets the same edit events as from a user. Clearing comes first,
// since typed keys are inserted at the cursor and would otherwise mix with a prefilled value such
// as the company.
void replaceText(TulvoFormTextBox *field, const QString &text)
{
    field->lineEdit()->clear();
    QTest::keyClicks(field->lineEdit(), text);
}

// Builds one signed row in the shape the repository takes. The last name is the same for each row
// and the full name repeats the first name, so tests tell rows apart by first name, company and
// date. A test that needs a signature the dialog can show as a picture has to replace the one set
// here.
Json person(const char *first, const char *company, const char *date)
{
    // The nested braces make a JSON object because each inner pair starts with a string. The date
    // is passed through as given, which lets signedDatesKept() compare it character by character
    // after a re-save.
    return {{"reviewerFirstName", first},
            {"reviewerLastName", "Signed"},
            {"reviewerFullName", first},
            {"reviewerCompanyName", company},
            {"reviewerDesignation", "Operator"},
            {"reviewerIsAgreementSigned", true},
            {"reviewerSignature", "c2lnbmVk"},
            {"language", "en"},
            {"reviewedDate", date},
            {"isDefault", false}};
}

} // namespace

// OQ step 6, the briefing of the users, against the stand-in server (online)
// and the program's local database (offline).
class tst_OQStep6 : public QObject {
    Q_OBJECT

    QualificationProgram _oq;
    // Shared with EditDataManager from initTestCase() until cleanupTestCase() takes it out again.
    // Its comment is set once there and serves all the tests.
    std::shared_ptr<RecordingPrompts> _prompts;

    // Records the step through the repository without using the form, so a test can start from a
    // known record. The request still reaches the server and is counted under api/v1/OQ/Step6, so
    // tests that save again look at the last request and not the first.
    static void saveStep6(qint64 logBook, qint64 oq, const Json &trainers, const Json &trainees,
                          const char *remarks, bool isSavedForLater)
    {
        // Both lists are sent even when empty. A record that lacks one of them needs its own call,
        // as in oneListOnly().
        const TulvoResponse saved = awaitTask(OQRepo().updateOQStep6({{"logBookID", logBook},
                                                                      {"operationQualificationID", oq},
                                                                      {"trainers", trainers},
                                                                      {"trainees", trainees},
                                                                      {"oqStep6UserRemarks", remarks},
                                                                      {"language", "en"},
                                                                      {"isSavedForLater", isSavedForLater}}, RequestKey::generate()));
        QVERIFY(!saved.data.is_null());
    }

    // Returns the form inside the opened screen. The callers check the pointer themselves, because
    // QVERIFY returns without a value and so cannot be used in a function that returns one.
    OQBriefingOfUsersStep6Widget *openStep6(const StepRouteValues &values)
    {
        auto *screen = _oq.openStep<OQBriefingOfUsersStep6Screen>(oqBriefingOfUsersStep6().route(values));
        return formOf<OQBriefingOfUsersStep6Widget>(screen);
    }

    // Polls until the dialog exists and is visible, and gives null if that doesn't happen in time.
    // It takes the first dialog found under the form's window, so a dialog closed before must be
    // gone first, or the old one could be returned.
    static TrainerAndTraineeSignaturePad *openDialog(OQBriefingOfUsersStep6Widget *form)
    {
        TrainerAndTraineeSignaturePad *dialog = nullptr;
        const bool shown = TestWait::waitFor([&] {
            dialog = form->window()->findChild<TrainerAndTraineeSignaturePad *>();
            return dialog && dialog->isVisible();
        });
        // The order matters: dialog may still be null when the wait fails, and the exposure check
        // must not run on it then. Waiting for exposure makes sure that later mouse clicks reach a
        // window that is really on screen.
        return shown && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
    }

    // A local OQ at step 5, as the earlier steps leave it offline.
    static void newOfflineOQ(qint64 logBook)
    {
        OQDetails record = qualtest::newLocalOQ(logBook);
        // The 5 is the step the progress stands at before the form is used. savedOffline() expects
        // 6 afterwards, so the move can be seen to come from the form's own save.
        QVERIFY(awaitTask(OQData().updateOQ(record, false, 5)));
    }

    // Reads the expected trainer from the login repository, so the tests follow the user's record
    // and don't repeat its names. Without data it gives empty details, and the comparisons then
    // show the difference.
    static UserDetails demoUser()
    {
        const User user = awaitTask(AuthLoginRepo().getLoggedInUserDetails(QString::fromLatin1(QualificationProgram::demoUserId)));
        return user.data.value_or(UserDetails());
    }

private slots:
    // Runs once before all tests. The program must be up before a test can make a logbook, and the
    // prompts must be in place before an edit of a completed record asks for its comment.
    void initTestCase()
    {
        QVERIFY(_oq.start());
        _prompts = std::make_shared<RecordingPrompts>();
        _prompts->comment = QStringLiteral("remarks completed");
        EditDataManager::setPrompts(_prompts);
    }

    // Runs after each test, also after a failed one. The program is shared, so a dialog or message
    // left open would otherwise be found by the next test.
    void cleanup() { closeLeftovers(_oq); }

    void cleanupTestCase()
    {
        // EditDataManager keeps the prompts outside this object, so they are taken out before the
        // program stops.
        EditDataManager::setPrompts(nullptr);
        _oq.stop();
    }

    // A new briefing: the user is the default trainer, dated by the save.
    // The body key by key; step 7 opens editable at its own step.
    void defaultTrainerSaved()
    {
        // The argument chooses offline work: false gives a logbook kept on the server, true in
        // savedOffline() one kept in the local database.
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = qualtest::createOQ(logBook);
        // Flags not named here keep their defaults, so this route is neither a draft nor
        // read-only. Designated initialisers must follow the order in which the members are
        // declared.
        OQBriefingOfUsersStep6Widget *form = openStep6({.qualificationID = oq, .stepNo = 6});
        QVERIFY(form);
        StepView *view = form->view();
        QCOMPARE(view->footer()->buttonKinds(),
                 (QList<Button>{Button::Exit, Button::Back, Button::SaveForLater, Button::SaveAndNext}));
        const UserDetails user = demoUser();
        // The trainer is there before anything is saved or signed by hand, while the trainees
        // start empty.
        QCOMPARE(form->trainers().size(), 1u);
        QVERIFY(form->trainees().empty());
        const Reviewer &trainer = form->trainers()[0];
        QCOMPARE(trainer.reviewerFirstName, user.firstName);
        QCOMPARE(trainer.reviewerLastName, user.lastName);
        QCOMPARE(trainer.signature, user.signature);
        QCOMPARE(trainer.reviewerCompanyName, std::optional<QString>("Dana Demo"));
        QCOMPARE(trainer.reviewerDesignation, std::optional<QString>(text("LBLQualificationofficer")));
        // This is the date as shown, day first. The saved body carries reviewedDate in ISO form
        // instead, which is checked further down.
        QCOMPARE(trainer.showReviewedDate, std::optional<QString>(QDate::currentDate().toString("dd-MM-yyyy")));
        // The grid has its own model, so the row count is checked besides the list to see that
        // both agree.
        QCOMPARE(form->grid(Group::Trainers)->model()->rowCount(), 1);

        awaitTask(view->saveAndNext());
        // The next page can appear after the save task has finished, so the route is polled.
        QTRY_COMPARE(_oq.program().childRouteName(), oqDeviationsStep7().routeName);
        const Json sent = _oq.received("api/v1/OQ/Step6");
        QCOMPARE(sent.size(), 1u);
        // Lists of strings compare in order, so this fixes the names of the keys and also their
        // sequence. A key added to the body has to be added here at the same place.
        QCOMPARE(QualificationProgram::keys(sent[0]), (QStringList{"logBookID", "operationQualificationID", "trainers", "trainees",
                                                        "oqStep6UserRemarks", "language", "isSavedForLater"}));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["operationQualificationID"], Json(oq));
        QCOMPARE(sent[0]["trainees"], Json::array());
        // Remarks left empty go out as the N/A text on save and next. A draft keeps them empty, as
        // savedOffline() shows.
        QCOMPARE(sent[0]["oqStep6UserRemarks"], Json(text("LBLNA").toStdString()));
        QCOMPARE(sent[0]["language"], Json("en"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        const Json &row = sent[0]["trainers"][0];
        QCOMPARE(sent[0]["trainers"].size(), 1u);
        QCOMPARE(row["reviewerCompanyName"], Json("Dana Demo"));
        QCOMPARE(row["reviewerDesignation"], Json(text("LBLQualificationofficer").toStdString()));
        // The moment of the save isn't known to the test, so it only asks for a valid ISO date.
        // anotherTrainerOrTraineeSignsAnew() sets the clock and can compare the exact value.
        const QDateTime stamped =
            QDateTime::fromString(QString::fromStdString(row["reviewedDate"].get<std::string>()), Qt::ISODate);
        QVERIFY(stamped.isValid());

        // Reads the arguments of the route now on top, to see that the OQ's identifier is handed
        // on, that the step number moves from 6 to 7 and that no flag makes the new page a draft
        // or read-only.
        const auto next = _oq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, oq);
        QCOMPARE(next.stepNo, 7);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft && !next.isCompleted);
    }

    // Crosses both ways of saving with both lists, which gives four rows. The check must hold for
    // drafts too, although a draft may leave other things open, such as the remarks.
    void companyCheck_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addColumn<bool>("traineeLacks");  // else the trainer
        QTest::addRow("save and next, trainee") << false << true;
        QTest::addRow("save and next, trainer") << false << false;
        QTest::addRow("save for later, trainee") << true << true;
        QTest::addRow("save for later, trainer") << true << false;
    }

    // A row without company stops either save: nothing is sent, no backup is
    // kept, only the company message shows.
    void companyCheck()
    {
        QFETCH(bool, isSavedForLater);
        QFETCH(bool, traineeLacks);
        const qint64 logBook = _oq.newLogbook(false);
        OQBriefingOfUsersStep6Widget *form = openStep6({.qualificationID = qualtest::createOQ(logBook), .stepNo = 6});
        QVERIFY(form);
        // Starts from a copy of the default trainer, so the company is the one thing missing and
        // no other check can explain the stop. The value is present but empty, not absent.
        Reviewer row = form->trainers()[0];
        row.reviewerCompanyName = QString();
        // Without an index the row is appended, which leaves the complete trainer in place and
        // makes the trainee the faulty row. Index 0 replaces the default trainer, so that list has
        // no complete row left.
        if (traineeLacks)
            form->onRowSigned(Group::Trainees, row, std::nullopt);
        else
            form->onRowSigned(Group::Trainers, row, 0);
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        // The save task has ended by now, so a request would already be listed. The checks that
        // follow cover the other traces a save could leave: another page, the saved-later mark and
        // a backup.
        QVERIFY(_oq.received("api/v1/OQ/Step6").empty());
        QCOMPARE(_oq.program().childRouteName(), oqBriefingOfUsersStep6().routeName);
        QVERIFY(SnackBar::current(_oq.root()));
        QCOMPARE(SnackBar::current(_oq.root())->text(), text("LogBook.ERREntercompanyname"));
        QVERIFY(!form->view()->savedLater().isSet());
        // Asks for the backup by logbook, step 6 and 1003, the number that is also sent as
        // qualificationTypeID in completedOQChangesRemarks().
        const std::optional<TulvoResponse> backup =
            awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), 6, 1003));
        // No response and a response without an object both count as no backup.
        QVERIFY(!backup || !backup->data.is_object());
    }

    // Rows signed earlier keep their dates on a re-save; the saved lists
    // replace the default trainer; the remarks come back.
    void signedDatesKept()
    {
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = qualtest::createOQ(logBook);
        // Saved as a draft, matching isSavedDraft in the route below. The two dates differ, so a
        // mix-up between the lists would show.
        saveStep6(logBook, oq, Json::array({person("Tara", "Acme", "2025-03-04T10:00:00")}),
                  Json::array({person("Tom", "Beta", "2025-03-05T09:30:00")}), "Done on site", true);
        OQBriefingOfUsersStep6Widget *form = openStep6({.qualificationID = oq, .isSavedDraft = true, .stepNo = 6});
        QVERIFY(form);
        QCOMPARE(form->trainers().size(), 1u);
        QCOMPARE(form->trainers()[0].reviewerFirstName, std::optional<QString>("Tara"));
        QCOMPARE(form->trainees().size(), 1u);
        QCOMPARE(form->remarksField()->text(), "Done on site");
        awaitTask(form->view()->saveForLater());
        // The first request in this list is the one from saveStep6(), so the form's own save is
        // read from the back.
        const Json sent = _oq.received("api/v1/OQ/Step6");
        // Tara's row was signed on 2025-03-04 at 10:00 and must go out with exactly that text. If
        // the save stamped each row, as it does for a new default trainer, the day of the test run
        // would stand here.
        QCOMPARE(sent.back()["trainers"][0]["reviewedDate"], Json("2025-03-04T10:00:00"));
        QCOMPARE(sent.back()["trainees"][0]["reviewedDate"], Json("2025-03-05T09:30:00"));
        QCOMPARE(sent.back()["oqStep6UserRemarks"], Json("Done on site"));
        QVERIFY(form->view()->savedLater().isSet());
    }

    // A record with only one list opens it and an empty other one, remarks kept.
    void oneListOnly()
    {
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = qualtest::createOQ(logBook);
        // Written out here because saveStep6() sends both lists. The body has no "trainees" key at
        // all, which is a different case from an empty array.
        const TulvoResponse saved = awaitTask(OQRepo().updateOQStep6({{"logBookID", logBook},
                                                                      {"operationQualificationID", oq},
                                                                      {"trainers", Json::array({person("Tara", "Acme", "2025-03-04T10:00:00")})},
                                                                      {"oqStep6UserRemarks", "kept"},
                                                                      {"language", "en"},
                                                                      {"isSavedForLater", true}}, RequestKey::generate()));
        QVERIFY(!saved.data.is_null());
        OQBriefingOfUsersStep6Widget *form = openStep6({.qualificationID = oq, .isSavedDraft = true, .stepNo = 6});
        QVERIFY(form);
        QCOMPARE(form->trainers().size(), 1u);
        QVERIFY(form->trainees().empty());
        QCOMPARE(form->remarksField()->text(), "kept");
    }

    // The dialogs: a new trainee works for the logbook's company, a new
    // trainer for the user's; Cancel changes nothing; Submit appends, an edit
    // replaces in place.
    void dialogs()
    {
        const qint64 logBook = _oq.newLogbook(false);
        OQBriefingOfUsersStep6Widget *form = openStep6({.qualificationID = qualtest::createOQ(logBook), .stepNo = 6});
        QVERIFY(form);
        // The expected company for a trainee comes from the logbook's common values. It is read
        // here the way the steps read it, with an empty text when there is none.
        const CommonValues values = awaitTask(StepFlow::commonValues(QString::number(logBook)));

        QTest::mouseClick(form->addButton(Group::Trainees), Qt::LeftButton);
        TrainerAndTraineeSignaturePad *dialog = openDialog(form);
        QVERIFY(dialog);
        QCOMPARE(dialog->companyField()->text(), values.companyName.value_or(QString()));
        replaceText(dialog->firstNameField(), "Tom");
        // The tick is set before Cancel, so the entry is well under way and Cancel still has to
        // drop it.
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        QTest::mouseClick(dialog->cancelButton()->textButton(), Qt::LeftButton);
        // Waits until the dialog is gone from the window. Otherwise the next openDialog() could
        // pick up this one again.
        QTRY_VERIFY(!form->window()->findChild<TrainerAndTraineeSignaturePad *>());
        QVERIFY(form->trainees().empty());

        QTest::mouseClick(form->addButton(Group::Trainees), Qt::LeftButton);
        dialog = openDialog(form);
        QVERIFY(dialog);
        replaceText(dialog->firstNameField(), "Tom");
        replaceText(dialog->lastNameField(), "Trainee");
        replaceText(dialog->companyField(), "Beta");
        replaceText(dialog->designationField(), "Operator");
        // A new row has no signature to take over, so one is drawn before Submit.
        drawOn(dialog->pad());
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        QTest::mouseClick(dialog->submitButton()->textButton(), Qt::LeftButton);
        // Submit is handled after the click returns, so the list is polled until the row arrives.
        QTRY_COMPARE(form->trainees().size(), 1u);
        QCOMPARE(form->trainees()[0].reviewerCompanyName, std::optional<QString>("Beta"));
        // The row is dated when it is signed, before any save of the step. That is what lets a
        // later save keep the date.
        QVERIFY(!form->trainees()[0].reviewedDate.value_or(QString()).isEmpty());
        QCOMPARE(form->grid(Group::Trainees)->model()->rowCount(), 1);

        // The row can be in the list while the dialog is still closing, so its end is awaited
        // separately before the next one opens.
        QTRY_VERIFY(!form->window()->findChild<TrainerAndTraineeSignaturePad *>());
        QTest::mouseClick(form->addButton(Group::Trainers), Qt::LeftButton);
        dialog = openDialog(form);
        QVERIFY(dialog);
        QCOMPARE(dialog->companyField()->text(), "Dana Demo");
        QTest::mouseClick(dialog->cancelButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->window()->findChild<TrainerAndTraineeSignaturePad *>());

        // Opens the dialog for the row through the form's own method, which avoids depending on
        // where the grid draws its icons.
        form->editRow(Group::Trainees, 0);
        dialog = openDialog(form);
        QVERIFY(dialog);
        // Copied before Submit, because the row itself is replaced by the edit.
        const std::optional<QString> tomsSignature = form->trainees()[0].signature;
        replaceText(dialog->designationField(), "Lead operator");
        QVERIFY(dialog->storedSignatureImage());  // a corrected designation keeps the signature
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        QTest::mouseClick(dialog->submitButton()->textButton(), Qt::LeftButton);
        QTRY_COMPARE(form->trainees()[0].reviewerDesignation, std::optional<QString>("Lead operator"));
        QCOMPARE(form->trainees()[0].signature, tomsSignature);
        // Still one trainee: the edit went to index 0 and was not appended as a second row.
        QCOMPARE(form->trainees().size(), 1u);

        // The default trainer is an ordinary row here and can be removed, which leaves the list
        // and its grid empty.
        form->deleteRow(Group::Trainers, 0);
        QVERIFY(form->trainers().empty());
        QCOMPARE(form->grid(Group::Trainers)->model()->rowCount(), 0);
    }

    // A row's signature goes only with the one who drew it: a trainer or
    // trainee edited to another first or last name must sign anew and is
    // dated then; another company or designation keeps the signature.
    void anotherTrainerOrTraineeSignsAnew_data()
    {
        QTest::addColumn<bool>("trainees");
        QTest::addColumn<QString>("field");
        // Two lists times four fields give eight rows, named like "trainee, last name". QtTest
        // turns the plain C string into the QString the column asks for.
        for (const bool trainees : {false, true})
            for (const char *field : {"first name", "last name", "designation", "company"})
                QTest::addRow("%s, %s", trainees ? "trainee" : "trainer", field) << trainees << field;
    }
    void anotherTrainerOrTraineeSignsAnew()
    {
        QFETCH(bool, trainees);
        QFETCH(QString, field);
        const Group group = trainees ? Group::Trainees : Group::Trainers;
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = qualtest::createOQ(logBook);
        Json alice = person("Alice", "Acme", "2025-03-04T10:00:00");
        // The dialog has to show the stored signature as a picture, so the short text from
        // person() is replaced by a stored signature.
        alice["reviewerSignature"] = storedSignature(0).toStdString();
        // The same row goes into both lists, so an edit that reached the wrong one would be seen
        // in the last checks.
        saveStep6(logBook, oq, Json::array({alice}), Json::array({alice}), "Done on site", true);
        OQBriefingOfUsersStep6Widget *form = openStep6({.qualificationID = oq, .isSavedDraft = true, .stepNo = 6});
        QVERIFY(form);
        // A reference to the form's own list, so after Submit it shows the edited state. The row
        // before the edit therefore has to be copied.
        const std::vector<Reviewer> &rows = trainees ? form->trainees() : form->trainers();
        QCOMPARE(rows.size(), 1u);
        const Reviewer before = rows[0];

        // Stops the clock at 2025-06-07 09:15, a time that differs from the saved 2025-03-04, so a
        // new date can be told from a kept one. An empty function below gives the real clock back.
        DateTimeHelper::setClockForTesting([] { return QDateTime(QDate(2025, 6, 7), QTime(9, 15, 0)); });
        form->editRow(group, 0);
        TrainerAndTraineeSignaturePad *dialog = openDialog(form);
        QVERIFY(dialog);
        QVERIFY(dialog->storedSignatureImage());
        // Maps the field name of the data row to its text box. What matches none of the first
        // three names is the company.
        TulvoFormTextBox *edited = field == "first name"    ? dialog->firstNameField()
                                   : field == "last name"   ? dialog->lastNameField()
                                   : field == "designation" ? dialog->designationField()
                                                            : dialog->companyField();
        replaceText(edited, "Bob Other");
        const bool anotherSigner = field == "first name" || field == "last name";
        // Checked right after typing and before Submit: the stored picture goes as soon as a name
        // differs, and stays for a designation or company.
        QCOMPARE(!dialog->storedSignatureImage(), anotherSigner);
        if (anotherSigner) {
            // With the stored picture gone the pad must be there and empty, so the old signature
            // cannot pass as the new one. Then another one is drawn.
            QVERIFY(dialog->pad() && !dialog->pad()->hasStroke());
            drawOn(dialog->pad(), 2);
        }
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        QTest::mouseClick(dialog->submitButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->window()->findChild<TrainerAndTraineeSignaturePad *>());
        DateTimeHelper::setClockForTesting({});

        QCOMPARE(rows.size(), 1u);
        // Holds in both directions: a new name must bring a new signature, any other change must
        // leave the old one as it was.
        QCOMPARE(rows[0].signature != before.signature, anotherSigner);
        // The date comes from the stopped clock. For a designation or company edit the date isn't
        // checked.
        if (anotherSigner)
            QCOMPARE(rows[0].reviewedDate, std::optional<QString>("2025-06-07T09:15:00"));
        // The other list is untouched.
        const std::vector<Reviewer> &other = trainees ? form->trainers() : form->trainees();
        QCOMPARE(other[0].signature, before.signature);
        QCOMPARE(other[0].reviewedDate, before.reviewedDate);
    }

    // Full names are "first last" as typed, without stray blanks: a trainee
    // added by hand and the default trainer are saved with theirs.
    void fullNamesSaved()
    {
        const qint64 logBook = _oq.newLogbook(false);
        OQBriefingOfUsersStep6Widget *form = openStep6({.qualificationID = qualtest::createOQ(logBook), .stepNo = 6});
        QVERIFY(form);
        QTest::mouseClick(form->addButton(Group::Trainees), Qt::LeftButton);
        TrainerAndTraineeSignaturePad *dialog = openDialog(form);
        QVERIFY(dialog);
        // Typed as a name is pasted, with a blank after it.
        dialog->firstNameField()->setText(QStringLiteral("Inês "));
        // The blank at the end of the first name stays in its field. Joined as it is with the
        // separating blank, it would put two blanks in the full name; one is expected.
        replaceText(dialog->lastNameField(), QStringLiteral("Hofmann"));
        replaceText(dialog->companyField(), "Beta");
        replaceText(dialog->designationField(), "Operator");
        drawOn(dialog->pad());
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        QTest::mouseClick(dialog->submitButton()->textButton(), Qt::LeftButton);
        QTRY_COMPARE(form->trainees().size(), 1u);
        // The full name is already put together when the row is submitted. The request below shows
        // that the save sends the same text.
        QCOMPARE(form->trainees()[0].reviewerFullName, std::optional<QString>(QStringLiteral("Inês Hofmann")));

        awaitTask(form->view()->saveForLater());
        const Json sent = _oq.received("api/v1/OQ/Step6");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["trainees"][0]["reviewerFullName"], Json("Inês Hofmann"));
        const UserDetails user = demoUser();
        // Put together here from the user's record, to compare with the name the form built for
        // the default trainer, a row that never went through the dialog.
        const QString trainer = user.firstName.value_or(QString()) + QLatin1Char(' ') + user.lastName.value_or(QString());
        QCOMPARE(sent[0]["trainers"][0]["reviewerFullName"], Json(trainer.toStdString()));
    }

    // Both ways of saving take the same path offline but differ in the remarks, the draft flag and
    // whether the page changes.
    void savedOffline_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addRow("save and next") << false;
        QTest::addRow("save for later") << true;
    }

    // Offline: the local record takes the step, the progress stands at step 6.
    void savedOffline()
    {
        QFETCH(bool, isSavedForLater);
        const qint64 logBook = _oq.newLogbook(true);
        newOfflineOQ(logBook);
        // An offline OQ has no identifier from the server, so the route carries 0 and the record
        // is found by its logbook.
        OQBriefingOfUsersStep6Widget *form = openStep6({.qualificationID = 0, .stepNo = 6});
        QVERIFY(form);
        QCOMPARE(form->trainers().size(), 1u);
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        // Reads the record back from the local database, so the checks see what was stored and not
        // what the form still holds.
        const OQView stored = awaitTask(OQData().getOQDetails(QString::number(logBook)));
        QVERIFY(stored.data);
        const Json step = stored.data->toJson()["operationQualificationStep6"];
        QVERIFY(step.is_object());
        QCOMPARE(step["trainers"].size(), 1u);
        QVERIFY(!step["trainers"][0]["reviewedDate"].get<std::string>().empty());
        QCOMPARE(step["trainees"], Json::array());
        // An empty text stays empty in a draft, since the user may still fill it in. Save and next
        // closes the step and writes the N/A text.
        QCOMPARE(step["oqStep6UserRemarks"], Json(isSavedForLater ? "" : text("LBLNA").toStdString()));
        QCOMPARE(step["isSavedForLater"], Json(isSavedForLater));
        const Json status = QualificationProgram::localStatus(logBook)["operationQualificationStatus"];
        QCOMPARE(status["status"], Json(1));
        // The progress stood at 5 in newOfflineOQ() and is 6 now. It does not run ahead to 7,
        // although save and next opens that page.
        QCOMPARE(status["stepNo"], Json(6));
        QCOMPARE(status["isSavedDraft"], Json(isSavedForLater));
        QVERIFY(_oq.received("api/v1/OQ/Step6").empty());
        // A draft has no next page to wait for, so the route is checked for save and next alone.
        if (!isSavedForLater)
            QTRY_COMPARE(_oq.program().childRouteName(), oqDeviationsStep7().routeName);
    }

    // A completed OQ: rows are only viewed, adding does nothing; the remarks
    // alone change, with a comment.
    void completedOQChangesRemarks()
    {
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = qualtest::createOQ(logBook);
        // Recorded as finished, not as a draft, and step 10 after it completes the OQ. Editing the
        // remarks later needs this state.
        saveStep6(logBook, oq, Json::array({person("Tara", "Acme", "2025-03-04T10:00:00")}), Json::array(),
                  "Old remarks", false);
        awaitTask(OQRepo().updateOQStep10({{"logBookID", logBook}, {"operationQualificationID", oq}, {"language", "en"}}, RequestKey::generate()));
        // The step number in the route is 10, where the OQ stands, while the page shown is step 6.
        // The edit below is sent with 6, the step the field belongs to.
        OQBriefingOfUsersStep6Widget *form =
            openStep6({.qualificationID = oq, .isReadOnly = true, .isCompleted = true, .stepNo = 10});
        QVERIFY(form);
        StepView *view = form->view();
        QCOMPARE(view->status(), 3);
        QVERIFY(view->isReadOnly());
        QVERIFY(!form->addButton(Group::Trainers)->isEnabled());
        // With only the view handler set, the grid offers a look at a row but no deletion.
        QVERIFY(form->grid(Group::Trainers)->params().options.rightViewIconEvent);
        QVERIFY(!form->grid(Group::Trainers)->params().options.rightDeleteIconEvent);

        // Read-only pages show no edit icon until edit mode is on, so this comes before the search
        // for the icon.
        view->setEditMode(true);
        TulvoLabelText *label = form->remarksField()->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        QPlainTextEdit *edit = form->remarksField()->textEdit();
        QVERIFY(edit && !edit->isReadOnly());
        // Selecting all makes the typed text replace the old remarks. Typing alone would insert
        // into them and give another new value.
        edit->selectAll();
        QTest::keyClicks(edit, "New remarks");
        // The spy must exist before the click, since it records only signals sent after it was
        // made.
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded.wait(10000));
        // A change to a completed OQ goes out as one field with its old and new value. The step
        // itself is not sent again.
        const Json sent = _oq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json("oqStep6UserRemarks"));
        QCOMPARE(sent[0]["qualificationTypeID"], Json(1003));
        QCOMPARE(sent[0]["stepNo"], Json(6));
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("Old remarks"));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("New remarks"));
        QCOMPARE(_oq.received("api/v1/OQ/Step6").size(), 1u);  // the record above only
    }

    // Pictures for a look by eye, when TULVO_SHOT_DIR names a folder.
    void screenshots()
    {
        if (!qEnvironmentVariableIsSet("TULVO_SHOT_DIR"))
            QSKIP("TULVO_SHOT_DIR is not set");
        QDir().mkpath(dialogShotFolder());
        const qint64 logBook = _oq.newLogbook(false);
        const qint64 oq = qualtest::createOQ(logBook);
        saveStep6(logBook, oq, Json::array({person("Tara", "Acme", "2025-03-04T10:00:00")}),
                  Json::array({person("Tom", "Beta", "2025-03-05T09:30:00")}), "Done on site", true);
        OQBriefingOfUsersStep6Widget *form = openStep6({.qualificationID = oq, .isSavedDraft = true, .stepNo = 6});
        QVERIFY(form);
        QWidget *window = form->window();
        // The window is shared with other tests, so its size is kept here and put back after the
        // pictures.
        const QSize size = window->size();
        for (const int width : {1000, 1600}) {
            window->resize(width, 900);
            // Gives layout and painting a moment after the resize, so the picture shows the new
            // width. The width is part of the file name, as in oq-step6-1000.png.
            QTest::qWait(50);
            QVERIFY(window->grab().save(dialogShotFolder() + QStringLiteral("/oq-step6-%1.png").arg(width)));
        }
        window->resize(size);
    }
};

// The class with Q_OBJECT stands in a .cpp, so the .moc has to be included after it for its
// meta-object code to be built.
TULVO_TEST_MAIN(tst_OQStep6)
#include "tst_OQStep6.moc"

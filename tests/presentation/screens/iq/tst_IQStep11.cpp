/*
 * Tests the signature list of IQ step 11: who is proposed, how members are signed, edited and
 * deleted, and how submitting the list completes the IQ. A signed member enters through
 * onMemberSigned, which appends without an index and replaces the row when given one. saveAndNext
 * then sends the list to the server or writes it with the progress to the local database, and a
 * confirmation popup follows on success. Besides the program in `_iq`, two things outlive a test
 * and are reset: the step backups, when a logbook is made, and the clock set for testing, in
 * cleanup.
 */
#include "../dq/DQScreenTestSupport.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/screens/iq/IQSignatureIdentificationStep11Widget.h"
#include "presentation/screens/iq/IQSteps.h"
#include "repository/IQRepo.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/IQData.h"
#include "support/DeviationFixtures.h"
#include "support/SignedPeople.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;
using IQSignatureIdentificationStep11Screen = StepScreenOf<IQSignatureIdentificationStep11Widget>;

namespace {

// A member as the signature list shows one: with a full name of its own.
Reviewer iqMember(const QString &first, const QString &last, const QString &company)
{
    Reviewer r = signedMember(first, last, company);
    // The full name starts with a space: "Tom" and "Tech" give " Tom Tech".
    r.reviewerFullName = QStringLiteral(" %1 %2").arg(first, last);
    return r;
}

} // namespace

// IQ step 11, the signatures of everyone who took part, which completes the
// IQ: against the stand-in server (online) and the local database (offline).
class tst_IQStep11 : public QObject {
    Q_OBJECT

    QualificationProgram _iq;

    // A new logbook without the step backups an earlier test left under its identifier.
    qint64 newLogbook(bool offline)
    {
        const qint64 logBook = _iq.newLogbook(offline);
        // An editable step 11 restores the backup it finds for its logbook. One left from earlier
        // would replace the members a test expects, so it has to go before the step is opened.
        awaitTask(BackupDataManager::deleteBackupData(nullptr, QString::number(logBook)));
        return logBook;
    }

    // The new IQ has no members on the server, so step 11 opens with an empty list unless the test
    // saves some or adds a backup first.
    static qint64 onlineIQ(qint64 logBook)
    {
        return awaitTask(IQRepo().createIQStep1({{"logBookID", logBook}, {"language", "en"}}))
            .data["installationQualificationID"]
            .get<qint64>();
    }

    // A local IQ at step 10; the common values' reviewer as step 10 leaves it.
    static void offlineIQ(qint64 logBook)
    {
        IQDetails record;
        record.logBookID = logBook;
        record.installationQualificationID = 0;
        record.installationQualificationStatus = 1;
        record.installationQualificationStep1 = InstallationQualificationStep1();
        Executor executor;
        executor.executedBy = QString::fromLatin1(QualificationProgram::demoUserId);
        record.executor = executor;
        // The progress is left at 10, which makes step 11 the next one. If this check fails, only
        // the helper returns and the calling test goes on.
        QVERIFY(awaitTask(IQData().updateIQ(record, false, 10)));
        CommonValues values = CommonValues::fromJson(awaitTask(LogBookData().getCommonValues(QString::number(logBook))).data);
        Reviewer reviewer = iqMember("Otto", "Offline", "");
        // The company is removed from the reviewer and set on the common values instead. This lets
        // offlineDefaults prove that the "Scales Inc" in his row was filled in from the logbook.
        reviewer.reviewerCompanyName.reset();
        reviewer.reviewerDesignation = "Lab head";
        values.reviewer = reviewer;
        values.companyName = "Scales Inc";
        QCOMPARE(awaitTask(LogBookData().updateCommonValues(values)), 1);
    }

    // stepNo 11 opens the list for input. With stepNo 12 and the read-only and completed flags,
    // backupOnlyWhenEditable gets the same step for viewing.
    IQSignatureIdentificationStep11Widget *openStep11(StepRouteValues values)
    {
        auto *screen = _iq.openStep<IQSignatureIdentificationStep11Screen>(iqSignatureIdentificationStep11().route(values));
        return formOf<IQSignatureIdentificationStep11Widget>(screen);
    }

    // Looks for the popup every 20 ms for up to five seconds, and qWait keeps the event loop
    // running so that it can appear at all. Returns null when the time is up, so callers check the
    // result.
    ConfirmationDialog *popup() const
    {
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            if (auto *dialog = _iq.root()->findChild<ConfirmationDialog *>())
                return dialog;
            QTest::qWait(20);
        }
        return nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(_iq.start()); }

    void cleanup()
    {
        // Takes away a fixed time set by a test. Doing it here covers a test that ended at a
        // failed check before it reached its own reset; the next one would otherwise run with the
        // old date.
        DateTimeHelper::setClockForTesting({});
        for (QDialog *d : _iq.root()->findChildren<QDialog *>())
            d->close();
        _iq.waitForLoader();
        delete SnackBar::current(_iq.root());
    }

    void cleanupTestCase() { _iq.stop(); }

    // Offline, first opened: the officer with the user's company and the
    // logbook's reviewer with the logbook's, both view only.
    void offlineDefaults()
    {
        const qint64 logBook = newLogbook(true);
        offlineIQ(logBook);
        // Stored before the step is opened, because the officer's row is put together at opening
        // and takes its company from this value.
        ProgramUnderTest::store(QStringLiteral("appFUName"), QStringLiteral("Dalmi Service"));
        IQSignatureIdentificationStep11Widget *form = openStep11({.qualificationID = 0, .stepNo = 11});
        QVERIFY(form);
        QCOMPARE(form->members().size(), 2u);
        // The order is fixed: the officer is row 0 and the logbook's reviewer row 1, so a member
        // added offline gets index 2.
        const Reviewer &officer = form->members()[0];
        QCOMPARE(officer.reviewerFullName, std::optional<QString>("Dana Demo"));
        QCOMPARE(officer.reviewerDesignation, std::optional<QString>(tulvoText("LBLQualificationofficer")));
        QCOMPARE(officer.reviewerCompanyName, std::optional<QString>("Dalmi Service"));
        const Reviewer &reviewer = form->members()[1];
        QCOMPARE(reviewer.reviewerFirstName, std::optional<QString>("Otto"));
        QCOMPARE(reviewer.reviewerCompanyName, std::optional<QString>("Scales Inc"));
        QVERIFY(officer.isDefault.value_or(false) && reviewer.isDefault.value_or(false));
        // There is no button to save for later here, unlike in step 10.
        QCOMPARE(form->view()->footer()->buttonKinds(), (QList<Button>{Button::Exit, Button::Back, Button::SaveAndNext}));
        QVERIFY(form->addButton()->isEnabled());
        QVERIFY(!form->view()->editSwitch());
    }

    // Submit completes the local IQ: status 3, progress 4 at step 11, the chain at the OQ.
    void offlineSubmitCompletes()
    {
        const qint64 logBook = newLogbook(true);
        offlineIQ(logBook);
        IQSignatureIdentificationStep11Widget *form = openStep11({.qualificationID = 0, .stepNo = 11});
        QVERIFY(form);
        form->onMemberSigned(iqMember("Tom", "Tech", "Scales Inc"), std::nullopt);
        // The date is given at signing and noted here, so that the check after the submit can tell
        // whether it was replaced by a later one.
        const QString signedAt = form->members()[2].reviewedDate.value_or(QString());
        QVERIFY(!signedAt.isEmpty());
        awaitTask(form->view()->saveAndNext());
        QVERIFY(popup());
        const Json iq = localIQ(logBook);
        // Two different status fields are involved: the IQ record ends at 3, while the logbook's
        // progress for the IQ ends at 4.
        QCOMPARE(iq["installationQualificationStatus"], Json(3));
        const Json &members = iq["installationQualificationStep11"]["teamMembers"];
        // The officer, the logbook's reviewer and Tom make three; the two proposed members are
        // stored with the one who was added.
        QCOMPARE(members.size(), 3u);
        QCOMPARE(members[2]["reviewedDate"], Json(signedAt.toStdString()));
        QVERIFY(!members[0]["reviewedDate"].get<std::string>().empty());
        const Json status = QualificationProgram::localStatus(logBook);
        QCOMPARE(status["installationQualificationStatus"]["status"], Json(4));
        QCOMPARE(status["installationQualificationStatus"]["stepNo"], Json(11));
        QCOMPARE(status["currentQualification"], Json("OQ"));
        QVERIFY(_iq.received("api/v1/IQ/Step11").empty());
    }

    // A failed local write changes neither the record nor the progress.
    void offlineFailureChangesNothing()
    {
        const qint64 logBook = newLogbook(true);
        offlineIQ(logBook);
        const Json iqBefore = localIQ(logBook);
        const Json statusBefore = QualificationProgram::localStatus(logBook);
        IQSignatureIdentificationStep11Widget *form = openStep11({.qualificationID = 0, .stepNo = 11});
        QVERIFY(form);
        // The trigger hits the column with the progress, not the one with the IQ. The write of the
        // record is not stopped by it, so an unchanged record means that it was undone together
        // with the failed one, or not begun.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral(
            "CREATE TEMP TRIGGER failStatusWrite BEFORE UPDATE OF qualificationStatus ON TulvoLogBook "
            "BEGIN SELECT RAISE(ABORT, 'forced failure of the progress write'); END")));
        awaitTask(form->view()->saveAndNext());
        // Removed before the comparisons, since a failed one returns at once and later tests could
        // then not write any progress.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DROP TRIGGER failStatusWrite")));
        QCOMPARE(localIQ(logBook), iqBefore);
        QCOMPARE(QualificationProgram::localStatus(logBook), statusBefore);
        // Searched directly and not with popup(), which would wait its full five seconds for a
        // dialog that must not come.
        QVERIFY(!_iq.root()->findChild<ConfirmationDialog *>());
    }

    // Online: the body key by key; the popup's button reloads the progress (the OQ opens).
    void submittedOnline()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 iq = onlineIQ(logBook);
        // Clears the reload flag before the submit. The two checks around the popup's button then
        // show that pressing it sets the flag, and not the submit.
        _iq.progress()->reLoadStepper(false);
        IQSignatureIdentificationStep11Widget *form = openStep11({.qualificationID = iq, .stepNo = 11});
        QVERIFY(form);
        bool asked = false;
        // Looks through the requests for the one that asked for this IQ's step 11. The logbook id
        // is a string in this body, though the submit sends it as a number. && binds tighter than
        // ||, so a match found once is kept through the remaining requests.
        for (const Json &request : _iq.server().requests())
            if (request["path"] == "api/v1/IQ")
                asked = asked || request["body"]["logBookID"] == Json(std::to_string(logBook)) && request["body"]["stepNo"] == Json(11);
        QVERIFY(asked);
        // Online the server proposes the members: none here.
        QVERIFY(form->members().empty());
        form->onMemberSigned(iqMember("Tom", "Tech", "Scales Inc"), std::nullopt);
        form->onMemberSigned(iqMember("Ute", "User", "Lab"), std::nullopt);
        awaitTask(form->view()->saveAndNext());
        const Json sent = _iq.received("api/v1/IQ/Step11");
        QCOMPARE(sent.size(), 1u);
        // The IQ's id is called "qualificationID" in this body, while step 10 sends
        // "installationQualificationID". The comparison covers the order of the keys too.
        QCOMPARE(QualificationProgram::keys(sent[0]),
                 (QStringList{"logBookID", "qualificationID", "userID", "isSavedForLater", "language", "teamMembers"}));
        QCOMPARE(sent[0]["logBookID"], Json(logBook));
        QCOMPARE(sent[0]["qualificationID"], Json(iq));
        QCOMPARE(sent[0]["userID"], Json("1"));
        QCOMPARE(sent[0]["isSavedForLater"], Json(false));
        QCOMPARE(sent[0]["teamMembers"].size(), 2u);
        QCOMPARE(sent[0]["teamMembers"][1]["reviewerCompanyName"], Json("Lab"));
        // iqMember's caller sets no date for Ute; the check makes sure that she does not reach the
        // server without one.
        QVERIFY(!sent[0]["teamMembers"][1]["reviewedDate"].get<std::string>().empty());
        ConfirmationDialog *dialog = popup();
        QVERIFY(dialog);
        QVERIFY(!_iq.progress()->reloadStepper());
        // The IQ is already submitted at this point. The button only starts the reload of the
        // progress, and the flag is polled because it may follow a little later.
        awaitTask(dialog->press());
        QTRY_VERIFY(_iq.progress()->reloadStepper());
        // Asked of the server and not of the program's own state, to show that the submit itself
        // moved the logbook on to the OQ.
        const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus(QString::number(logBook)));
        QVERIFY(status && status->data);
        QCOMPARE(status->data->currentQualification, std::optional<QString>("OQ"));
    }

    // A member saved with the empty date has not signed here yet: the submit
    // dates him; a member's own signing date stays.
    void emptyDateIsStamped()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 iq = onlineIQ(logBook);
        Reviewer undated = iqMember("Pia", "Proposed", "Lab");
        // This date stands for "not signed yet". Pia has it and Sven has a real one, so one submit
        // shows both outcomes.
        undated.reviewedDate = QStringLiteral("1753-01-01T00:00:00");
        Reviewer dated = iqMember("Sven", "Signed", "Lab");
        dated.reviewedDate = QStringLiteral("2024-03-05T10:00:00");
        awaitTask(IQRepo().updateIQStep11({{"logBookID", logBook},
                                           {"installationQualificationID", iq},
                                           {"isSavedForLater", true},
                                           {"language", "en"},
                                           {"teamMembers", Json::array({undated.toJson(), dated.toJson()})}}));
        // isSavedDraft makes the step open as a draft, with the two members saved just before.
        IQSignatureIdentificationStep11Widget *form =
            openStep11({.qualificationID = iq, .isSavedDraft = true, .stepNo = 11});
        QVERIFY(form);
        QCOMPARE(form->members().size(), 2u);
        // The clock is fixed only after the form has opened, so the expected time can come from
        // the submit and not from loading the draft.
        DateTimeHelper::setClockForTesting([] { return QDateTime(QDate(2024, 6, 3), QTime(9, 30, 0)); });
        awaitTask(form->view()->saveAndNext());
        DateTimeHelper::setClockForTesting({});
        const Json sent = _iq.received("api/v1/IQ/Step11");
        // The first of the two bodies is the draft this test saved itself; the submit is the one
        // at index 1.
        QCOMPARE(sent.size(), 2u);
        // Pia's empty date becomes the fixed time, 3 June 2024 at 9:30, while Sven keeps 5 March
        // although the clock says June.
        QCOMPARE(sent[1]["teamMembers"][0]["reviewedDate"], Json("2024-06-03T09:30:00"));
        QCOMPARE(sent[1]["teamMembers"][1]["reviewedDate"], Json("2024-03-05T10:00:00"));
    }

    // An empty list is refused: nothing is sent, nothing completes.
    void emptyListRefused()
    {
        const qint64 logBook = newLogbook(false);
        IQSignatureIdentificationStep11Widget *form = openStep11({.qualificationID = onlineIQ(logBook), .stepNo = 11});
        QVERIFY(form);
        // Nobody was proposed and nobody was added, so the list is empty when the submit is tried.
        awaitTask(form->view()->saveAndNext());
        QVERIFY(SnackBar::current(form->view()));
        QCOMPARE(SnackBar::current(form->view())->text(), qtTrId("LBLPleaseprovideinputfortherequiredfields"));
        QVERIFY(_iq.received("api/v1/IQ/Step11").empty());
        QVERIFY(!_iq.root()->findChild<ConfirmationDialog *>());
    }

    // A Submit not taken tells the communication error and keeps the members as the backup.
    void notTakenIsTold()
    {
        const qint64 logBook = newLogbook(false);
        IQSignatureIdentificationStep11Widget *form = openStep11({.qualificationID = onlineIQ(logBook), .stepNo = 11});
        QVERIFY(form);
        form->onMemberSigned(iqMember("Tom", "Tech", "Scales Inc"), std::nullopt);
        // The reply has status 200 and an empty error but no data. The form has to recognise from
        // the missing data that the submit was not taken.
        const Json noData{{"version", "1"}, {"responseCode", 10000}, {"error", nullptr}, {"data", nullptr}};
        QVERIFY(_iq.server().control(
            {{"fault", {{"path", "api/v1/IQ/Step11"}, {"status", 200}, {"body", noData.dump()}}}}));
        awaitTask(form->view()->saveAndNext());
        QVERIFY(SnackBar::current(form->view()));
        QCOMPARE(SnackBar::current(form->view())->text(), qtTrId("LBLErrorduringcommunication"));
        QVERIFY(!_iq.root()->findChild<ConfirmationDialog *>());
        // The backup is looked up by logbook, step 11 and 1002, the same key under which
        // backupOnlyWhenEditable stores its own.
        const std::optional<TulvoResponse> backup =
            awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), 11, 1002));
        QVERIFY(backup && backup->data.is_object());
        QCOMPARE(backup->data["teamMembers"].size(), 1u);
    }

    // Editable: a restored backup keeps each member's mark; read-only ignores the backup.
    void backupOnlyWhenEditable()
    {
        const qint64 logBook = newLogbook(false);
        const qint64 iq = onlineIQ(logBook);
        Reviewer proposed = iqMember("Pia", "Proposed", "Scales Inc");
        // Only Pia is marked as proposed. The mark has to survive the way into the backup and out
        // again, because it decides which rows are view only.
        proposed.isDefault = true;
        const Json backup{{"logBookID", logBook},
                          {"qualificationID", iq},
                          {"teamMembers", Json::array({proposed.toJson(), iqMember("Tom", "Tech", "X").toJson()})}};
        // Added before the step opens, since the form looks for a backup while it loads.
        awaitTask(BackupDataManager::addBackupData(nullptr, QString::number(logBook), 11, 1002, backup));
        IQSignatureIdentificationStep11Widget *form = openStep11({.qualificationID = iq, .stepNo = 11});
        QVERIFY(form);
        QVERIFY(form->view()->isFromBackup());
        QCOMPARE(form->members().size(), 2u);
        QVERIFY(form->members()[0].isDefault.value_or(false));
        // value_or(true) makes an absent mark fail too: Tom's has to be there and be false.
        QVERIFY(!form->members()[1].isDefault.value_or(true));

        Json saved = backup;
        // The saved list has one member, Sam, and the backup two others. The number of rows and
        // the first name therefore tell which of the two the form has loaded.
        saved["teamMembers"] = Json::array({iqMember("Sam", "Saved", "Y").toJson()});
        saved["language"] = "en";
        saved["isSavedForLater"] = false;
        awaitTask(IQRepo().updateIQStep11(saved));
        // This second backup is stored under 12, the stepNo of the route opened next, so that a
        // form which did look for one would find it.
        awaitTask(BackupDataManager::addBackupData(nullptr, QString::number(logBook), 12, 1002, backup));
        form = openStep11({.qualificationID = iq, .isReadOnly = true, .isCompleted = true, .stepNo = 12});
        QVERIFY(form);
        QVERIFY(!form->view()->isFromBackup());
        QCOMPARE(form->members().size(), 1u);
        QCOMPARE(form->members()[0].reviewerFirstName, std::optional<QString>("Sam"));
        // A completed IQ leaves only the way back, and no more members can be added.
        QCOMPARE(form->view()->footer()->buttonKinds(), QList<Button>{Button::Back});
        QVERIFY(!form->addButton()->isEnabled());
    }

    // The dialog edits a copy; a member added carries the logbook's company; delete is at once.
    void memberDialogs()
    {
        const qint64 logBook = newLogbook(true);
        offlineIQ(logBook);
        IQSignatureIdentificationStep11Widget *form = openStep11({.qualificationID = 0, .stepNo = 11});
        QVERIFY(form);
        form->addMember();
        SignaturePadDialogBox *dialog = nullptr;
        QTRY_VERIFY((dialog = _iq.root()->findChild<SignaturePadDialogBox *>()));
        QVERIFY(dialog->companyField());
        // The logbook's company is already filled in, from the common values offlineIQ wrote.
        QCOMPARE(dialog->companyField()->text(), QStringLiteral("Scales Inc"));
        // Rejecting the dialog must not leave a half-filled row: the list still has the two
        // proposed members.
        dialog->reject();
        QCOMPARE(form->members().size(), 2u);
        form->onMemberSigned(iqMember("Tom", "Tech", "Scales Inc"), std::nullopt);
        const QString signedAt = *form->members()[2].reviewedDate;
        // A copy is changed and handed back with its row index, in the way the dialog returns an
        // edited member. With the index 2 the row is replaced and the count stays at three.
        Reviewer moved = form->members()[2];
        moved.reviewerCompanyName = "Lab 4";
        form->onMemberSigned(moved, 2);
        QCOMPARE(form->members().size(), 3u);
        QCOMPARE(form->members()[2].reviewerCompanyName, std::optional<QString>("Lab 4"));
        // Only the company is different, so the date of the first signing has to stay.
        QCOMPARE(form->members()[2].reviewedDate, std::optional<QString>(signedAt));
        form->deleteMember(2);
        QCOMPARE(form->members().size(), 2u);
        // The grid has its own model, and it has to follow the list: both are at two rows after
        // the deletion.
        QCOMPARE(form->grid()->model()->rowCount(), 2);
    }

    // A row's signature and date go only with the one who drew them: a
    // member edited to another name or designation is signed and dated anew
    // in the dialog; another company keeps both.
    void anotherMemberSignsAnew_data()
    {
        QTest::addColumn<QString>("field");
        // The row name is also the value the test uses to pick the text box, so the four strings
        // must match the comparisons there.
        for (const char *field : {"first name", "last name", "designation", "company"})
            QTest::newRow(field) << field;
    }
    // Signs Alice at one fixed time, changes one field through the real dialog at a later one, and
    // reads from the signature and date in her row whether it counts as a new signing.
    void anotherMemberSignsAnew()
    {
        QFETCH(QString, field);
        const qint64 logBook = newLogbook(true);
        offlineIQ(logBook);
        IQSignatureIdentificationStep11Widget *form = openStep11({.qualificationID = 0, .stepNo = 11});
        QVERIFY(form);
        DateTimeHelper::setClockForTesting([] { return QDateTime(QDate(2024, 1, 2), QTime(8, 0, 0)); });
        form->onMemberSigned(iqMember("Alice", "Able", "Lab"), std::nullopt);
        // The new member is the last row: two proposed members and Alice give row 2.
        const int row = int(form->members().size()) - 1;
        // A copy and not a reference, because the row is replaced later and the old signature and
        // date are still needed.
        const Reviewer alice = form->members()[row];
        QCOMPARE(alice.reviewedDate, std::optional<QString>("2024-01-02T08:00:00"));

        // The second time is clearly later than the first, so the date in the row shows which
        // signing it belongs to.
        DateTimeHelper::setClockForTesting([] { return QDateTime(QDate(2024, 6, 7), QTime(9, 15, 0)); });
        form->editMember(row);
        SignaturePadDialogBox *dialog = nullptr;
        QTRY_VERIFY((dialog = _iq.root()->findChild<SignaturePadDialogBox *>()));
        // Key and mouse events need a window that is really on the screen, so the test waits for
        // that before it types.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(dialog->storedSignatureImage());
        // "company" has no comparison of its own: it is what remains when the other three do not
        // match.
        TulvoFormTextBox *edited = field == "first name"    ? dialog->firstNameField()
                                   : field == "last name"   ? dialog->lastNameField()
                                   : field == "designation" ? dialog->designationField()
                                                            : dialog->companyField();
        edited->lineEdit()->clear();
        // The text is typed as key events, so the dialog reacts as it would to a user at the
        // keyboard.
        QTest::keyClicks(edited->lineEdit(), QStringLiteral("Bob Other"));
        const bool anotherSigner = field != "company";
        // For "last name" the stored image must be gone, so both sides are true; for "company" it
        // must still be there, so both are false.
        QCOMPARE(!dialog->storedSignatureImage(), anotherSigner);
        if (anotherSigner) {
            // The pad has to come up blank, without the earlier strokes, before the new signer
            // draws on it.
            QVERIFY(dialog->pad() && !dialog->pad()->hasStroke());
            drawOn(dialog->pad(), 2);
        }
        // The tick is clicked before Submit in all four rows, so a member with a new company
        // confirms again as well, though without drawing.
        QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
        QTest::mouseClick(dialog->submitButton()->textButton(), Qt::LeftButton);
        // The test waits until the dialog is gone, so that the row is read after the edit was
        // taken over.
        QTRY_VERIFY(!_iq.root()->findChild<SignaturePadDialogBox *>());
        DateTimeHelper::setClockForTesting({});

        // The edit must have replaced the row: an appended one would make the list one longer.
        QCOMPARE(int(form->members().size()), row + 1);
        const Reviewer &now = form->members()[row];
        if (anotherSigner) {
            // Another name or designation brings the newly drawn signature and the second time, 7
            // June 2024 at 9:15. With only the company changed, both are still Alice's from 2
            // January.
            QVERIFY(now.signature != alice.signature);
            QCOMPARE(now.reviewedDate, std::optional<QString>("2024-06-07T09:15:00"));
        } else {
            QCOMPARE(now.signature, alice.signature);
            QCOMPARE(now.reviewedDate, alice.reviewedDate);
            QCOMPARE(now.reviewerCompanyName, std::optional<QString>("Bob Other"));
        }
    }
};

TULVO_TEST_MAIN(tst_IQStep11)
#include "tst_IQStep11.moc"

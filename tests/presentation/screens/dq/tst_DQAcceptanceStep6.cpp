/*
 * Drives the sixth DQ step through its real form and checks both ends: what the user sees and what
 * reaches the server or the local database. A test makes a logbook, online or offline, opens the
 * step by its route, signs by calling onReviewerSigned directly, presses Submit and then reads the
 * requests received or the records stored. One QualificationProgram is started for the whole run
 * and shared, so leftovers are closed after each test. The reload flag of the stepper is what
 * shows that the completion popup has led on.
 */
#include "DQScreenTestSupport.h"
#include "presentation/screens/dq/DQSteps.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/common/AcceptanceStepScreen.h"
#include "servicelayer/data/DQData.h"
#include "support/SignedPeople.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;

// The acceptance: the reviewer signs, Submit records the review (online) or
// completes the DQ in the local database (offline).
class tst_DQAcceptanceStep6 : public QObject {
    Q_OBJECT

    QualificationProgram _dq;

    // A read-only opening is also routed as completed; an editable one is neither completed nor a
    // saved draft. Online tests pass the ID that newDQ returned, offline ones pass 1 after
    // createLocalDQ.
    AcceptanceStepScreen *openStep6(qint64 dqID, bool readOnly)
    {
        return _dq.openStep<AcceptanceStepScreen>(dqAcceptanceStep6().route(
            {.qualificationID = dqID, .isReadOnly = readOnly, .isCompleted = readOnly, .isSavedDraft = false,
             .stepNo = 6}));
    }

    // Returns once the form reports submitFinished, which has to come for a refused submit too:
    // the unsigned and the failing cases wait here just like the successful ones.
    void submit(AcceptanceStepForm *form)
    {
        // The spy has to exist before the click, or a signal emitted during the click itself would
        // go unseen.
        QSignalSpy finished(form, &AcceptanceStepForm::submitFinished);
        QTest::mouseClick(form->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        // wait() only answers to a further emission, so a submit that finished within the click is
        // recognised by the count first.
        QVERIFY(finished.count() || finished.wait(10000));
    }

    // For tests that expect the popup. Those that expect none ask findChild on the window instead,
    // which answers at once.
    ConfirmationDialog *popup() const { return TestWait::child<ConfirmationDialog>(_dq.root()); }

    // A DQ in the local database of an offline logbook.
    static void createLocalDQ(qint64 logBookID)
    {
        // The executor gets only an ID and a date here. The names and the signature that
        // completedOfflineInOneTransaction finds beside them are not part of this record.
        DQDetails record;
        record.logBookID = logBookID;
        record.designQualificationId = 0;
        record.designQualificationStatus = 1;
        Executor executor;
        executor.executedBy = "1";
        executor.executedDate = "2024-05-02T10:00:00";
        record.executor = executor;
        QVERIFY(awaitTask(DQData().createDQ(record, 1)));
    }

private slots:
    // Qt Test runs none of the tests when this fails, so they can take a started program for
    // granted.
    void initTestCase() { QVERIFY(_dq.start()); }

    // Runs after each test, also after a failed one, as the next test works on the same program.
    void cleanup() { closeLeftovers(_dq); }

    void cleanupTestCase() { _dq.stop(); }

    // Each stored signature shows its own picture, however often and in
    // whichever order the pictures are shown; no text, none.
    void signaturePicturesKeepToTheirText()
    {
        // Builds a stored signature as the form takes it: a PNG as Base64 text, here in a single
        // colour so that one pixel tells the pictures apart.
        const auto pictureOf = [](QColor colour) {
            QImage image(200, 80, QImage::Format_ARGB32);
            image.fill(colour);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return QString::fromLatin1(png.toBase64());
        };
        // The mask drops the alpha byte, so opaque red 0xFFFF0000 compares as 0xFF0000. The middle
        // is read because it stays inside the picture whatever size it is scaled to.
        const auto centreOf = [](QLabel *label) {
            const QImage shown = label->pixmap().toImage();
            return shown.pixel(shown.width() / 2, shown.height() / 2) & 0xFFFFFF;
        };
        QWidget parent;
        const QString red = pictureOf(Qt::red);
        const QString blue = pictureOf(Qt::blue);
        // Each text comes back after the other one has been shown, so a picture kept from an
        // earlier call and handed out for the wrong text fails the colour check.
        for (const QString &text : {red, blue, red, blue}) {
            QLabel *label = AcceptanceStepForm::signatureImage(text, &parent);
            QVERIFY(!label->pixmap().isNull());
            QCOMPARE(centreOf(label), text == red ? 0xFF0000u : 0x0000FFu);
            // At least 8 pixels of the label's width stay free: a label 208 wide may hold a
            // picture of up to 200.
            QVERIFY(label->pixmap().width() <= label->width() - 8);
        }
        // Without a text the call still returns a label, only with a null pixmap; the chained
        // pixmap() relies on that.
        QVERIFY(AcceptanceStepForm::signatureImage(QString(), &parent)->pixmap().isNull());
        QVERIFY(AcceptanceStepForm::signatureImage(std::nullopt, &parent)->pixmap().isNull());
    }

    void submitBeforeSigningSendsNothing()
    {
        const qint64 logBook = _dq.newLogbook(false);
        AcceptanceStepScreen *screen = openStep6(_dq.newDQ(logBook), false);
        QVERIFY(screen && screen->view());
        // An editable step offers all three buttons, the read-only one in
        // readOnlyShowsTheCompletedDQ only Back.
        QCOMPARE(screen->view()->footer()->buttonKinds(), (QList<Button>{Button::Exit, Button::Back, Button::SaveAndNext}));
        AcceptanceStepForm *form = formOf<AcceptanceStepForm>(screen);
        QCOMPARE(form->officerField()->text(), QStringLiteral("Dana Demo"));
        // Nobody has executed this DQ yet, so the field has to show whatever the helper gives for
        // a missing date.
        QCOMPARE(form->createdDateField()->text(), DateTimeHelper::toShortDateForUI(std::nullopt));
        // The officer's signature is there from the start, whereas the reviewer's name field does
        // not exist until someone has signed.
        QVERIFY(!form->officerSignature()->pixmap().isNull());
        QVERIFY(!form->reviewerNameField());

        submit(form);
        QVERIFY(SnackBar::current(form));
        QCOMPARE(SnackBar::current(form)->text(), qtTrId("LBLPleaseprovideinputfortherequiredfields"));
        // The message alone would not prove it: the refusal has to come before any request leaves.
        QVERIFY(_dq.received("api/v1/LogBook/Review").empty());
    }

    void reviewOnline()
    {
        const qint64 logBook = _dq.newLogbook(false);
        const qint64 dqID = _dq.newDQ(logBook);
        // Lowers the flag first, so that finding it raised later can only come from this review.
        _dq.progress()->reLoadStepper(false);
        AcceptanceStepForm *form = formOf<AcceptanceStepForm>(openStep6(dqID, false));
        form->onReviewerSigned(signedReviewer("Rolf", "Prüfer", "Head of QA"));
        // Kept in a variable because its signature is compared with the one sent. Name and
        // designation differ from the first signer's, so a value left over from that one would
        // show.
        const Reviewer second = signedReviewer("Rita", "Review", "QA lead");
        form->onReviewerSigned(second);  // signing again: the latest values count
        QVERIFY(form->isSigned());
        QCOMPARE(form->reviewerNameField()->text(), QStringLiteral("Rita Review"));
        submit(form);

        const Json sent = _dq.received("api/v1/LogBook/Review");
        QCOMPARE(sent.size(), 1u);
        const Json &request = sent[0];
        // The lists are compared entry by entry, so a key added or dropped fails even if the
        // values checked below are right.
        QCOMPARE(QualificationProgram::keys(request), (QStringList{"reviewer", "logBookID", "executor", "qualificationName",
                                                        "qualificationID", "language"}));
        QCOMPARE(QualificationProgram::keys(request["reviewer"]),
                 (QStringList{"reviewerFirstName", "reviewerLastName", "reviewerCompanyName", "reviewerDesignation",
                              "reviewerIsAgreementSigned", "reviewerSignature", "reviewedDate"}));
        QCOMPARE(request["reviewer"]["reviewerFirstName"], Json("Rita"));
        QCOMPARE(request["reviewer"]["reviewerDesignation"], Json("QA lead"));
        QCOMPARE(request["reviewer"]["reviewerCompanyName"], Json(""));
        QCOMPARE(request["reviewer"]["reviewerIsAgreementSigned"], Json(true));
        QCOMPARE(request["reviewer"]["reviewerSignature"], Json(second.signature->toStdString()));
        // The logbook ID travels as text but the qualification ID as a number. Json tells the two
        // apart, so "5" would not equal 5.
        QCOMPARE(request["logBookID"], Json(std::to_string(logBook)));
        QCOMPARE(request["executor"]["executorID"], Json("1"));
        QCOMPARE(request["qualificationName"], Json(1001));
        QCOMPARE(request["qualificationID"], Json(dqID));
        QCOMPARE(request["language"], Json("en"));
        // Only the form of the date is checked. 2024-05-03T11:00:00 parses, while the same text
        // with milliseconds or a trailing Z gives an invalid QDateTime.
        const QString reviewed = QString::fromStdString(request["reviewer"]["reviewedDate"].get<std::string>());
        QVERIFY(QDateTime::fromString(reviewed, "yyyy-MM-ddTHH:mm:ss").isValid());

        ConfirmationDialog *dialog = popup();
        QVERIFY(dialog);
        // While the popup is open nothing may have moved on yet; the reload belongs to its button.
        QVERIFY(!_dq.progress()->reloadStepper());
        awaitTask(dialog->press());
        // The popup runs its action once it has closed, on the next turn of the event loop.
        QTRY_VERIFY(_dq.progress()->reloadStepper());
    }

    // The completion popup belongs to the window, without a frame of the
    // window manager; closed through the window system it leads on as its
    // button does. Submit stays disabled from the press on: the review the
    // server took is never posted again.
    void reviewIsPostedOnceHoweverItsPopupCloses()
    {
        const qint64 logBook = _dq.newLogbook(false);
        const qint64 dqID = _dq.newDQ(logBook);
        _dq.progress()->reLoadStepper(false);
        AcceptanceStepForm *form = formOf<AcceptanceStepForm>(openStep6(dqID, false));
        QVERIFY(form);
        form->onReviewerSigned(signedReviewer("Rita", "Review", "QA lead"));
        TulvoButton *submitButton = form->view()->footer()->button(Button::SaveAndNext);
        QVERIFY(submitButton);
        submit(form);
        ConfirmationDialog *dialog = popup();
        QVERIFY(dialog);
        QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(dialog->parentWidget()->window(), _dq.root()->window());
        QCOMPARE(_dq.received("api/v1/LogBook/Review").size(), 1u);
        QVERIFY(!submitButton->isEnabled());
        // The view still counts as saving although submitFinished has already come, so the step
        // stays locked behind the popup.
        QVERIFY(form->view()->isSaving());

        // Closing the popup leads on and may delete both objects. QPointer turns null then, where
        // a plain pointer would dangle.
        QPointer<AcceptanceStepForm> step(form);
        QPointer<ConfirmationDialog> closing(dialog);
        dialog->close();
        // Turns null only when the dialog is destroyed, so hiding it is not enough to pass.
        QTRY_VERIFY_WITH_TIMEOUT(closing.isNull(), 10000);
        QTRY_VERIFY(_dq.progress()->reloadStepper());
        // Whatever reaches the step meanwhile sends nothing more.
        if (step && step->view() && step->view()->footer()) {
            // If the step is still there, both ways in are tried: the click, which the disabled
            // button has to swallow, and submit() called directly, which passes the button by and
            // has to be stopped by the form itself.
            TulvoButton *button = step->view()->footer()->button(Button::SaveAndNext);
            QVERIFY(button && !button->isEnabled());
            QTest::mouseClick(button->textButton(), Qt::LeftButton);
            awaitTask(step->submit());
        }
        // Any review the press or the submit sent has been answered by now.
        QCOMPARE(_dq.received("api/v1/LogBook/Review").size(), 1u);
    }

    void reviewNotTakenOnlineIsTold()
    {
        const qint64 logBook = _dq.newLogbook(false);
        AcceptanceStepForm *form = formOf<AcceptanceStepForm>(openStep6(_dq.newDQ(logBook), false));
        // The reply comes with status 200 but without data, so the transport succeeds and the form
        // has to judge by the body that the review was not taken.
        const Json noData{{"version", "1"}, {"responseCode", 10000}, {"error", nullptr}, {"data", nullptr}};
        QVERIFY(_dq.server().control(
            {{"fault", {{"path", "api/v1/LogBook/Review"}, {"status", 200}, {"body", noData.dump()}}}}));
        form->onReviewerSigned(signedReviewer("Rita", "Review", "QA lead"));
        submit(form);
        QVERIFY(SnackBar::current(form));
        QCOMPARE(SnackBar::current(form)->text(), qtTrId("LBLErrorduringcommunication"));
        QVERIFY(!_dq.root()->window()->findChild<ConfirmationDialog *>());
        // The signature survives the failure, so the reviewer can submit again without signing
        // anew.
        QVERIFY(form->isSigned());
    }

    void readOnlyShowsTheCompletedDQ()
    {
        const qint64 logBook = _dq.newLogbook(false);
        const qint64 dqID = _dq.newDQ(logBook);
        const Reviewer reviewer = signedReviewer("Rita", "Review", "QA lead");
        Json reviewerJson = reviewer.toJson();
        // A fixed date replaces the signer's, so the field can be compared with a known text:
        // 2024-05-03T11:00:00 is shown as 03-05-2024.
        reviewerJson["reviewedDate"] = "2024-05-03T11:00:00";
        // Completes the DQ through the repository rather than the form, before the step is opened.
        // The executedDate sent here is what the created date shows later, as 02-05-2024.
        awaitTask(LogBookRepo().reviewLogBook({{"reviewer", reviewerJson},
                                              {"logBookID", std::to_string(logBook)},
                                              {"executor", {{"executedDate", "2024-05-02T11:00:00"}}},
                                              {"qualificationName", 1001},
                                              {"qualificationID", dqID}}, RequestKey::generate()));
        AcceptanceStepScreen *screen = openStep6(dqID, true);
        QVERIFY(screen && screen->view());
        QCOMPARE(screen->view()->footer()->buttonKinds(), QList<Button>{Button::Back});
        AcceptanceStepForm *form = formOf<AcceptanceStepForm>(screen);
        QCOMPARE(form->officerField()->text(), QStringLiteral("Dana Demo"));
        QCOMPARE(form->createdDateField()->text(), QStringLiteral("02-05-2024"));
        QCOMPARE(form->reviewerNameField()->text(), QStringLiteral("Rita Review"));
        QCOMPARE(form->reviewedDateField()->text(), QStringLiteral("03-05-2024"));
        QVERIFY(!form->reviewerSignature()->pixmap().isNull());
        // The button for requesting a review is still on the page, but disabled.
        QVERIFY(!form->requestReviewButton()->textButton()->isEnabled());
    }

    void completedOfflineInOneTransaction()
    {
        const qint64 logBook = _dq.newLogbook(true);
        createLocalDQ(logBook);
        AcceptanceStepForm *form = formOf<AcceptanceStepForm>(openStep6(1, false));
        QVERIFY(form);
        form->onReviewerSigned(signedReviewer("Rita", "Review", "QA lead"));
        submit(form);
        QVERIFY(popup());
        // Offline the popup appears without the review having been posted.
        QVERIFY(_dq.received("api/v1/LogBook/Review").empty());

        const Json dq = QualificationProgram::localDQ(logBook);
        // The DQ record goes from 1 to 3, while the logbook's status record says 4 for the same
        // completion. Each number is checked in its own record.
        QCOMPARE(dq["designQualificationStatus"], Json(3));
        QCOMPARE(dq["reviewer"]["reviewerFullName"], Json("Rita Review"));
        QCOMPARE(dq["reviewer"]["reviewerCompanyName"], Json(""));
        QCOMPARE(dq["executor"]["executorFirstName"], Json("Dana"));
        QCOMPARE(dq["executor"]["executorLastName"], Json("Demo"));
        QCOMPARE(dq["executor"]["executedBy"], Json("1"));
        QVERIFY(dq["executor"]["executorSignature"].is_string());
        QCOMPARE(dq["modifiedBy"], Json("1"));
        const Json status = QualificationProgram::localStatus(logBook);
        QCOMPARE(status["designQualificationStatus"]["status"], Json(4));
        QCOMPARE(status["designQualificationStatus"]["stepNo"], Json(6));
        QCOMPARE(status["designQualificationStatus"]["isSavedDraft"], Json(false));
        QCOMPARE(status["currentQualification"], Json("IQ"));
        const TulvoResponse common = awaitTask(LogBookData().getCommonValues(QString::number(logBook)));
        // The common values have to carry the very reviewer stored in the DQ, not merely the same
        // name.
        QCOMPARE(common.data["reviewer"], dq["reviewer"]);
    }

    // A write that fails inside the completion leaves all three records as they were.
    void offlineFailureChangesNothing()
    {
        const qint64 logBook = _dq.newLogbook(true);
        createLocalDQ(logBook);
        // Common values that name another logbook: their update finds no row.
        TulvoResponse common = awaitTask(LogBookData().getCommonValues(QString::number(logBook)));
        CommonValues values = CommonValues::fromJson(common.data);
        values.logBookID = logBook;
        Json misplaced = values.toJson();
        // Only the ID inside the JSON is moved; the row keeps its own. With logbook 7 the row is
        // still found under 7, but an update that takes its ID from the values looks for 1007 and
        // matches nothing.
        misplaced["logBookID"] = logBook + 1000;
        awaitTask(DBHelper::updateRawQuery("UPDATE TulvoCommonValues SET commonValues = ? WHERE logBookID = ?",
                                           {localstore::encryptedJson(misplaced), logBook}));
        // Taken after the common values were altered and before the step opens, so any later
        // change to either record shows.
        const Json dqBefore = QualificationProgram::localDQ(logBook);
        const Json statusBefore = QualificationProgram::localStatus(logBook);

        AcceptanceStepForm *form = formOf<AcceptanceStepForm>(openStep6(1, false));
        form->onReviewerSigned(signedReviewer("Rita", "Review", "QA lead"));
        submit(form);
        QVERIFY(SnackBar::current(form));
        QCOMPARE(SnackBar::current(form)->kind(), SnackBar::Kind::Error);
        QVERIFY(!_dq.root()->window()->findChild<ConfirmationDialog *>());
        QCOMPARE(QualificationProgram::localDQ(logBook), dqBefore);
        QCOMPARE(QualificationProgram::localStatus(logBook), statusBefore);
        common = awaitTask(LogBookData().getCommonValues(QString::number(logBook)));
        // The order of the conditions matters: the name is only read once the reviewer is known to
        // exist and to have one. An earlier reviewer is accepted, just not the one signed here.
        QVERIFY(common.data["reviewer"].is_null() || !common.data["reviewer"].contains("reviewerFirstName")
                || common.data["reviewer"]["reviewerFirstName"] != Json("Rita"));
        QVERIFY(form->isSigned());
    }
};

// The class is declared in this source file, so the output of moc has to be included below, after
// the declaration.
TULVO_TEST_MAIN(tst_DQAcceptanceStep6)
#include "tst_DQAcceptanceStep6.moc"

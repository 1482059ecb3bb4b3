/*
 * Drives the first DQ step through a save that the server answers with 401, and follows the
 * program to one of two ends. When the refusal comes once, the token is renewed and the same
 * request goes out again. When the server has forgotten its sessions, the expired dialog leads to
 * the login, and the typed text has to return from the backup. One program is started for the
 * whole run, so each test makes its own logbook and DQ, and cleanup closes what a test leaves
 * open.
 */
#include "presentation/screens/dq/DQScreenTestSupport.h"

#include "presentation/dialogs/InformationPopup.h"
#include "presentation/dialogs/SessionExpiredPopup.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/dq/DQSteps.h"
#include "support/TestMain.h"

#include <QPlainTextEdit>
#include <QPointer>

using namespace qualtest;
using Button = BottomNavigationBarWidget::Button;

// A request the server refuses with 401 while the user works: a refusal the
// token refresh cures is sent again unseen; one it cannot cure (the server no
// longer knows the session) ends the session as an expired one does, and the
// step's backup waits for the next login.
class tst_SessionRefusal : public QObject {
    Q_OBJECT

    QualificationProgram _dq;

    // Opens step 1 of the given DQ. The logbook ID is set before the stepper reloads and the route
    // opens, so both work with this logbook. Calling it again with the same IDs after a new login
    // returns to the same step.
    DQDescriptionStep1Screen *openStep1(qint64 logBook, qint64 dq)
    {
        _dq.progress()->setLogBookDetails(QStringLiteral("logBookID"), QString::number(logBook));
        _dq.progress()->reLoadStepper(false);
        return _dq.openStep<DQDescriptionStep1Screen>(dqDescriptionStep1().route({.qualificationID = dq, .stepNo = 1}));
    }

    // Sends key events instead of setting the text, so the field changes the way it does under a
    // user's typing.
    static void typeInto(QPlainTextEdit *edit, const QString &text)
    {
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    static void saveAndNext(DQDescriptionStep1Screen *screen)
    {
        QTest::mouseClick(screen->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
    }

private slots:
    // A failure here makes Qt Test skip the test functions, so they can rely on a started program.
    void initTestCase() { QVERIFY(_dq.start()); }

    void cleanup() { closeLeftovers(_dq); }

    void cleanupTestCase() { _dq.stop(); }

    void aRefusalTheRefreshCuresIsSentAgain()
    {
        const qint64 logBook = _dq.newLogbook(false);
        const qint64 dq = _dq.newDQ(logBook);
        DQDescriptionStep1Screen *screen = openStep1(logBook, dq);
        QVERIFY(formOf<DQDescriptionStep1Widget>(screen));
        typeInto(formOf<DQDescriptionStep1Widget>(screen)->descriptionField()->textEdit(), QStringLiteral("Balance of the QC lab"));
        // Kept to show later that the refusal led to a renewed token.
        const std::optional<QString> tokenBefore = ProgramUnderTest::stored(QStringLiteral("token"));
        const Json unknown{{"version", "1.0"}, {"responseCode", 10008},
                           {"error", {{"message", "Unauthorized"}}}, {"data", nullptr}};
        // With times at 1 only the first save is refused; the second gets the server's regular
        // answer.
        QVERIFY(_dq.server().control(
            {{"fault", {{"path", "api/v1/DQ/Step1"}, {"status", 401}, {"body", unknown.dump()}, {"times", 1}}}}));
        saveAndNext(screen);
        // Reaching step 2 shows that the repeated save was accepted, without a second click.
        QTRY_COMPARE_WITH_TIMEOUT(_dq.program().childRouteName(), dqBalanceWeighingSystemStep2().routeName, 20000);
        QVERIFY(!SessionExpiredDialog::current());
        const Json sent = _dq.received(QStringLiteral("api/v1/DQ/Step1"));
        QCOMPARE(sent.size(), 2u);  // the refused one and the one sent again
        // The repeat has to carry the same content as the refused request, so nothing typed is
        // lost or changed on the way.
        QCOMPARE(sent[1], sent[0]);
        const std::optional<QString> tokenAfter = ProgramUnderTest::stored(QStringLiteral("token"));
        // An empty optional also differs from a filled one, so the test for a value comes first;
        // otherwise a lost token would pass as a new one.
        QVERIFY(tokenAfter && tokenAfter != tokenBefore);
        QCOMPARE(ProgramUnderTest::stored(QStringLiteral("isValidSession")), QStringLiteral("true"));
    }

    void aSessionTheServerForgotEndsWithTheBackupKept()
    {
        const qint64 logBook = _dq.newLogbook(false);
        const qint64 dq = _dq.newDQ(logBook);
        DQDescriptionStep1Screen *screen = openStep1(logBook, dq);
        QVERIFY(formOf<DQDescriptionStep1Widget>(screen));
        typeInto(formOf<DQDescriptionStep1Widget>(screen)->descriptionField()->textEdit(), QStringLiteral("Kept across the login"));
        // As after a restart of the server: neither the token nor the refresh token is known.
        QVERIFY(_dq.server().control({{"forgetSessions", true}}));
        saveAndNext(screen);
        QTRY_VERIFY_WITH_TIMEOUT(SessionExpiredDialog::current(), 20000);
        QPointer<SessionExpiredDialog> dialog = SessionExpiredDialog::current();
        QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
        // The refusal is not told as an internal error.
        SnackBar *message = SnackBar::current(_dq.root());
        // No message at all is fine too; only the internal error text is ruled out.
        QVERIFY(!message || message->text() != qtTrId("LBLSystemInternalError"));
        // Okay closes the dialog, and the stored session is ended on the way to the login screen.
        QTest::mouseClick(dialog->okayButton()->textButton(), Qt::LeftButton);
        QVERIFY(_dq.program().loginScreen());
        QCOMPARE(ProgramUnderTest::stored(QStringLiteral("authenticated")), QStringLiteral("false"));

        QVERIFY(_dq.program().logIn());
        // Same logbook and DQ as before, since the backup is expected for this very step.
        DQDescriptionStep1Screen *again = openStep1(logBook, dq);
        QVERIFY(again && again->view());
        // The save was refused, so the text has to come from the backup and not from the server's
        // data.
        QVERIFY(again->view()->isFromBackup());
        QTRY_VERIFY(_dq.root()->window()->findChild<InformationDialog *>());
        QCOMPARE(formOf<DQDescriptionStep1Widget>(again)->descriptionField()->textEdit()->toPlainText(), QStringLiteral("Kept across the login"));
        // Closes each notice about the restored backup, so none stays open over the program that
        // the tests share.
        for (InformationDialog *notice : _dq.root()->window()->findChildren<InformationDialog *>())
            notice->close();
    }
};

TULVO_TEST_MAIN(tst_SessionRefusal)
#include "tst_SessionRefusal.moc"

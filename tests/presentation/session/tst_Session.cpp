#include "domain/providers/LayoutProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/dialogs/SessionExpiredPopup.h"
#include "presentation/form-controls/navbar/MenuDrawer.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoTextBox.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/login/AuthenticationScreen.h"
#include "presentation/session/SessionEnd.h"
#include "presentation/session/UserTokenTimer.h"

#include "support/AwaitTask.h"
#include "support/ProgramUnderTest.h"
#include "support/TestMain.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace std::chrono_literals;

// The session after login: token refresh, logout, expiry and the values each
// leaves in the secure store.
class tst_Session : public QObject {
    Q_OBJECT

private:
    ProgramUnderTest *_program = nullptr;

    // The values a session end writes, and the address it keeps.
    void verifySessionCleared()
    {
        QCOMPARE(ProgramUnderTest::stored("token"), QStringLiteral("0"));
        QCOMPARE(ProgramUnderTest::stored("refreshToken"), QStringLiteral("0"));
        QCOMPARE(ProgramUnderTest::stored("authenticated"), QStringLiteral("false"));
        QCOMPARE(ProgramUnderTest::stored("isValidSession"), QStringLiteral("false"));
        QCOMPARE(ProgramUnderTest::stored("appFirstName"), QStringLiteral("0"));
        QCOMPARE(ProgramUnderTest::stored("appUserId"), QStringLiteral("0"));
        QCOMPARE(ProgramUnderTest::stored("isOffline"), QStringLiteral("false"));
        QCOMPARE(ProgramUnderTest::stored("appLoginUserEmailId"), QStringLiteral("demo@tulvo.invalid"));
        QCOMPARE(ProgramUnderTest::userRows(), 0);
        QVERIFY(!UserTokenTimer::current());
        QCOMPARE(LayoutProvider::current()->selectedMenu(), 1);
        QVERIFY(LayoutProvider::current()->isMenuCollapsed());
        QVERIFY(!LayoutProvider::current()->isOfflineMode());
    }

    // Makes the next settings call report an expired session and taps the
    // settings entry; the session-expired dialog once it shows.
    SessionExpiredDialog *expireTheSession()
    {
        HomeScreen *home = _program->home();
        if (!home)
            return nullptr;
        if (!TestWait::waitFor([home] { return home->menuDrawer()->isUserDataRead(); }, 20000))
            return nullptr;
        const Json expired{{"version", "1.0"}, {"responseCode", 10014},
                           {"error", {{"message", "Session expired"}}}, {"data", nullptr}};
        if (!_program->server().control(
                {{"fault", {{"path", "api/v1/LogBook/Sample"}, {"status", 401}, {"body", expired.dump()}}}}))
            return nullptr;
        QTest::mouseClick(home->menuDrawer()->tile(NavigationModel::Settings), Qt::LeftButton);
        (void)TestWait::waitFor([] { return SessionExpiredDialog::current() != nullptr; }, 20000);
        return SessionExpiredDialog::current();
    }

private slots:
    void init()
    {
        UserTokenTimer::setPeriod(UserTokenTimer::defaultPeriod);
        _program = new ProgramUnderTest;
        QVERIFY(_program->start());
    }

    void cleanup()
    {
        UserTokenTimer::stopCurrent();
        UserTokenTimer::setPeriod(UserTokenTimer::defaultPeriod);
        delete _program;
        _program = nullptr;
    }

    void loginArmsTheRefreshWithItsPeriod()
    {
        QVERIFY(_program->logIn());
        QVERIFY(UserTokenTimer::current());
        QCOMPARE(UserTokenTimer::current()->interval(), std::chrono::milliseconds(13320s));
    }

    void refreshStoresTheNewTokens()
    {
        UserTokenTimer::setPeriod(300ms);
        QVERIFY(_program->logIn());
        const auto oldToken = ProgramUnderTest::stored("token");
        const auto oldRefresh = ProgramUnderTest::stored("refreshToken");
        UserTokenTimer *timer = UserTokenTimer::current();
        QSignalSpy refreshed(timer, &UserTokenTimer::refreshed);
        QVERIFY(refreshed.wait(10000));
        QVERIFY(timer->isActive());
        // Paused while the values are read, so no next round writes meanwhile.
        timer->cancel();
        awaitTask(UserTokenTimer::refreshesSettled());
        const auto token = ProgramUnderTest::stored("token");
        QVERIFY(token && *token != QStringLiteral("0"));
        QVERIFY(token != oldToken);
        QVERIFY(ProgramUnderTest::stored("refreshToken") != oldRefresh);
        QCOMPARE(ProgramUnderTest::stored("authenticated"), QStringLiteral("true"));
        QCOMPARE(ProgramUnderTest::stored("isValidSession"), QStringLiteral("true"));
        // The renewed token is the one the server now accepts: a second round works too.
        timer->startTimer();
        QVERIFY(refreshed.wait(10000));
        timer->cancel();
        awaitTask(UserTokenTimer::refreshesSettled());
        QVERIFY(ProgramUnderTest::stored("token") != token);
        QCOMPARE(ProgramUnderTest::stored("isValidSession"), QStringLiteral("true"));
    }

    void refusedRefreshEndsTheStoredSessionAtTheNextTick()
    {
        // Armed for short rounds only once the refresh token is one the server
        // does not know: on a slow machine a round could otherwise run during
        // the login and store a renewed token over it.
        QVERIFY(_program->logIn());
        ProgramUnderTest::store("refreshToken", "unknown");
        QVERIFY(UserTokenTimer::current());
        UserTokenTimer::setPeriod(300ms);
        UserTokenTimer::current()->startTimer();
        QSignalSpy refreshed(UserTokenTimer::current(), &UserTokenTimer::refreshed);
        QVERIFY(refreshed.wait(10000));
        // The server's refusal (an error status) ends the stored session and the timer.
        QCOMPARE(ProgramUnderTest::stored("authenticated"), QStringLiteral("false"));
        QCOMPARE(ProgramUnderTest::stored("isValidSession"), QStringLiteral("0"));
        QVERIFY(!UserTokenTimer::current()->isActive());
    }

    void tickWithoutValidSessionSendsNothing_data()
    {
        QTest::addColumn<QString>("isValidSession");
        QTest::newRow("false") << "false";
        QTest::newRow("never stored") << "";
    }

    void tickWithoutValidSessionSendsNothing()
    {
        QFETCH(QString, isValidSession);
        ProgramUnderTest::store("authenticated", "true");
        if (!isValidSession.isEmpty())
            ProgramUnderTest::store("isValidSession", isValidSession);
        ProgramUnderTest::store("token", "t");
        ProgramUnderTest::store("refreshToken", "r");
        // Any request would fail loudly.
        QVERIFY(_program->server().control({{"fault", {{"status", 500}, {"times", 0}}}}));
        UserTokenTimer timer;
        timer.startTimer();
        awaitTask(timer.refreshUserToken());
        QCOMPARE(ProgramUnderTest::stored("isValidSession"), QStringLiteral("0"));
        QCOMPARE(ProgramUnderTest::stored("authenticated"), QStringLiteral("false"));
        QCOMPARE(ProgramUnderTest::stored("token"), QStringLiteral("t"));
        QVERIFY(!timer.isActive());
        QVERIFY(_program->server().control({{"reset", true}}));
    }

    void logoutReturnsToLoginAndStopsTheRefresh()
    {
        QVERIFY(_program->logIn());
        HomeScreen *home = _program->home();
        QTRY_VERIFY(home->menuDrawer()->isUserDataRead());
        const auto token = ProgramUnderTest::stored("token");
        QTest::mouseClick(home->menuDrawer()->tile(NavigationModel::Logout), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(_program->topRouteName(), QStringLiteral("AuthenticationRoute"), 20000);
        verifySessionCleared();
        // The server closed the session: its token no longer refreshes.
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(AuthLoginRepo().updateRefreshToken(*token, "x")));

        // The next login screen starts again behind the splash, prefilled.
        AuthenticationScreen *screen = _program->loginScreen();
        QVERIFY(screen);
        QCOMPARE(screen->userNameBox()->text(), QStringLiteral("demo@tulvo.invalid"));
    }

    void loginAfterLogoutRunsOneTimer()
    {
        QVERIFY(_program->logIn());
        QPointer<UserTokenTimer> first = UserTokenTimer::current();
        awaitTask(onLogout(_program->home()));
        QTRY_COMPARE(_program->topRouteName(), QStringLiteral("AuthenticationRoute"));
        QTRY_VERIFY(!first);
        QVERIFY(_program->logIn());
        QVERIFY(UserTokenTimer::current());
        QCOMPARE(QCoreApplication::instance()->findChildren<UserTokenTimer *>().size(), 1);
    }

    // A refresh still waiting for its answer when the user logs out must not
    // store a renewed session after the logout cleared it.
    void logoutWaitsForARefreshUnderWay()
    {
        UserTokenTimer::setPeriod(300ms);
        // Held back from before the login: on a slow machine the login takes
        // longer than a period, and a first refresh answered at once would
        // end before the user logs out.
        const Json renewed{{"version", "1.0"}, {"responseCode", 10000}, {"error", nullptr},
                           {"data", {{"token", "late-token"}, {"refreshToken", "late-refresh"}}}};
        QVERIFY(_program->server().control({{"fault",
                                             {{"path", "api/v1/Authentication/Refresh"}, {"status", 200},
                                              {"body", renewed.dump()}, {"delayMs", 1500}}}}));
        QVERIFY(_program->logIn());
        QPointer<UserTokenTimer> timer = UserTokenTimer::current();
        QVERIFY(timer);
        QSignalSpy refreshed(timer.data(), &UserTokenTimer::refreshed);
        // The first tick's request has reached the server; its answer is held back.
        QTRY_VERIFY_WITH_TIMEOUT(!_program->server().received("api/v1/Authentication/Refresh").empty(), 10000);
        QCOMPARE(refreshed.size(), 0);  // still under way when the user logs out
        awaitTask(onLogout(_program->home()));
        QTRY_COMPARE_WITH_TIMEOUT(_program->topRouteName(), QStringLiteral("AuthenticationRoute"), 20000);
        // Had the logout not waited for it, the refresh would end here, however
        // late its answer, and store the renewed session.
        awaitTask(UserTokenTimer::refreshesSettled());
        verifySessionCleared();
    }

    void logoutEndsTheSessionWhenTheServerFails()
    {
        QVERIFY(_program->logIn());
        QVERIFY(_program->server().control({{"fault", {{"path", "api/v1/Authentication/Logout"}, {"status", 500}}}}));
        awaitTask(onLogout(_program->home()));
        QTRY_COMPARE_WITH_TIMEOUT(_program->topRouteName(), QStringLiteral("AuthenticationRoute"), 20000);
        verifySessionCleared();
    }

    // Closed through the window (its close button, Alt+F4; the first round)
    // or with Escape (the second) instead of Okay, the dialog still ends the
    // session, is released, and a later expiry shows it again.
    void expiredSessionEndsHoweverTheDialogCloses()
    {
        for (int round = 1; round <= 2; ++round) {
            QVERIFY(_program->logIn());
            QPointer<SessionExpiredDialog> dialog = expireTheSession();
            QVERIFY2(dialog, qPrintable(QStringLiteral("round %1").arg(round)));
            QVERIFY(dialog->isVisible());
            if (round == 1)
                dialog->close();
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
            QTRY_COMPARE_WITH_TIMEOUT(_program->topRouteName(), QStringLiteral("AuthenticationRoute"), 20000);
            QTRY_VERIFY(dialog.isNull());
            QVERIFY(!SessionExpiredDialog::current());
            verifySessionCleared();
        }
    }

    void expiredSessionAsksToLogInAgain()
    {
        QVERIFY(_program->logIn());
        HomeScreen *home = _program->home();
        QTRY_VERIFY(home->menuDrawer()->isUserDataRead());
        // The next server call reports the session as expired.
        const Json expired{{"version", "1.0"}, {"responseCode", 10014},
                           {"error", {{"message", "Session expired"}}}, {"data", nullptr}};
        QVERIFY(_program->server().control(
            {{"fault", {{"path", "api/v1/LogBook/Sample"}, {"status", 401}, {"body", expired.dump()}}}}));
        QTest::mouseClick(home->menuDrawer()->tile(NavigationModel::Settings), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(SessionExpiredDialog::current(), 20000);
        SessionExpiredDialog *dialog = SessionExpiredDialog::current();
        QVERIFY(dialog->isVisible());
        // Nothing is cleared before the dialog closes.
        QCOMPARE(ProgramUnderTest::stored("authenticated"), QStringLiteral("true"));

        QTest::mouseClick(dialog->okayButton()->textButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(_program->topRouteName(), QStringLiteral("AuthenticationRoute"), 20000);
        verifySessionCleared();
        QVERIFY(_program->loginScreen());
    }
};

TULVO_TEST_MAIN(tst_Session)
#include "tst_Session.moc"

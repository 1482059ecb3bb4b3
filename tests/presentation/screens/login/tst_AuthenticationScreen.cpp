/*
 * Tests that drive the program as a user would, from its splash through the login form to the home
 * frame, and then check both what is shown and what was stored. Around each test, init starts a
 * fresh program with its own server and cleanup takes it down again; tests about the start-up stop
 * that program and build a DalmiTulvo themselves. A typical test sets a stored value or a server
 * fault, submits the form, then compares the route, the error line, the stored session values and
 * the user rows. The local storage, its in-memory copy, the database and the token timer are
 * reached through static calls, so their state is shared beyond the program object, and the order
 * of stopping, storing and starting matters.
 */
#include "domain/model/dashboard/DashboardListRequest.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/navbar/MenuDrawer.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/form-controls/TulvoTextBox.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/screens/dashboard/DashboardScreen.h"
#include "presentation/screens/dashboard/DashboardWidget.h"
#include "presentation/screens/layouts/CustomAppBar.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/layouts/StatusBar.h"
#include "presentation/screens/layouts/TulvoHeaderSection.h"
#include "presentation/screens/layouts/WindowControls.h"
#include "presentation/screens/login/AuthenticationScreen.h"
#include "presentation/session/UserTokenTimer.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/SplashScreen.h"
#include "servicelayer/data/DBHelper.h"

#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SessionExpiredPopup.h"
#include "presentation/dialogs/SnackBar.h"
#include "servicelayer/security/CipherKey.h"
#include "servicelayer/security/Crypto.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include "support/AwaitTask.h"
#include "support/ProgramUnderTest.h"
#include "support/TestMain.h"

#include <QCryptographicHash>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Records, for every splash of the program, whether the local database was
// open when the splash was first drawn.
class SplashPaints : public QObject {
public:
    // Counts paint events of splash screens; a value of 0 also marks that the first one is still
    // to come.
    int paints = 0;
    // Stays empty until a splash is painted, so "never drawn" can be told from "drawn while the
    // database was closed".
    std::optional<bool> databaseOpenAtFirstPaint;

protected:
    // Works as a filter on the whole application, so it sees the events of objects that do not
    // exist yet when it is installed. Returning false lets each event go on to its receiver;
    // returning true would swallow the paints being measured.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<SplashScreen *>(watched)) {
            // The post-increment yields the old count: the first paint sees 0 and takes the
            // reading, the second sees 1 and leaves it alone. Without this a later paint, after
            // the database was opened, would overwrite the answer.
            if (!paints++)
                databaseOpenAtFirstPaint = DBHelper::isOpen();
        }
        return false;
    }
};

// The program from its first frame to the home frame, against the stand-in
// server: start-up behind the splash, the login form, its failures, the guard.
class tst_AuthenticationScreen : public QObject {
    Q_OBJECT

private:
    // Owned by the test class: created in init, deleted in cleanup, so no test gets the program of
    // the one before.
    ProgramUnderTest *_program = nullptr;

private slots:
    // QtTest calls this before each test function and again for each data row, so every row below
    // begins with a newly started program at its login form.
    void init()
    {
        _program = new ProgramUnderTest;
        QVERIFY(_program->start());
    }

    // Runs after failed tests too. The timer is reached through a static call and a successful
    // login leaves it active, so it is stopped before the program it belongs with is deleted.
    void cleanup()
    {
        UserTokenTimer::stopCurrent();
        delete _program;
        _program = nullptr;
    }

    void startupShowsSplashThenLoginAndStoresTheLanguage()
    {
        // A second program start shows the splash first, then the form.
        _program->stopProgram();
        // A local program rather than the fixture's, so that the test can look at it between
        // show() and the end of the start-up; it is destroyed on leaving the function.
        DalmiTulvo root;
        root.resize(1280, 800);
        root.show();
        root.start();
        // The first page is not there when start() returns; the macro keeps running the event loop
        // until the router has one.
        QTRY_VERIFY(root.router()->root()->topPage());
        auto *screen = qobject_cast<AuthenticationScreen *>(root.router()->root()->topPage());
        QVERIFY(screen);
        // Nothing here runs the event loop between the page's appearance and these two checks, so
        // they look at the earliest moment of the screen. A wait placed in between could let the
        // start-up finish and make them fail.
        QVERIFY(!screen->isStartupFinished());
        QVERIFY(screen->splashScreen()->isVisible());
        // The start-up gets 20 seconds, since the macro's default of 5 may be too short on a slow
        // machine.
        QTRY_VERIFY_WITH_TIMEOUT(screen->isStartupFinished(), 20000);
        QVERIFY(screen->loginPage()->isVisible());
        QVERIFY(!screen->splashScreen()->isVisible());
        QCOMPARE(ProgramUnderTest::stored("language"), QStringLiteral("en"));
        QVERIFY(screen->passwordBox()->lineEdit()->echoMode() == QLineEdit::Password);
    }

    // The splash is on screen before the start-up work begins: when it is
    // first drawn, the local database is not open yet.
    void splashIsDrawnBeforeTheStartupWork()
    {
        // The program that init started has already been through its start-up. Unless it is
        // stopped and the database closed, the first paint could find the database open from that
        // earlier run and the test would measure the wrong start.
        _program->stopProgram();
        DBHelper::closeDatabase();
        SplashPaints splash;
        // Installed before the program is built, so the first paint cannot slip past. The filter
        // object is also declared before the program and therefore outlives it.
        qApp->installEventFilter(&splash);
        DalmiTulvo root;
        root.resize(1280, 800);
        root.show();
        root.start();
        QTRY_VERIFY(root.router()->root()->topPage());
        auto *screen = qobject_cast<AuthenticationScreen *>(root.router()->root()->topPage());
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(screen->isStartupFinished(), 20000);
        qApp->removeEventFilter(&splash);
        // Proves that a splash was drawn at all; the next comparison then speaks about when the
        // database was opened.
        QVERIFY(splash.paints > 0);
        QCOMPARE(splash.databaseOpenAtFirstPaint, std::optional<bool>(false));
        // The start-up itself must have opened the database. Without this check, a start-up that
        // never opens it would also pass the comparison above.
        QVERIFY(DBHelper::isOpen());
    }

    // The form shows before the start-up's last steps (the local database
    // opened, its key, the language, the last address) have run; a login
    // sent at once waits for them and keeps its user in the local database.
    void aLoginAtTheFormsFirstMomentWaitsForTheStartup()
    {
        // Same preparation as in the splash test: with the database still open from the first
        // start, a login would have nothing to wait for.
        _program->stopProgram();
        DBHelper::closeDatabase();
        DalmiTulvo root;
        root.resize(1280, 800);
        root.show();
        root.start();
        QTRY_VERIFY(root.router()->root()->topPage());
        auto *screen = qobject_cast<AuthenticationScreen *>(root.router()->root()->topPage());
        QVERIFY(screen);
        // The spy has to exist before the form is shown, because wait() reports only an emission
        // that comes after the call.
        QSignalSpy shown(screen, &AuthenticationScreen::loginFormShown);
        QVERIFY(shown.wait(20000));
        // Pins the situation the test is about. If the start-up had already finished when the form
        // appeared, the login below would prove nothing about waiting.
        QVERIFY(!screen->isStartupFinished());
        QVERIFY(screen->loginPage() && screen->userNameBox() && screen->passwordBox());
        QTest::keyClicks(screen->userNameBox()->lineEdit(), QStringLiteral("demo"));
        QTest::keyClicks(screen->passwordBox()->lineEdit(), QStringLiteral("demo1234"));
        QSignalSpy finished(screen, &AuthenticationScreen::submitFinished);
        // Read when the login ends: the home frame then replaces the form.
        std::optional<bool> startupFinishedAtTheEnd;
        // The optional keeps three outcomes apart: no signal (empty), a login that ended too early
        // (false) and one that waited (true). Reading the flag inside the slot also avoids using
        // the screen after it may have been replaced.
        connect(screen, &AuthenticationScreen::submitFinished, this,
                [&] { startupFinishedAtTheEnd = screen->isStartupFinished(); });
        QTest::mouseClick(screen->loginButton()->textButton(), Qt::LeftButton);
        // The click only sets the login going; the result arrives through the event loop, so the
        // test waits for the signal before it reads stored values.
        QVERIFY(finished.wait(20000));
        QCOMPARE(startupFinishedAtTheEnd, std::optional<bool>(true));
        QCOMPARE(ProgramUnderTest::stored("authenticated"), QStringLiteral("true"));
        // The row can be there only if the database was open by the time the login wrote its user,
        // which makes it the visible proof of the wait.
        QCOMPARE(ProgramUnderTest::userRows(), 1);
    }

    void aStoredLanguageIsKept()
    {
        // Init has already started the program once, so the value is stored afterwards and start()
        // is called again to make a start-up meet it. "fr" is chosen because it differs from the
        // "en" that a start-up stores by itself; an overwrite would show.
        ProgramUnderTest::store("language", "fr");
        QVERIFY(_program->start());
        QCOMPARE(ProgramUnderTest::stored("language"), QStringLiteral("fr"));
    }

    void demoUserLandsInTheHomeFrame()
    {
        // logIn covers the way to the home frame; submitLogin, used by the tests of refusals,
        // leaves the outcome for the test to examine.
        QVERIFY(_program->logIn("demo", "demo1234"));
        HomeScreen *home = _program->home();
        QVERIFY(home);
        QCOMPARE(_program->childRouteName(), QStringLiteral("DashboardRoute"));
        // Checked on its own because the next line dereferences the widget; the route's name and
        // the name of the widget really shown must agree.
        QVERIFY(home->outlet()->currentWidget());
        QCOMPARE(home->outlet()->currentWidget()->objectName(), QStringLiteral("DashboardRoute"));
        QTRY_VERIFY(home->menuDrawer()->isVisible());
        QVERIFY(home->headerSection()->isVisible());
        QVERIFY(home->statusBar()->isVisible());

        QCOMPARE(ProgramUnderTest::stored("authenticated"), QStringLiteral("true"));
        QCOMPARE(ProgramUnderTest::stored("isValidSession"), QStringLiteral("true"));
        QCOMPARE(ProgramUnderTest::stored("isOffline"), QStringLiteral("false"));
        QCOMPARE(ProgramUnderTest::stored("appFirstName"), QStringLiteral("Dana"));
        QCOMPARE(ProgramUnderTest::stored("appLoginUserEmailId"), QStringLiteral("demo@tulvo.invalid"));
        const auto token = ProgramUnderTest::stored("token");
        // A cleared token is stored as "0" and not removed, so a value being present is not
        // enough: it must also differ from "0".
        QVERIFY(token && *token != QStringLiteral("0"));
        QCOMPARE(ProgramUnderTest::userRows(), 1);
        QVERIFY(UserTokenTimer::current() && UserTokenTimer::current()->isActive());

        // The window's limits belong to the home frame's state too: it can't be made smaller than
        // 800 by 550 and it opens maximised.
        QCOMPARE(_program->root()->window()->minimumSize(), QSize(800, 550));
        QVERIFY(_program->root()->window()->isMaximized());

        // The menu shows the user once it has read the session's values.
        QTRY_VERIFY(home->menuDrawer()->isUserDataRead());
        QCOMPARE(home->menuDrawer()->nameLine()->text(), QStringLiteral("Dana Demo"));
        // Entry 1 is the dashboard's, matching the child route checked above.
        QCOMPARE(home->menuDrawer()->selectedMenu(), 1);
    }

    // The loader goes with the form: the home frame's first paint shows no
    // veil. The frame is built where it stays: moved there after its build,
    // its style sheets were resolved again, which also took the selected
    // menu entry's colour from its icon (drawn dark grey until the user chose
    // another entry and came back).
    void theHomeFrameIsBuiltInPlaceAndFirstPaintedWithoutTheLoader()
    {
        // A class local to the test, watching every event of the application from its construction
        // to its destruction. A failing QVERIFY returns from the function early, and the
        // destructor then still removes the filter.
        class Watch : public QObject {
        public:
            explicit Watch(DalmiTulvo *program) : root(program) { qApp->installEventFilter(this); }
            ~Watch() override { qApp->removeEventFilter(this); }
            DalmiTulvo *root;
            // Empty until the home frame is painted for the first time, then fixed to whether the
            // loader was visible at that moment.
            std::optional<bool> loaderAtFirstHomePaint;
            // Names of home frames that were given another parent after they were built; the test
            // expects none.
            QStringList moved;

        protected:
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                // A parent passed on to the base constructor is not counted: at that time the
                // object is not yet a HomeScreen, so the cast yields null. Only a later move of
                // the finished frame is recorded.
                if (event->type() == QEvent::ParentChange && qobject_cast<HomeScreen *>(watched))
                    moved << watched->objectName();
                // The negation asks whether the optional is empty, not whether its value is false.
                // Once a first paint has stored false, the optional has a value and later paints
                // leave it as it is.
                if (event->type() == QEvent::Paint && !loaderAtFirstHomePaint && qobject_cast<HomeScreen *>(watched))
                    loaderAtFirstHomePaint = root->loader() && root->loader()->isVisible();
                return false;
            }
        } watch(_program->root());
        QVERIFY(watch.root);
        QVERIFY(_program->logIn("demo", "demo1234"));
        // The frame may be painted only after logIn has returned, so the test waits for the
        // reading to exist before the next line dereferences it.
        QTRY_VERIFY(watch.loaderAtFirstHomePaint.has_value());
        QVERIFY(!*watch.loaderAtFirstHomePaint);
        QCOMPARE(watch.moved, QStringList());

        // The entry is found by object name, where the trailing 1 is the number selectedMenu()
        // reports below. A missing entry leaves the icon null as well, so the single check on the
        // icon covers both lookups.
        QWidget *dashboardEntry = _program->home()->menuDrawer()->findChild<QWidget *>(QStringLiteral("MenuDrawerListTile1"));
        QLabel *icon = dashboardEntry ? dashboardEntry->findChild<QLabel *>(QStringLiteral("tileIcon")) : nullptr;
        QVERIFY(icon);
        QCOMPARE(_program->home()->menuDrawer()->selectedMenu(), 1);
        QCOMPARE(icon->palette().color(QPalette::WindowText), QColor::fromRgb(TulvoColors::blue));
    }

    // The dashboard's first page is asked for as soon as the server took the
    // credentials, once: the dashboard that opens shows that answer. A first
    // page that failed is asked for again by the dashboard, as its own.
    void theDashboardsFirstPageIsSentDuringTheLogin_data()
    {
        // The second column is the total of requests the server should have seen. With a good
        // first answer the login's request is the only one, so 1; with a 500 the login's request
        // fails and the dashboard sends its own, so 2.
        QTest::addColumn<int>("firstAnswerStatus");  // 0: answered as usual
        QTest::addColumn<int>("listRequests");
        QTest::newRow("answered") << 0 << 1;
        QTest::newRow("first answer failed") << 500 << 2;
    }
    void theDashboardsFirstPageIsSentDuringTheLogin()
    {
        StandinServer &server = _program->server();
        QVERIFY(server.control({{"demo", true}}));
        QFETCH(int, firstAnswerStatus);
        QFETCH(int, listRequests);
        // The row with status 0 sets no fault. In the other row the fault is limited to one
        // answer, so the dashboard's repeated request gets real rows and the same checks hold for
        // both.
        if (firstAnswerStatus)
            QVERIFY(server.control(
                {{"fault", {{"path", "api/v1/Dashboard"}, {"status", firstAnswerStatus}, {"body", "{}"}, {"times", 1}}}}));
        QVERIFY(_program->logIn("demo", "demo1234"));
        // Looked up anew at each call, because the home frame does not exist before the login is
        // through and its outlet may not hold a page yet. It gives null in those cases, which lets
        // the wait below simply try again.
        const auto dashboard = [this] {
            HomeScreen *home = _program->home();
            return home ? qobject_cast<DashboardScreen *>(home->outlet()->currentWidget()) : nullptr;
        };
        QTRY_VERIFY(dashboard() && dashboard()->isLoaded());
        QVERIFY(dashboard()->listBody());
        QVERIFY(!dashboard()->listBody()->rows().empty());
        // The failed early request must not be told to the user, since the dashboard recovers from
        // it by asking again.
        QVERIFY(!SnackBar::current(dashboard()));

        const Json sent = server.received(QStringLiteral("api/v1/Dashboard"));
        QCOMPARE(int(sent.size()), listRequests);
        const QString userID = ProgramUnderTest::stored("appUserId").value_or(QString());
        // The early request and the repeated one must have the same body, user id included. This
        // shows that the request sent during the login already knows its user, and that the repeat
        // asks for the first page again.
        for (const Json &body : sent)
            QCOMPARE(body, DashboardListRequest::firstLoad(userID));
    }

    // The session values were read at start-up: the login and the home frame
    // read none again, and the login's values (the cleared token, the answer's
    // values, the session flags) are written in one job.
    void theLoginWorksFromTheSessionValuesInMemory()
    {
        // Taken after init has finished the start-up, so the reads made there are in the baseline
        // and only the work of the login and the home frame shows in the difference.
        const TulvoLocalStorage::JobCounts before = TulvoLocalStorage::jobCounts();
        QVERIFY(_program->logIn("demo", "demo1234"));
        // The menu takes its user data from the session values; waiting for it puts any read it
        // might cause before the second count.
        QTRY_VERIFY(_program->home()->menuDrawer()->isUserDataRead());
        const TulvoLocalStorage::JobCounts after = TulvoLocalStorage::jobCounts();
        QCOMPARE(after.reads, before.reads);
        // One job for the several values a login sets. A value written in a job of its own would
        // raise the difference to 2.
        QCOMPARE(after.writes - before.writes, 1);

        // A program started again finds the session the login stored.
        TulvoLocalStorage::forgetMemory();
        QCOMPARE(ProgramUnderTest::stored("authenticated"), QStringLiteral("true"));
        QCOMPARE(ProgramUnderTest::stored("appFirstName"), QStringLiteral("Dana"));
        // Two values were asked for after the memory was dropped, yet only one read job is added:
        // the first call loads the values and the second is answered from memory. With 4 reads
        // before, the count is 5 and not 6.
        QCOMPARE(TulvoLocalStorage::jobCounts().reads, after.reads + 1);
    }

    void failedLoginShowsItsMessage_data()
    {
        // Each row names the message by its translation id. A wrong password and an unknown user
        // share one id, so the form does not tell which of the two was wrong.
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("messageKey");
        QTest::newRow("restricted 10007") << "restricted" << "restricted1234" << "Login.ERRRestricteduser";
        QTest::newRow("unauthorised 10008") << "unauthorised" << "unauthorised1234" << "Login.ERRUnauthorized";
        QTest::newRow("wrong password") << "demo" << "wrong" << "Login.ERRInvaliduser";
        QTest::newRow("unknown user") << "nobody" << "nobody1234" << "Login.ERRInvaliduser";
    }

    void failedLoginShowsItsMessage()
    {
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QFETCH(QString, messageKey);
        // Gives the flag a known value, so that finding "false" after the refusal means the
        // attempt left the session closed.
        ProgramUnderTest::store("authenticated", "false");
        QVERIFY(_program->submitLogin(userName, password));
        AuthenticationScreen *screen = _program->loginScreen();
        QVERIFY(screen);
        // The key names the case and the line holds its translated text; comparing both catches a
        // message that was chosen but not shown.
        QCOMPARE(screen->errorKey(), messageKey);
        QCOMPARE(screen->errorLine()->text(), qtTrId(messageKey.toUtf8().constData()));
        QVERIFY(!screen->errorLine()->text().isEmpty());
        QCOMPARE(_program->topRouteName(), QStringLiteral("AuthenticationRoute"));
        // What the refused attempt wrote has reached the store, not only memory.
        TulvoLocalStorage::forgetMemory();
        QCOMPARE(ProgramUnderTest::stored("authenticated"), QStringLiteral("false"));
        // The token is cleared before the request goes out and a refusal does not bring an old one
        // back, hence "0" here.
        QCOMPARE(ProgramUnderTest::stored("token"), QStringLiteral("0"));
        QVERIFY(!UserTokenTimer::current());

        // The next attempt starts with a clean error line.
        QVERIFY(_program->logIn("demo", "demo1234"));
    }

    void answerWithoutTokenIsAnInvalidUser()
    {
        // The code 10000 says success, as in the other accepted answers, while the token is null.
        // The test therefore shows that the code alone does not open a session.
        const Json body{{"version", "1.0"}, {"responseCode", 10000}, {"error", nullptr},
                        {"data", {{"token", nullptr}, {"firstName", "Dana"}}}};
        // The fault replaces the login's answer with this body under status 200, so the program
        // takes the path of an HTTP success and has to judge the content itself.
        QVERIFY(_program->server().control(
            {{"fault", {{"path", "api/v1/Authentication/Login"}, {"status", 200}, {"body", body.dump()}}}}));
        QVERIFY(_program->submitLogin("demo", "demo1234"));
        QCOMPARE(_program->loginScreen()->errorKey(), QStringLiteral("Login.ERRInvaliduser"));
        QCOMPARE(_program->topRouteName(), QStringLiteral("AuthenticationRoute"));
    }

    // A login answer that does not name the whole session (its token, the
    // token that renews it, its user) opens none: the login's error line
    // says so, nothing of a session is stored and the login screen stays.
    void anAnswerWithoutItsFieldsIsAFailedLogin_data()
    {
        // The rows hold only the inner data object; the test wraps each in the same successful
        // envelope. A row differs from a usable answer by what is missing, blank or null in it,
        // e.g. a token of two spaces counts as no token.
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("blank token") << QByteArray(R"({"token":"  ","refreshToken":"r1","userId":"1"})");
        QTest::newRow("no user") << QByteArray(R"({"token":"t1","refreshToken":"r1","firstName":"Dana"})");
        QTest::newRow("empty user") << QByteArray(R"({"token":"t1","refreshToken":"r1","userId":""})");
        QTest::newRow("no refresh token") << QByteArray(R"({"token":"t1","userId":"1"})");
        QTest::newRow("every field null")
            << QByteArray(R"({"token":null,"ssoToken":null,"refreshToken":null,"firstName":null,"lastName":null,)"
                          R"("fuName":null,"userId":null,"userStatus":null,"emailId":null,"visa":null,)"
                          R"("signature":null,"showSampleLogBook":null})");
    }
    void anAnswerWithoutItsFieldsIsAFailedLogin()
    {
        QFETCH(QByteArray, data);
        ProgramUnderTest::store("authenticated", "false");
        // Built by joining text, so the row's data reaches the server exactly as written above,
        // nulls and absent fields included.
        const QByteArray body = R"({"version":"1.0","responseCode":10000,"error":null,"data":)" + data + "}";
        QVERIFY(_program->server().control(
            {{"fault", {{"path", "api/v1/Authentication/Login"}, {"status", 200}, {"body", body.toStdString()}}}}));
        QVERIFY(_program->submitLogin("demo", "demo1234"));
        AuthenticationScreen *screen = _program->loginScreen();
        QVERIFY(screen);
        QCOMPARE(screen->errorKey(), QStringLiteral("Login.ERRInvaliduser"));
        QCOMPARE(screen->errorLine()->text(), qtTrId("Login.ERRInvaliduser"));
        QCOMPARE(_program->topRouteName(), QStringLiteral("AuthenticationRoute"));
        // From here the values come from the store itself. A session kept back in memory but
        // written to disk would otherwise go unnoticed.
        TulvoLocalStorage::forgetMemory();
        QCOMPARE(ProgramUnderTest::stored("authenticated"), QStringLiteral("false"));
        QCOMPARE(ProgramUnderTest::stored("token"), QStringLiteral("0"));
        QCOMPARE(ProgramUnderTest::userRows(), 0);
        QVERIFY(!UserTokenTimer::current());
    }

    // A login answer of another shape than a login answer fails the attempt:
    // the user is told (the internal error), nothing of a session is stored
    // and the login screen stays for the next attempt.
    void aMistypedAnswerIsToldAndNothingIsStored_data()
    {
        // The rows replace the whole answer and not just its data, because the envelope can have
        // the wrong shape too. In the row for the sample flag, the token, refresh token and user
        // are all usable: one field of the wrong type is enough to fail the login.
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("data a list") << QByteArray(R"({"responseCode":10000,"data":[{"token":"t1"}]})");
        QTest::newRow("token a number")
            << QByteArray(R"({"responseCode":10000,"data":{"token":5,"refreshToken":"r1","userId":"1"}})");
        QTest::newRow("code a text")
            << QByteArray(R"({"responseCode":"10000","data":{"token":"t1","refreshToken":"r1","userId":"1"}})");
        QTest::newRow("sample flag a text")
            << QByteArray(R"({"responseCode":10000,"data":{"token":"t1","refreshToken":"r1","userId":"1",)"
                          R"("showSampleLogBook":"yes"}})");
        QTest::newRow("answer a list") << QByteArray(R"([{"responseCode":10000}])");
        QTest::newRow("no JSON") << QByteArray("<html><b>Welcome</b></html>");
    }
    void aMistypedAnswerIsToldAndNothingIsStored()
    {
        QFETCH(QByteArray, body);
        ProgramUnderTest::store("authenticated", "false");
        QVERIFY(_program->server().control(
            {{"fault", {{"path", "api/v1/Authentication/Login"}, {"status", 200}, {"body", body.toStdString()}}}}));
        QVERIFY(_program->submitLogin("demo", "demo1234"));
        AuthenticationScreen *screen = _program->loginScreen();
        QVERIFY(screen);
        QCOMPARE(_program->topRouteName(), QStringLiteral("AuthenticationRoute"));
        // These answers are told in a snack bar and not on the form's error line, unlike an answer
        // of the right shape with fields missing. It may appear shortly after the attempt has
        // ended, hence the wait.
        QTRY_VERIFY(SnackBar::current(screen));
        QCOMPARE(SnackBar::current(screen)->text(), qtTrId("LBLSystemInternalError"));
        TulvoLocalStorage::forgetMemory();
        QCOMPARE(ProgramUnderTest::stored("token"), QStringLiteral("0"));
        QVERIFY(ProgramUnderTest::stored("authenticated") != QStringLiteral("true"));
        // No user row may be left behind, even for answers that carry a usable user id next to the
        // mistyped field.
        QCOMPARE(ProgramUnderTest::userRows(), 0);
        QVERIFY(!UserTokenTimer::current());
    }

    // A server that refuses the credentials with 401 (or 403) refuses this
    // login, not a session: the form stays as typed and its error line says
    // why, as for a refusal in the answer; no session-expired dialog, no
    // error message, nothing of a session stored.
    void aLoginRefusedWith401ShowsTheLoginsError_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("messageKey");
        // Builds the answer of a refusal around the given code. The rows can so combine an HTTP
        // status with a code: 401 with 10007 gives the restricted message, while a 401 whose body
        // is plain text falls back to the invalid user.
        const auto envelope = [](qint64 code) {
            return QString::fromStdString(
                Json{{"version", "1.0"}, {"responseCode", code}, {"error", {{"message", "Refused"}}}, {"data", nullptr}}
                    .dump());
        };
        QTest::newRow("401 wrong credentials") << 401 << envelope(10009) << "Login.ERRInvaliduser";
        QTest::newRow("401 bare") << 401 << "Unauthorized" << "Login.ERRInvaliduser";
        QTest::newRow("401 restricted") << 401 << envelope(10007) << "Login.ERRRestricteduser";
        QTest::newRow("403 unauthorised") << 403 << envelope(10008) << "Login.ERRUnauthorized";
        // Even the code of an expired session means nothing before a session exists.
        QTest::newRow("401 expired") << 401 << envelope(10014) << "Login.ERRInvaliduser";
    }
    void aLoginRefusedWith401ShowsTheLoginsError()
    {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(QString, messageKey);
        ProgramUnderTest::store("authenticated", "false");
        QVERIFY(_program->server().control({{"fault",
                                             {{"path", "api/v1/Authentication/Login"},
                                              {"status", status},
                                              {"body", body.toStdString()}}}}));
        // Fetched before the attempt so that the comparison after it can prove the form is the
        // very same object, not one built anew with its fields filled in again.
        AuthenticationScreen *screen = _program->loginScreen();
        QVERIFY(screen);
        QVERIFY(_program->submitLogin("demo", "not-the-password"));
        QCOMPARE(_program->loginScreen(), screen);
        QCOMPARE(screen->errorKey(), messageKey);
        QCOMPARE(screen->errorLine()->text(), qtTrId(messageKey.toUtf8().constData()));
        QCOMPARE(screen->userNameBox()->text(), QStringLiteral("demo"));
        QCOMPARE(screen->passwordBox()->text(), QStringLiteral("not-the-password"));
        // Lets events already queued run first; a dialog or message about to open would otherwise
        // be missed by the checks for its absence.
        QCoreApplication::processEvents();
        QVERIFY(!SessionExpiredDialog::current());
        QVERIFY(!SnackBar::current(_program->root()));
        QCOMPARE(_program->topRouteName(), QStringLiteral("AuthenticationRoute"));
        TulvoLocalStorage::forgetMemory();
        QCOMPARE(ProgramUnderTest::stored("authenticated"), QStringLiteral("false"));
        QCOMPARE(ProgramUnderTest::stored("token"), QStringLiteral("0"));

        // The right password then logs in from the same form.
        QVERIFY(_program->logIn("demo", "demo1234"));
    }

    // A login request that fails is logged; the token cleared before it is
    // persisted all the same, and nothing of the session is stored.
    void aFailedLoginRequestStillPersistsTheClearedToken()
    {
        // A token other than "0" is stored first, so that the "0" found at the end must come from
        // this attempt.
        ProgramUnderTest::store("token", "kept");
        ProgramUnderTest::store("authenticated", "false");
        QVERIFY(_program->server().control({{"fault", {{"path", "api/v1/Authentication/Login"}, {"status", 500}}}}));
        QVERIFY(_program->submitLogin("demo", "demo1234"));
        QCOMPARE(_program->topRouteName(), QStringLiteral("AuthenticationRoute"));
        // Without dropping the memory, the check would pass on the cleared value held there even
        // if the failed request had kept it from being written.
        TulvoLocalStorage::forgetMemory();
        QCOMPARE(ProgramUnderTest::stored("token"), QStringLiteral("0"));
        QCOMPARE(ProgramUnderTest::stored("authenticated"), QStringLiteral("false"));
    }

    void blankFieldsAreRefusedBeforeAnythingIsSent()
    {
        // The token tells how far an attempt got. Attempts that pass the field checks set it to
        // "0", so finding "kept" afterwards shows that the checks run before the clearing.
        ProgramUnderTest::store("token", "kept");
        // Three spaces count as no user name. The error goes to that field alone; the filled
        // password field stays without one.
        QVERIFY(_program->submitLogin("   ", "demo1234"));
        AuthenticationScreen *screen = _program->loginScreen();
        QCOMPARE(screen->userNameBox()->errorText(), qtTrId("Login.ERREnterusername"));
        QVERIFY(screen->passwordBox()->errorText().isEmpty());
        QCOMPARE(ProgramUnderTest::stored("token"), QStringLiteral("kept"));
        // The reverse case on the same form: a user name is given and the password is empty.
        QVERIFY(_program->submitLogin("demo", ""));
        QCOMPARE(screen->passwordBox()->errorText(), qtTrId("Login.ERREnterpassword"));
        QCOMPARE(ProgramUnderTest::stored("token"), QStringLiteral("kept"));
    }

    void enterInThePasswordFieldLogsIn()
    {
        AuthenticationScreen *screen = _program->loginScreen();
        QTest::keyClicks(screen->userNameBox()->lineEdit(), "demo");
        QTest::keyClicks(screen->passwordBox()->lineEdit(), "demo1234");
        // Only the key is pressed and the button is never clicked, so the login has to start from
        // the password field itself.
        QTest::keyClick(screen->passwordBox()->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(_program->home(), 20000);
        // The home frame can be there before its child route is settled, so the route is waited
        // for separately.
        QTRY_COMPARE(_program->childRouteName(), QStringLiteral("DashboardRoute"));
    }

    void passwordVisibilityToggles()
    {
        AuthenticationScreen *screen = _program->loginScreen();
        QVERIFY(screen->isPasswordHidden());
        // Called twice in this test, so that both directions are covered: hidden to plain and back
        // to hidden. The flag and the line edit's echo mode have to follow each other.
        screen->_toggle();
        QVERIFY(!screen->isPasswordHidden());
        QCOMPARE(screen->passwordBox()->lineEdit()->echoMode(), QLineEdit::Normal);
        screen->_toggle();
        QCOMPARE(screen->passwordBox()->lineEdit()->echoMode(), QLineEdit::Password);
    }

    void storedAddressPrefillsTheUserName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // "0" is how the store says that there is no address. It must come out as an empty field
        // and not as the text "0".
        QTest::newRow("an address") << "demo@tulvo.invalid" << "demo@tulvo.invalid";
        QTest::newRow("nothing stored") << "0" << "";
    }

    void storedAddressPrefillsTheUserName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        ProgramUnderTest::store("appLoginUserEmailId", stored);
        // The form is filled during the start-up, so the address stored after init is only seen by
        // this second start.
        QVERIFY(_program->start());
        QCOMPARE(_program->loginScreen()->userNameBox()->text(), shown);
    }

    // After a logout the form offers the user's address; the demo logs in with it.
    void theDemoUserLogsInWithThePrefilledAddress()
    {
        ProgramUnderTest::store("appLoginUserEmailId", "demo@tulvo.invalid");
        QVERIFY(_program->start());
        QCOMPARE(_program->loginScreen()->userNameBox()->text(), QStringLiteral("demo@tulvo.invalid"));
        // The address takes the place of the user name here, and the first name stored below shows
        // that it led to the same user as "demo" does.
        QVERIFY(_program->logIn("demo@tulvo.invalid", "demo1234"));
        QCOMPARE(ProgramUnderTest::stored("appFirstName"), QStringLiteral("Dana"));
    }

    void withoutTheServerTheLoginIsNotSent()
    {
        ProgramUnderTest::store("token", "kept");
        _program->server().stop();
        // Counted after the token was stored above, so the difference below belongs to the login
        // attempt.
        const int writes = TulvoLocalStorage::jobCounts().writes;
        QVERIFY(_program->submitLogin("demo", "demo1234"));
        // The one write is the clearing of the token, which happens even though no request can
        // follow. A second write would mean that the attempt stored something more.
        QCOMPARE(TulvoLocalStorage::jobCounts().writes, writes + 1);
        TulvoLocalStorage::forgetMemory();
        QCOMPARE(ProgramUnderTest::stored("token"), QStringLiteral("0"));
        QTRY_VERIFY(_program->root()->window()->findChild<QDialog *>(QStringLiteral("confirmationPopup")));
        // An unreachable server is told in the popup only; the error line is kept for refused
        // credentials.
        QVERIFY(_program->loginScreen()->errorKey().isEmpty());
        // The icon says what the check found.
        QVERIFY(!_program->loginScreen()->internetIcon()->isAvailable());
        QCOMPARE(_program->topRouteName(), QStringLiteral("AuthenticationRoute"));
    }

    // A wiped keyring while offline work is stored: the program starts, says
    // why the offline data cannot be read, keeps the database as it is and
    // still logs in online.
    void aMissingKeyOfStoredDataIsToldAndOnlineWorkGoesOn()
    {
        _program->stopProgram();
        // Puts an encrypted value into the database, so that the file holds data which cannot be
        // read without the key. That is what separates this case from a first start, where a
        // missing key harms nothing.
        awaitTask(DBHelper::insertQuery(
            QStringLiteral("INSERT INTO TulvoLogBook (logBookID, logBookNumber, qualificationsyncstatus) VALUES (?,?,?)"),
            sqlParams(12, Crypto::encrypt(QStringLiteral("LB-12")), 1001)));
        // A fingerprint of the whole database file, so that any changed byte is noticed. It gives
        // an empty array if the file can't be opened.
        const auto digest = [] {
            QFile file(DBHelper::databasePath());
            return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                                  : QByteArray();
        };
        const QByteArray before = digest();
        // Two failed reads would both give an empty array and compare as equal, so the first
        // digest must be a real one.
        QVERIFY(!before.isEmpty());
        // Under the new name the program finds none of the entries stored before, which has the
        // effect of a wiped keyring without deleting the old entries.
        TulvoLocalStorage::setServiceName(TulvoLocalStorage::serviceName() + QStringLiteral("-wiped"));

        QVERIFY(_program->start());
        QDialog *popup = nullptr;
        // The assignment inside the condition is intended: each try searches again, and the last
        // one leaves the popup in the variable for the steps below.
        QTRY_VERIFY((popup = _program->root()->window()->findChild<QDialog *>(QStringLiteral("confirmationPopup"))));
        QStringList texts;
        for (QLabel *label : popup->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(texts.contains(qtTrId("LBLLocalDataKeyMissing")), qPrintable(texts.join(" | ")));
        // qtTrId returns the id itself when no translation is loaded. The comparison above would
        // then match id with id, so this line makes sure that a real text was shown.
        QVERIFY(!qtTrId("LBLLocalDataKeyMissing").startsWith(QLatin1String("LBL")));
        // No new key may be stored in place of the missing one: data encrypted from then on would
        // sit beside rows that need the old key.
        QCOMPARE(ProgramUnderTest::stored(CipherKey::storeKey), QStringLiteral("0"));
        QCOMPARE(digest(), before);

        // The popup is answered and its task awaited before the login, so that the form is free
        // again.
        awaitTask(qobject_cast<ConfirmationDialog *>(popup)->press());
        QVERIFY(_program->logIn("demo", "demo1234"));
        // The online login must leave the file alone as well, so it stores no user row in this
        // state, unlike an ordinary login.
        QCOMPARE(digest(), before);
    }

    // While the login request runs, the loader covers the form but not the
    // title bar: the window can still be moved, minimised, maximised and closed.
    void loaderLeavesTheWindowControlsFree()
    {
        AuthenticationScreen *screen = _program->loginScreen();
        DalmiTulvo *root = _program->root();
        // Holds the answer back for 1.5 seconds, which keeps the loader up while the positions
        // below are probed.
        QVERIFY(_program->server().control({{"fault", {{"path", "api/v1/Authentication/Login"}, {"delayMs", 1500}}}}));
        // Created before the click, because the login may end while the checks below run the event
        // loop; the spy then still has the signal on record.
        QSignalSpy finished(screen, &AuthenticationScreen::submitFinished);
        QTest::keyClicks(screen->userNameBox()->lineEdit(), QStringLiteral("demo"));
        QTest::keyClicks(screen->passwordBox()->lineEdit(), QStringLiteral("demo1234"));
        QTest::mouseClick(screen->loginButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(root->loader() && root->loader()->isVisible());
        TulvoLoader *loader = root->loader();

        WindowButtons *buttons = screen->findChild<CustomAppBar *>()->windowButtons();
        for (auto kind : {WindowButtons::Kind::Minimise, WindowButtons::Kind::Maximise, WindowButtons::Kind::Close}) {
            QAbstractButton *button = buttons->button(kind);
            // childAt gives the topmost widget at a point of the root, the one a mouse click there
            // would reach. The button's centre is first mapped into the root's coordinates; if the
            // loader lay over the title bar, the loader would be returned in its place.
            QCOMPARE(root->childAt(button->mapTo(root, button->rect().center())), button);
        }
        auto *moveArea = screen->findChild<WindowMoveArea *>();
        QCOMPARE(root->childAt(moveArea->mapTo(root, moveArea->rect().center())), moveArea);
        // The form beneath stays out of reach.
        QWidget *atButton = root->childAt(screen->loginButton()->mapTo(root, screen->loginButton()->rect().center()));
        // Something drawn inside the loader may be what lies at that point, so its children count
        // as the loader too. A null result fails the check, because it is neither.
        QVERIFY(atButton == loader || loader->isAncestorOf(atButton));

        QTest::mouseClick(buttons->button(WindowButtons::Kind::Minimise), Qt::LeftButton);
        QTRY_VERIFY(root->window()->isMinimized());
        // Restores the window so that the rest of the login runs on a normal one.
        root->window()->showNormal();
        // wait() reacts only to a new emission. If the login ended during the checks, waiting
        // would run into the timeout, so the count is asked first. Either way the request is over
        // before cleanup deletes the program.
        QVERIFY(finished.count() || finished.wait(20000));
    }

    void guardRefusesHomeUnlessAuthenticated_data()
    {
        // The guard takes the stored text literally: only "true" in lower case and without blanks
        // opens the home frame. "TRUE" and " true" are refused, so any code that writes the flag
        // must use that exact spelling.
        QTest::addColumn<QString>("authenticated");
        QTest::addColumn<bool>("admitted");
        QTest::newRow("false") << "false" << false;
        QTest::newRow("TRUE") << "TRUE" << false;
        QTest::newRow("blank before") << " true" << false;
        QTest::newRow("true") << "true" << true;
    }

    void guardRefusesHomeUnlessAuthenticated()
    {
        QFETCH(QString, authenticated);
        QFETCH(bool, admitted);
        ProgramUnderTest::store("authenticated", authenticated);
        // Goes straight to the router and past the login form, so the stored flag alone decides.
        // The awaited result tells whether the route was entered.
        const bool entered = awaitTask(_program->rootRouter()->replace(HomeRoute()));
        QCOMPARE(entered, admitted);
        // A refused replace must leave the user on the login route, not on an empty router.
        QCOMPARE(_program->topRouteName(), admitted ? QStringLiteral("HomeRoute") : QStringLiteral("AuthenticationRoute"));
        if (!admitted)
            QVERIFY(_program->loginScreen());
    }
};

// Supplies the main function that runs the tests. The .moc file is included after it because the
// class with Q_OBJECT is declared in this source file and not in a header; without the include its
// meta-object code would be missing at link time.
TULVO_TEST_MAIN(tst_AuthenticationScreen)
#include "tst_AuthenticationScreen.moc"

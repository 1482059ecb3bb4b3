#include "ProgramUnderTest.h"

#include "AwaitTask.h"
#include "domain/providers/LayoutProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoTextBox.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/login/AuthenticationScreen.h"
#include "presentation/startup/Localisation.h"
#include "servicelayer/configuration/AppSettingsFile.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/datafolder/AppPaths.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "TryWait.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

ProgramUnderTest::ProgramUnderTest()
{
    static int instances = 0;
    AppPaths::setDataFolderOverride(_dataFolder.path());
    // Process id and counter keep the entries of parallel test runs and of successive instances
    // apart: the second instance in process 4711 uses "tulvo-test-program-4711-2".
    TulvoLocalStorage::setServiceName(QStringLiteral("tulvo-test-program-%1-%2")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(++instances));
    Localisation::instance().setLocale(QStringLiteral("en"));
}

ProgramUnderTest::~ProgramUnderTest()
{
    // The widgets go while the configuration variable and the data folder still apply, so nothing
    // torn down here sees the real settings.
    stopProgram();
    qunsetenv(AppSettingsFile::environmentVariable);
    AppPaths::setDataFolderOverride(QString());
}

bool ProgramUnderTest::start()
{
    // A test may have started the server itself (serving TLS, for one).
    if (!_server.port() && !_server.start())
        return false;
    const QString address = _server.scheme() + QStringLiteral("://") + _server.baseUrl();
    // A restart against the same address keeps the file already written; only a changed scheme,
    // host or port writes it anew.
    if (_configuredFor != address) {
        _configuredFor = address;
        const std::string base = _server.baseUrl().toStdString();
        const std::string web = _server.scheme().toStdString() + "://" + base;
        const Json config{{"baseurl", base},
                          {"secureapi", _server.isTls() ? "true" : "false"},
                          {"apiTimeoutSeconds", "10"},
                          {"buildnumber", "test-build"},
                          {"ssourl", web + "/register"},
                          {"quorbitaneurl", web + "/about"},
                          {"uploadfilesize", "10"},
                          {"ipaddressurl", web + "/ip"}};
        _configFile = _dataFolder.filePath(QStringLiteral("appsettings.json"));
        // Leaving this block closes and flushes the file, before the start-up below reads it.
        QFile file(_configFile);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(json::dumpBytes(config));
    }
    // Set on every start, even when the file is kept, because the destructor of another instance
    // unsets it.
    qputenv(AppSettingsFile::environmentVariable, _configFile.toUtf8());
    stopProgram();
    _window = std::make_unique<QWidget>();
    _window->resize(1280, 800);
    _root = DalmiTulvo::buildIn(_window.get());
    _window->show();
    _root->start();
    return loginScreen() != nullptr;
}

void ProgramUnderTest::stopProgram()
{
    _window.reset();
    // Deferred deletions of the old screens run before the next program starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

StackRouter *ProgramUnderTest::rootRouter() const
{
    // _root is a QPointer and reads null once the object is destroyed, so the route queries answer
    // null or empty text between programs.
    return _root ? _root->router()->root() : nullptr;
}

QString ProgramUnderTest::topRouteName() const
{
    return rootRouter() ? rootRouter()->topRouteName() : QString();
}

QString ProgramUnderTest::childRouteName() const
{
    StackRouter *nested = _root ? _root->router()->nested() : nullptr;
    return nested ? nested->topRouteName() : QString();
}

AuthenticationScreen *ProgramUnderTest::loginScreen(int timeoutMs) const
{
    AuthenticationScreen *screen = nullptr;
    const bool started = TestWait::waitFor([&] {
        // Cleared on each check, so a page replaced since the last one is never touched again.
        screen = nullptr;
        if (topRouteName() == AuthenticationRoute::name())
            screen = qobject_cast<AuthenticationScreen *>(rootRouter()->topPage());
        return screen && screen->isStartupFinished();
    }, timeoutMs);
    return started ? screen : nullptr;
}

HomeScreen *ProgramUnderTest::home() const
{
    if (topRouteName() != HomeRoute::name())
        return nullptr;
    return qobject_cast<HomeScreen *>(rootRouter()->topPage());
}

bool ProgramUnderTest::submitLogin(const QString &userName, const QString &password)
{
    AuthenticationScreen *screen = loginScreen();
    if (!screen)
        return false;
    // The loader of an earlier attempt takes every click until it is gone.
    (void)TestWait::waitFor([this] { return !_root->layoutProvider()->showLoader(); }, 10000);
    // The spy must exist before the click, since the signal may already come while the click is
    // handled.
    QSignalSpy finished(screen, &AuthenticationScreen::submitFinished);
    QLineEdit *user = screen->userNameBox()->lineEdit();
    QLineEdit *secret = screen->passwordBox()->lineEdit();
    // Selecting and deleting first empties the field even when the new text is empty and types
    // nothing.
    user->selectAll();
    QTest::keyClick(user, Qt::Key_Backspace);
    QTest::keyClicks(user, userName);
    secret->selectAll();
    QTest::keyClick(secret, Qt::Key_Backspace);
    QTest::keyClicks(secret, password);
    QTest::mouseClick(screen->loginButton()->textButton(), Qt::LeftButton);
    // wait() notices only signals still to come, hence the count first. A refused login counts as
    // handled too.
    return finished.count() > 0 || finished.wait(20000);
}

bool ProgramUnderTest::logIn(const QString &userName, const QString &password)
{
    if (!submitLogin(userName, password))
        return false;
    // An attempt that stays on the login page returns false only after the full 20 seconds.
    return TestWait::waitFor([this] { return home() && childRouteName() == DashboardRoute::name(); }, 20000);
}

std::optional<QString> ProgramUnderTest::stored(const QString &key)
{
    return awaitTask(TulvoLocalStorage::readFromStore(key));
}

void ProgramUnderTest::store(const QString &key, const QString &value)
{
    awaitTask(TulvoLocalStorage::writeToStore(key, value));
}

qint64 ProgramUnderTest::userRows()
{
    const SqlRows rows =
        awaitTask(DBHelper::getRawQueryResult(QStringLiteral("SELECT COUNT(*) AS n FROM TulvoUser")));
    // COUNT(*) yields a row even for an empty table (0), so -1 means the query gave no result.
    return rows.isEmpty() ? -1 : rows.first().value(QStringLiteral("n")).toLongLong();
}

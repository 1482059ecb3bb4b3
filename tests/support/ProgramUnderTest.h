#pragma once

#include "StandinServer.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QTemporaryDir>
#include <memory>
#include <optional>

class AuthenticationScreen;
class DalmiTulvo;
class HomeScreen;
class StackRouter;

// The whole program in the test's process: the root object built in an
// offscreen window of the program's size, as the launcher builds it, a
// stand-in server on a free port named by a configuration file the
// start-up task reads (TULVO_APPSETTINGS), a private data folder and secure
// store entries of its own.
//
//     ProgramUnderTest program;
//     QVERIFY(program.start());
//     QVERIFY(program.logIn("demo", "demo1234"));
//     QVERIFY(program.home());
class ProgramUnderTest {
public:
    ProgramUnderTest();
    ~ProgramUnderTest();

    // Starts the server (once) and a fresh root object; waits for the login
    // form behind the splash.
    bool start();
    // Drops the root object (the server keeps running).
    void stopProgram();

    StandinServer &server() { return _server; }
    DalmiTulvo *root() const { return _root; }
    StackRouter *rootRouter() const;
    QString topRouteName() const;
    QString childRouteName() const;

    // The login screen once its form shows; nullptr when another route is on top.
    AuthenticationScreen *loginScreen(int timeoutMs = 20000) const;
    HomeScreen *home() const;

    // Types the user name and password into the form and presses the button;
    // true when the attempt has been handled.
    bool submitLogin(const QString &userName, const QString &password);
    // submitLogin, then true once the home frame shows the dashboard.
    bool logIn(const QString &userName = QStringLiteral("demo"), const QString &password = QStringLiteral("demo1234"));

    // The secure store entry (as the program reads it).
    static std::optional<QString> stored(const QString &key);
    static void store(const QString &key, const QString &value);
    // Rows in the local user table.
    static qint64 userRows();

private:
    QTemporaryDir _dataFolder;
    StandinServer _server;
    QString _configFile;
    QString _configuredFor;  // the server address the configuration file names
    std::unique_ptr<QWidget> _window;
    QPointer<DalmiTulvo> _root;
};

#pragma once

#include "presentation/startup/TulvoWidget.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <functional>

class BuildCredits;
class InternetIcon;
class InternetStatus;
class LayoutProvider;
class QLabel;
class QStackedLayout;
class SplashScreen;
class TulvoButton;
class TulvoTextBox;

// One step of the start-up task.
using StartupStep = std::function<QCoro::Task<>()>;

// The first screen and the one every session ends on. While the start-up
// task prepares what the login form needs (the configuration; the local
// database opens on a worker thread meanwhile) it shows the splash; then the
// login form, and once the form is on screen the rest of the task runs (the
// internet status is watched from then on; the machine identifier; the
// local data's key, the language, the address of the last login, in the
// secure store). The task begins once the splash has been drawn, and lets it
// paint between its steps. A login waits for the whole task. A successful
// login stores the session, starts the token refresh, shows the home frame
// with the dashboard and maximises the window.
class AuthenticationScreen : public TulvoWidget {
    Q_OBJECT
public:
    explicit AuthenticationScreen(QWidget *parent = nullptr);
    ~AuthenticationScreen() override;

    bool isStartupFinished() const { return _startupFinished; }
    SplashScreen *splashScreen() const { return _splash; }
    QWidget *loginPage() const { return _loginPage; }
    TulvoTextBox *userNameBox() const { return _userName; }
    TulvoTextBox *passwordBox() const { return _password; }
    TulvoButton *loginButton() const { return _loginButton; }
    QLabel *errorLine() const { return _errorLine; }
    QLabel *registerLink() const { return _registerLink; }
    InternetIcon *internetIcon() const { return _internetIcon; }
    // The key of the message on the error line; empty when it shows none.
    QString errorKey() const;
    bool isPasswordHidden() const { return _passwordHidden; }
    const QHash<QString, QString> &formMap() const { return _form; }

    // The login attempt (the button and Enter in the password field).
    QCoro::Task<> _submit();
    void _toggle();
    void _onClickRegister();

signals:
    // The login form is shown (the start-up task goes on behind it).
    void loginFormShown();
    // The whole start-up task has run.
    void startupFinished();
    void submitFinished();

protected:
    void retranslate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Longest wait for the splash's first paint before the start-up begins.
    static constexpr int splashFirstPaintWaitMs = 1000;

    void startReadConfig();
    QCoro::Task<> _assignUserName();
    void finishStartup();
    void subscribeToInternetStatus();
    void showLoginPage();
    QWidget *buildLoginPage();
    QWidget *_navbar();
    QWidget *_login();
    QWidget *_footer();
    void refreshFromLayout();
    void setErrorFlags(bool invalidUser, bool restrictedUser, bool unauthorisedUser);

    LayoutProvider *_layout;
    InternetStatus *_internetListener = nullptr;
    QString _prefilledUserName;
    QHash<QString, QString> _form{{QStringLiteral("userName"), QString()}, {QStringLiteral("password"), QString()}};
    bool _invalidUser = false;
    bool _restrictedUser = false;
    bool _unauthorisedUser = false;
    bool _passwordHidden = true;
    bool _startupStarted = false;
    bool _startupFinished = false;

    QStackedLayout *_pages;
    SplashScreen *_splash;
    QWidget *_loginPage = nullptr;
    TulvoTextBox *_userName = nullptr;
    TulvoTextBox *_password = nullptr;
    TulvoButton *_loginButton = nullptr;
    QLabel *_errorLine = nullptr;
    QLabel *_registerLink = nullptr;
    InternetIcon *_internetIcon = nullptr;
    BuildCredits *_credits = nullptr;
    QList<QLabel *> _titleLines;
};

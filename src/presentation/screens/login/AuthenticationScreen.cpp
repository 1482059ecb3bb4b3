#include "presentation/screens/login/AuthenticationScreen.h"

#include "domain/model/dashboard/DashboardListRequest.h"
#include "domain/providers/LayoutProvider.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/form-controls/FilledWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/form-controls/TulvoTextBox.h"
#include "presentation/localisation/LocaleKeyWidget.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/screens/layouts/CustomAppBar.h"
#include "presentation/screens/layouts/StatusBar.h"
#include "presentation/session/SessionEnd.h"
#include "presentation/session/UserTokenTimer.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/SplashScreen.h"
#include "presentation/startup/SvgPicture.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"
#include "presentation/startup/WindowPlacement.h"
#include "repository/AuthLoginRepo.h"
#include "repository/DashboardListPreload.h"
#include "servicelayer/components/DesktopOpener.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/InternetCheck.h"
#include "servicelayer/components/InternetStatus.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/configuration/AppSettingsFile.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/security/CipherKey.h"
#include "servicelayer/security/Crypto.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString loginScreenLabel = QStringLiteral("authentication screen");
const QString loginFileLabel = QStringLiteral("authentication");

const Errorlog::Source loginErrors{loginScreenLabel, loginFileLabel};

TextStyle welcomeStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 16, 18)), QColor::fromRgb(TulvoColors::darkGrey)};
}

TextStyle productTitleStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 24, 30), QFont::DemiBold), QColor::fromRgb(TulvoColors::blue)};
}

TextStyle linkStyle(const QWidget *context)
{
    TextStyle style{tulvoFont(responsiveWidgetSizer(context, 12, 14)), QColor::fromRgb(TulvoColors::blue)};
    style.font.setUnderline(true);
    return style;
}

// The language is "en" until the user chooses another.
QCoro::Task<> storeDefaultLanguage()
{
    const auto language = co_await TulvoLocalStorage::readFromStore(QStringLiteral("language"));
    if (language == QStringLiteral("0"))
        co_await TulvoLocalStorage::writeToStore(QStringLiteral("language"), QStringLiteral("en"));
}

// Once a run: the local data stays unreadable until the key is back in the secure store.
void tellWhenLocalDataIsLocked(QWidget *screen)
{
    static bool told = false;
    if (told || !CipherKey::isLocalDataLocked())
        return;
    told = true;
    confirmationPopup(screen, {}, tulvoText(QStringLiteral("LBLLocalDataKeyMissing")),
                      {.isAlertPopup = true, .textcontent2 = tulvoText(QStringLiteral("LBLLocalDataKeyMissingDetail"))});
}

// The start-up step the login form needs: the configuration (the server's
// address, the build number in the footer), a read of a small file. The
// local database opens on a worker thread meanwhile (openDatabase).
QList<StartupStep> formSteps()
{
    return {
        [] { return AppSettingsFile::load(); },
    };
}

// The local database, opened on a worker thread: the interface keeps painting
// while the file opens.
QCoro::Task<> openDatabase()
{
    co_await DBHelper::initializeSchemaInBackground();
}

// The steps the form does not need, once it is on screen, in this order: the
// machine identifier, which only the login request carries (first: a
// failing step ends the task, and a secure store that fails must not keep
// it from the login); the local data's key (which needs the open database)
// and the stored language, both in the secure store, whose first use loads
// its library and reaches the keyring over D-Bus. A login waits for them
// (its user is kept in the local database, encrypted).
QList<StartupStep> stepsAfterTheForm(std::shared_ptr<QCoro::Task<>> database)
{
    return {
        [] { return getBiosID(); },
        [database]() -> QCoro::Task<> { co_await std::move(*database); },
        []() -> QCoro::Task<> {
            try {
                co_await CipherKey::ensureCipherKey();
            } catch (const LocalDataKeyMissingError &) {
                // Online work needs no local data: the start goes on, the login page tells the user.
                loginErrors.captureCurrent(QStringLiteral("ensureCipherKey"));
            }
        },
        [] { return storeDefaultLanguage(); },
    };
}

// Runs the steps one after another; a failing step ends the task. Before
// each step the event loop turns once, so the screen paints between steps.
QCoro::Task<> runStartupSteps(QList<StartupStep> steps)
{
    for (const StartupStep &step : steps) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        co_await step();
    }
}

// Starts the timer (at once) when the widget or one inside it is painted.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget *widget, QTimer *painted) : _widget(widget), _painted(painted)
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && _widget && watched->isWidgetType()
            && (watched == _widget || _widget->isAncestorOf(static_cast<QWidget *>(watched)))) {
            qApp->removeEventFilter(this);
            // Runs out after this paint is done.
            _painted->start(0);
        }
        return false;
    }

private:
    QPointer<QWidget> _widget;
    QTimer *_painted;
};

// Waits until the widget has been painted; at most the given time (a
// window that is shown but never drawn must not keep the program waiting).
QCoro::Task<> firstPaintOf(QWidget *widget, std::chrono::milliseconds atMost)
{
    QTimer painted;
    painted.setSingleShot(true);
    painted.start(atMost);
    PaintWatch watch(widget, &painted);
    co_await painted;
}

// Centres the window on its screen, then maximises it. Its least size is
// never more than the screen has.
void sizeWindowAfterLogin(QWidget *window)
{
    window->setMinimumSize(WindowPlacement::leastSizeOn(window));
    WindowPlacement::placeCentred(window, window->size());
    window->showMaximized();
    // Each widget of the home frame just shown asked, by a posted event, to
    // be painted. A window system that exposes the maximised window paints
    // it at once, before those requests are read, and they would have the
    // whole frame painted a second time right after: taken now, they join
    // that first paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

} // namespace

AuthenticationScreen::AuthenticationScreen(QWidget *parent)
    : TulvoWidget(parent), _layout(LayoutProvider::current())
{
    setObjectName(QStringLiteral("AuthenticationRoute"));
    _pages = new QStackedLayout(this);
    _splash = new SplashScreen(this);
    _pages->addWidget(_splash);

    LayoutProvider::showQualificationProgress = false;
    QTimer::singleShot(0, this, [this] {
        if (_layout)
            _layout->setQualificationProgress(false);
    });
    // The start-up work begins once the splash is on screen.
    _splash->installEventFilter(this);
    QTimer::singleShot(0, this, [this] {
        // A screen that is not shown has nothing to paint first.
        if (!_splash->isVisible())
            startReadConfig();
    });
    // A window that is shown but never drawn (covered, on a platform that
    // skips such windows) must not keep the program waiting.
    QTimer::singleShot(splashFirstPaintWaitMs, this, &AuthenticationScreen::startReadConfig);
}

void AuthenticationScreen::startReadConfig()
{
    if (_startupStarted)
        return;
    _startupStarted = true;
    _splash->removeEventFilter(this);
    // What the form needs first, the local database side by side on its
    // worker; the rest once the form is on screen. Nothing of the start-up
    // touches the screen, which may be gone meanwhile.
    [](QPointer<AuthenticationScreen> self) -> QCoro::Task<> {
        auto database = std::make_shared<QCoro::Task<>>(openDatabase());
        try {
            co_await runStartupSteps(formSteps());
        } catch (...) {
            // The login page follows all the same; later reads of a missing
            // setting fail where they are made.
            loginErrors.captureCurrent(QStringLiteral("readConfig"));
        }
        if (self) {
            self->showLoginPage();
            co_await firstPaintOf(self->_loginPage, std::chrono::milliseconds(splashFirstPaintWaitMs));
        }
        // Watching the internet status loads the system's network backends
        // (about 10 ms at start-up), which the form does not need; its first
        // check then knows the server's address.
        if (self)
            self->subscribeToInternetStatus();
        try {
            co_await runStartupSteps(stepsAfterTheForm(database));
        } catch (...) {
            loginErrors.captureCurrent(QStringLiteral("readConfig"));
        }
        if (self)
            co_await self->_assignUserName();
        if (self)
            self->finishStartup();
    }(this);
}

AuthenticationScreen::~AuthenticationScreen() = default;

void AuthenticationScreen::subscribeToInternetStatus()
{
    delete _internetListener;
    _internetListener = new InternetStatus(this);
    connect(_internetListener, &InternetStatus::availabilityChanged, this, [this](bool available) {
        if (_layout)
            _layout->setInternetAvailability(available);
    });
}

// The address of the last login, offered in the user name field once the
// secure store has it, unless the user has begun to type meanwhile.
QCoro::Task<> AuthenticationScreen::_assignUserName()
{
    QPointer<AuthenticationScreen> self(this);
    std::optional<QString> stored;
    try {
        stored = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appLoginUserEmailId"));
    } catch (...) {
        loginErrors.captureCurrent(QStringLiteral("_assignUserName"));
        co_return;
    }
    if (!self || !stored || *stored == QStringLiteral("0"))
        co_return;
    self->_prefilledUserName = *stored;
    if (self->_userName && self->_userName->text().isEmpty()) {
        self->_userName->setText(*stored);
        self->_form[QStringLiteral("userName")] = *stored;
    }
}

void AuthenticationScreen::showLoginPage()
{
    try {
        _loginPage = buildLoginPage();
    } catch (...) {
        loginErrors.captureCurrent(QStringLiteral("build"), this);
        _loginPage = new TulvoErrorContainer(this);
    }
    _pages->addWidget(_loginPage);
    _pages->setCurrentWidget(_loginPage);
    if (_layout)
        connect(_layout, &LayoutProvider::changed, this, &AuthenticationScreen::refreshFromLayout,
                Qt::UniqueConnection);
    refreshFromLayout();
    emit loginFormShown();
}

void AuthenticationScreen::finishStartup()
{
    _startupFinished = true;
    emit startupFinished();
    tellWhenLocalDataIsLocked(this);
}

QWidget *AuthenticationScreen::buildLoginPage()
{
    // White, painted by the page itself (no style sheet over the form).
    auto *page = new FilledWidget(Qt::white, this);
    page->setObjectName(QStringLiteral("loginPage"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_navbar());

    auto *scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("loginScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("loginContent"));
    auto *centre = new QVBoxLayout(content);
    centre->addStretch(1);
    QWidget *form = nullptr;
    try {
        form = _login();
    } catch (...) {
        loginErrors.captureCurrent(QStringLiteral("_login"), this);
        form = new TulvoErrorContainer(content);
    }
    centre->addWidget(form, 0, Qt::AlignHCenter);
    centre->addStretch(1);
    scroll->setWidget(content);
    // The scroll area fills its content by default; the page's white shows through.
    content->setAutoFillBackground(false);
    column->addWidget(scroll, 1);

    QWidget *footer = nullptr;
    try {
        footer = _footer();
    } catch (...) {
        loginErrors.captureCurrent(QStringLiteral("_footer"), this);
        footer = new TulvoErrorContainer(page);
    }
    column->addWidget(footer);
    return page;
}

QWidget *AuthenticationScreen::_navbar()
{
    return new CustomAppBar(this);
}

QWidget *AuthenticationScreen::_login()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("loginForm"));
    panel->setFixedWidth(560);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(40, 10, 40, 10);
    column->setSpacing(10);

    auto *header = new QHBoxLayout;
    auto *productLogo = new TulvoLabel(panel);
    productLogo->setObjectName(QStringLiteral("productLogo"));
    productLogo->setPixmap(svgPicture(QStringLiteral(":/assets/images/factory/tulvologo.svg"), QSize(120, 32)));
    auto *customerLogo = new TulvoLabel(panel);
    customerLogo->setObjectName(QStringLiteral("customerLogo"));
    customerLogo->setPixmap(svgPicture(QStringLiteral(":/assets/images/customer/Brivaneblue.svg"), QSize(120, 32)));
    header->addWidget(productLogo);
    header->addStretch(1);
    header->addWidget(customerLogo);
    column->addLayout(header);
    column->addSpacing(24);

    auto *welcome = new TrLabel("LBLWelcometo", welcomeStyle, panel);
    auto *title = new TrLabel("LBLTulvotitle", productTitleStyle, panel);
    title->setObjectName(QStringLiteral("productTitle"));
    auto *instruction = new TrLabel("Login.LBLEnterusernameandpassword", subtitleStyle, panel);
    column->addWidget(welcome);
    column->addWidget(title);
    column->addWidget(instruction);
    column->addSpacing(12);

    _form[QStringLiteral("userName")] = _prefilledUserName;
    _userName = new TulvoTextBox(
        {.labelText = "Login.LBLUsername",
         .initialValue = _prefilledUserName,
         .onChanged = [this](const QString &text) { _form[QStringLiteral("userName")] = text; },
         .validator = [](const QString &text) -> std::optional<TrText> {
             if (text.trimmed().isEmpty())
                 return "Login.ERREnterusername";
             return std::nullopt;
         },
         .onSaved = [this](const QString &text) { _form[QStringLiteral("userName")] = text; },
         .textInputAction = TulvoTextBox::TextInputAction::Next,
         .autofocus = true},
        panel);
    _userName->setObjectName(QStringLiteral("userName"));
    column->addWidget(_userName);

    _password = new TulvoTextBox(
        {.labelText = "LBLPassword",
         .initialValue = _form.value(QStringLiteral("password")),
         .onChanged = [this](const QString &text) { _form[QStringLiteral("password")] = text; },
         .validator = [](const QString &text) -> std::optional<TrText> {
             if (text.trimmed().isEmpty())
                 return "Login.ERREnterpassword";
             return std::nullopt;
         },
         .onFieldSubmitted = [this](const QString &) { _submit(); },
         .textInputAction = TulvoTextBox::TextInputAction::Done,
         .suffixIcon = TulvoIcon::view,
         .onSuffixIconPressed = [this] { _toggle(); },
         .obscureText = _passwordHidden},
        panel);
    _password->setObjectName(QStringLiteral("password"));
    column->addWidget(_password);

    _errorLine = new TulvoLabel(panel);
    _errorLine->setObjectName(QStringLiteral("loginError"));
    _errorLine->setFixedWidth(435);
    _errorLine->setWordWrap(true);
    applyTextStyle(_errorLine, errorLabelTextStyle(panel));
    column->addWidget(_errorLine);

    _loginButton = new TulvoButton({.text = TrText("Login.LBLLogin"),
                                    .onPressed = [this] { _submit(); },
                                    .width = 475,
                                    .height = 45},
                                   panel);
    _loginButton->setObjectName(QStringLiteral("loginButton"));
    column->addWidget(_loginButton);
    column->addSpacing(16);

    auto *languages = new LocaleKeyWidget(panel);
    languages->setObjectName(QStringLiteral("languageTiles"));
    // Centred under the button: the five tiles with an indent of 60 would
    // reach past the form.
    auto *languageRow = new QHBoxLayout;
    languageRow->setContentsMargins(0, 0, 0, 0);
    languageRow->addStretch(1);
    languageRow->addWidget(languages);
    languageRow->addStretch(1);
    column->addLayout(languageRow);

    _registerLink = new TrLabel("LBLRegister", linkStyle, panel);
    _registerLink->setObjectName(QStringLiteral("registerLink"));
    _registerLink->setCursor(Qt::PointingHandCursor);
    _registerLink->installEventFilter(this);
    column->addWidget(_registerLink, 0, Qt::AlignHCenter);
    retranslate();
    return panel;
}

QWidget *AuthenticationScreen::_footer()
{
    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("loginFooter"));
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 6, 16, 6);
    row->setSpacing(10);
    _internetIcon = new InternetIcon(footer);
    _credits = new BuildCredits(footer);
    row->addStretch(1);
    row->addWidget(_internetIcon);
    row->addWidget(_credits);
    return footer;
}

void AuthenticationScreen::refreshFromLayout()
{
    if (_internetIcon)
        _internetIcon->setAvailable(_layout && _layout->isInternetAvailable(), 16);
}

QString AuthenticationScreen::errorKey() const
{
    if (_invalidUser)
        return QStringLiteral("Login.ERRInvaliduser");
    if (_restrictedUser)
        return QStringLiteral("Login.ERRRestricteduser");
    if (_unauthorisedUser)
        return QStringLiteral("Login.ERRUnauthorized");
    return QString();
}

void AuthenticationScreen::setErrorFlags(bool invalidUser, bool restrictedUser, bool unauthorisedUser)
{
    _invalidUser = invalidUser;
    _restrictedUser = restrictedUser;
    _unauthorisedUser = unauthorisedUser;
    retranslate();
}

void AuthenticationScreen::retranslate()
{
    if (_errorLine) {
        const QString key = errorKey();
        _errorLine->setText(key.isEmpty() ? QString() : tulvoText(key));
    }
}

void AuthenticationScreen::_toggle()
{
    _passwordHidden = !_passwordHidden;
    _password->setObscureText(_passwordHidden);
    _password->setSuffixIcon(_passwordHidden ? TulvoIcon::view : TulvoIcon::viewOff);
}

void AuthenticationScreen::_onClickRegister()
{
    try {
        DesktopOpener::navigateURL(AppSettings::instance().getValue(QStringLiteral("ssourl")));
    } catch (...) {
        loginErrors.captureCurrent(QStringLiteral("_onClickRegister"), this);
    }
}

bool AuthenticationScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _splash && event->type() == QEvent::Paint) {
        // Once this paint is done.
        QTimer::singleShot(0, this, &AuthenticationScreen::startReadConfig);
        return false;
    }
    if (watched == _registerLink && event->type() == QEvent::MouseButtonRelease) {
        _onClickRegister();
        return true;
    }
    return TulvoWidget::eventFilter(watched, event);
}

QCoro::Task<> AuthenticationScreen::_submit()
{
    QPointer<AuthenticationScreen> self(this);
    QPointer<QWidget> window = this->window();
    setErrorFlags(false, false, false);
    if (TulvoForm::validate(_loginPage)) {
        emit submitFinished();
        co_return;
    }
    // The attempt's session values take effect in the order the login needs
    // them (the cleared token before the request, the answer's values, then
    // the flags the guard reads) and reach the secure store in one job.
    TulvoLocalStorage::Batch sessionWrites;
    try {
        // The start-up's last steps (the local database and its key) run
        // while the form is shown; the login keeps its user there.
        if (!_startupFinished)
            co_await qCoro(this, &AuthenticationScreen::startupFinished);
        if (!self)
            co_return;
        co_await TulvoLocalStorage::writeToStore(QStringLiteral("token"), QStringLiteral("0"));
        if (!self)
            co_return;
        TulvoForm::save(_loginPage);
        const QString userName = _form.value(QStringLiteral("userName"));
        const QString password = _form.value(QStringLiteral("password"));
        const bool hasInternet = co_await InternetCheck::internetChecker();
        if (!self)
            co_return;
        if (!hasInternet) {
            confirmationPopup(this, {}, tulvoText(QStringLiteral("LBLNointernet")),
                              {.isAlertPopup = true,
                               .textcontent2 = tulvoText(QStringLiteral("LBLPleaseConnectToTheInternetToLogin"))});
        } else if (!userName.isEmpty() && !password.isEmpty()) {
            LoaderHook::show(this);
            const AuthLoginResponse answer = co_await AuthLoginRepo().validateUserLogin(userName, password);
            if (answer.token && answer.responseCode == AuthLoginResponse::successCode) {
                // The dashboard's first page travels while the session is
                // written and the home frame is built.
                const std::optional<QString> userID = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"));
                const DashboardListPreload listAhead(DashboardListRequest::firstLoad(userID.value_or(QString())));
                co_await LogBookData().addUserDetails(answer);
                if (self)
                    self->setErrorFlags(false, false, false);
                const TulvoLocalStorage::Values flags{{QStringLiteral("authenticated"), QStringLiteral("true")},
                                                      {QStringLiteral("isValidSession"), QStringLiteral("true")},
                                                      {QStringLiteral("isOffline"), QStringLiteral("false")}};
                co_await TulvoLocalStorage::writeAllToStore(flags);
                co_await sessionWrites.commit();
                if (LayoutProvider *layout = LayoutProvider::current()) {
                    layout->setIsLogbookEditmodeAllowed(false);
                    layout->selectVerticalMenuBar(1);
                }
                UserTokenTimer::startForSession();
                QTimer::singleShot(0, [self] {
                    if (self && self->isVisible()) {
                        self->_form[QStringLiteral("password")] = QString();
                        self->_password->setText(QString());
                    }
                });
                StackRouter *router = sessionRouter(self.data());
                if (router) {
                    // Built before the await: nothing braced inside it (CoroutineRules.h).
                    DashboardRoute dashboard({.showSampleLogBookWarning = answer.showSampleLogBook.value_or(false)});
                    QList<PageRouteInfo> children;
                    children.append(dashboard);
                    HomeRoute home(std::move(children));
                    co_await router->replace(home);
                }
                // The loader goes with the form it covered: the home frame's
                // first paint (the window is sized at once) shows it without
                // the veil, and is not followed by a second whole-window
                // paint that only takes the veil away.
                if (window)
                    LoaderHook::dismiss(window.data());
                if (window)
                    sizeWindowAfterLogin(window);
            } else if (self) {
                const qint64 code = answer.responseCode.value_or(0);
                self->setErrorFlags(code != AuthLoginResponse::restrictedUserCode
                                        && code != AuthLoginResponse::unauthorisedCode,
                                    code == AuthLoginResponse::restrictedUserCode,
                                    code == AuthLoginResponse::unauthorisedCode);
            }
        }
    } catch (...) {
        QObject *context = self ? static_cast<QObject *>(self.data()) : window.data();
        Errorlog::capture(loginScreenLabel, QStringLiteral("_submit"), loginFileLabel, Errorlog::currentErrorText(), QString(),
                          context);
    }
    // A refused or failed attempt still persists what it wrote (at least the
    // cleared token); after a success this is already done.
    try {
        co_await sessionWrites.commit();
    } catch (...) {
        QObject *context = self ? static_cast<QObject *>(self.data()) : window.data();
        Errorlog::capture(loginScreenLabel, QStringLiteral("_submit"), loginFileLabel, Errorlog::currentErrorText(), QString(),
                          context);
    }
    QPointer<QWidget> loaderContext = window;
    QTimer::singleShot(0, [loaderContext] { LoaderHook::dismiss(loaderContext.data()); });
    if (self)
        emit self->submitFinished();
}

/*
 * Builds the side menu with the user's badge and names, the navigation tiles and the language
 * choice, and carries out what a tap on a tile asks for. The constructor creates the widgets
 * hidden and starts readUserData(), which fills them from the local store and makes them visible.
 * Width, full-screen state and selection then go through applyWidth(), whether the change comes
 * from the collapse animation, the layout provider or a tap. Store reads and the internet check
 * are coroutines, so the methods hold a QPointer to the menu and test it after a wait before they
 * touch members.
 */
#include "presentation/form-controls/navbar/MenuDrawer.h"

#include "domain/model/common/PersonName.h"
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/form-controls/TulvoAvatar.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/session/SessionEnd.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/SvgPicture.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/InternetCheck.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

// Opens a button's menu above the button where below it the menu would
// reach past the bottom of the button's window (the language choice sits at
// the foot of the side menu), keeping it on the screen.
class MenuAboveButton : public QObject {
public:
    // The menu is the parent, so the filter needs no owner of its own and goes away with the menu.
    MenuAboveButton(QMenu *menu, QWidget *button) : QObject(menu), _button(button) { menu->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *menu = qobject_cast<QMenu *>(watched);
        // When Show arrives, the menu already has its size and the position below the button, and
        // can still be moved before it is painted.
        if (event->type() == QEvent::Show && menu && _button) {
            const QRect window(_button->window()->mapToGlobal(QPoint()), _button->window()->size());
            const QRect below(menu->pos(), menu->size());
            // With the window's bottom at 799, a menu 150 high placed at 700 reaches 849 and is
            // moved above the button.
            if (below.bottom() > window.bottom()) {
                // A y of minus the menu's height puts the menu's lower edge at the button's top.
                // The clamp below then keeps its top on the screen, even if the menu has to cover
                // the button for that.
                QPoint above = _button->mapToGlobal(QPoint(0, -menu->height()));
                if (const QScreen *screen = _button->screen())
                    above.setY(std::max(above.y(), screen->availableGeometry().top()));
                menu->move(above);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Becomes null when the button is destroyed; the filter then leaves the menu where it is.
    QPointer<QWidget> _button;
};

} // namespace

namespace {

// The order here is the order of the tiles. A new entry also needs a case in runAction(),
// otherwise a tap selects its tile and opens nothing.
const NavigationModel entries[] = {
    {NavigationModel::Dashboard, "LBLDashboard", TulvoIcon::dashboard},
    {NavigationModel::Logbook, "LBLLogbook", TulvoIcon::logbook},
    {NavigationModel::Settings, "LBLSettings", TulvoIcon::settings},
    {NavigationModel::Logout, "LBLLogout", TulvoIcon::logout},
};

const QRgb tileSelected = 0xFFD9EAFF;
const QRgb badgeGreen = 0xFF1F4F33;

const Errorlog::Source menuDrawerErrors{QStringLiteral("MenuDrawer"), QStringLiteral("menudrawer")};

// The dark green ring around the user's badge.
class BadgeRing : public QWidget {
public:
    // One pixel more than the 45 by 45 avatar that readUserData() puts on top, so the disc shows
    // as a thin rim.
    explicit BadgeRing(QWidget *parent) : QWidget(parent) { setFixedSize(46, 46); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(badgeGreen));
        p.drawEllipse(rect());
    }
};

} // namespace

// ---- tile ------------------------------------------------------------------

MenuDrawerListTile::MenuDrawerListTile(const NavigationModel &model, std::function<void()> onTap, QWidget *parent)
    : TulvoWidget(parent), _model(model), _onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("MenuDrawerListTile%1").arg(model.number));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(40);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(12);
    _icon = new TulvoLabel(this);
    _icon->setObjectName(QStringLiteral("tileIcon"));
    _icon->setFixedWidth(24);
    _icon->setAlignment(Qt::AlignCenter);
    _title = new TulvoLabel(this);
    _title->setObjectName(QStringLiteral("tileTitle"));
    _title->setFont(tulvoFont(12));
    row->addWidget(_icon);
    row->addWidget(_title, 1);
    // Fills in the title and tooltip, then the icon and colours; the labels are empty until these
    // two calls.
    retranslate();
    render();
}

void MenuDrawerListTile::setSelected(bool selected)
{
    if (_selected == selected)
        return;
    _selected = selected;
    render();
}

void MenuDrawerListTile::setProgress(double progress, bool fullScreen)
{
    // Progress 0 gives minWidth, 1 gives maxWidth, and values between them follow a straight line.
    // The tile keeps this number only to decide about its title; its real width comes from the
    // layout.
    _animatedWidth = minWidth + (maxWidth - minWidth) * progress;
    _fullScreen = fullScreen;
    render();
}

bool MenuDrawerListTile::showsTitle() const
{
    // The title appears during the opening animation once the width reaches 190, so it is not
    // squeezed into a narrow strip.
    return _animatedWidth >= 190 && !_fullScreen;
}

void MenuDrawerListTile::retranslate()
{
    const QString title = tulvoText(QString::fromLatin1(_model.titleKey));
    _title->setText(title);
    // The tooltip carries the title as well, which names the entry while only the icon is visible.
    setPlainToolTip(this, title);
}

void MenuDrawerListTile::render()
{
    const QColor color = QColor::fromRgb(_selected ? TulvoColors::blue : TulvoColors::darkGrey);
    _icon->setFont(TulvoIcon::font(22));
    _icon->setText(TulvoIcon::glyph(_model.icon));
    QPalette palette = _icon->palette();
    palette.setColor(QPalette::WindowText, color);
    _icon->setPalette(palette);
    // The title takes over the icon's palette, so both have the same text colour.
    _title->setPalette(palette);
    _title->setVisible(showsTitle());
    // Collapsed, the icon sits in the middle of the strip.
    layout()->setContentsMargins(showsTitle() ? 12 : 0, 0, showsTitle() ? 12 : 0, 0);
    // The cast relies on the QHBoxLayout installed by the constructor. An empty alignment in the
    // other branch undoes the centring when the menu opens again.
    if (!showsTitle())
        static_cast<QHBoxLayout *>(layout())->setAlignment(_icon, Qt::AlignCenter);
    else
        static_cast<QHBoxLayout *>(layout())->setAlignment(_icon, Qt::Alignment());
    update();
}

void MenuDrawerListTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(_selected ? tileSelected : TulvoColors::white));
    p.drawRoundedRect(QRectF(rect()), 8, 8);
}

void MenuDrawerListTile::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt delivers the release to the widget that took the press, even when the pointer has left
    // it. The rectangle test lets the user cancel a tap by dragging off the tile.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
        _onTap();
}

// ---- menu ------------------------------------------------------------------

MenuDrawer::MenuDrawer(bool collapsed, ReplaceChild replaceChild, QWidget *parent)
    : TulvoWidget(parent), _replaceChild(std::move(replaceChild)), _layout(LayoutProvider::current()),
      _progress(ProgressProvider::current()), _collapsed(collapsed)
{
    setObjectName(QStringLiteral("MenuDrawer"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute. The
    // selector below matches the object name, so the two must change together.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#MenuDrawer { background: #FFFFFF; }"));
    // Starts at the end state, so a menu created open or collapsed does not animate into place.
    _progressValue = collapsed ? 0 : 1;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(6);

    auto *logo = new TulvoLabel(this);
    logo->setObjectName(QStringLiteral("productLogo"));
    logo->setPixmap(svgPicture(QStringLiteral(":/assets/images/factory/tulvologo.svg"), QSize(40, 20)));
    column->addWidget(logo, 0, Qt::AlignHCenter);

    _badge = new BadgeRing(this);
    auto *ringLayout = new QVBoxLayout(_badge);
    ringLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_badge, 0, Qt::AlignHCenter);

    _nameLine = new TulvoLabel(this);
    _nameLine->setObjectName(QStringLiteral("userNameLine"));
    _nameLine->setFont(tulvoFont(14, QFont::Medium));
    _nameLine->setAlignment(Qt::AlignCenter);
    _roleLine = new TrLabel("LBLQualificationofficer", subtitleStyle, this);
    _roleLine->setObjectName(QStringLiteral("userRoleLine"));
    _roleLine->setFont(tulvoFont(12));
    _roleLine->setAlignment(Qt::AlignCenter);
    _fullNameLine = new TulvoLabel(this);
    _fullNameLine->setObjectName(QStringLiteral("userFullNameLine"));
    _fullNameLine->setFont(tulvoFont(12));
    _fullNameLine->setAlignment(Qt::AlignCenter);
    for (QLabel *line : {_nameLine, static_cast<QLabel *>(_roleLine), _fullNameLine}) {
        // With the Ignored policy a long name does not add its text width to the layout's minimum,
        // so it cannot hold the menu wider than intended.
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        column->addWidget(line);
    }

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    column->addWidget(divider);

    auto *list = new QWidget(this);
    list->setObjectName(QStringLiteral("menuEntries"));
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    for (const NavigationModel &entry : entries) {
        // The number is copied into the lambda. The coroutine it starts is not awaited, so the tap
        // handler returns while the checks may still be running.
        auto *tile = new MenuDrawerListTile(entry, [this, number = entry.number] { _onMenuTap(number); }, list);
        listLayout->addWidget(tile);
        _tiles << tile;
    }
    listLayout->addStretch();
    column->addWidget(list, 1);

    _languageButton = new QToolButton(this);
    _languageButton->setObjectName(QStringLiteral("languageChoice"));
    _languageButton->setPopupMode(QToolButton::InstantPopup);
    _languageButton->setCursor(Qt::PointingHandCursor);
    _languageButton->setStyleSheet(QStringLiteral(
        "QToolButton { border: none; background: transparent; } QToolButton::menu-indicator { image: none; }"));
    // The flag and the name are child widgets laid over the tool button, whose own icon and text
    // stay unused. renderLanguage() moves them by changing this layout's margins.
    auto *hint = new QHBoxLayout(_languageButton);
    hint->setSpacing(10);
    _languageFlag = new TulvoFlagCircleAvatar({.assetPath = _flagPicture}, _languageButton);
    _languageLabel = new TulvoLabel(_languageButton);
    _languageLabel->setObjectName(QStringLiteral("languageName"));
    _languageLabel->setFont(tulvoFont(12));
    hint->addWidget(_languageFlag);
    hint->addWidget(_languageLabel, 1);
    _languageButton->setFixedHeight(36);
    _languageButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(_languageButton);

    auto *maker = new TulvoLabel(this);
    maker->setObjectName(QStringLiteral("makerLogo"));
    maker->setPixmap(svgPicture(QStringLiteral(":/assets/images/customer/Brivaneblue.svg"), QSize(40, 20)));
    column->addWidget(maker, 0, Qt::AlignHCenter);

    _animation = new QVariantAnimation(this);
    _animation->setDuration(100);
    _animation->setStartValue(0.0);
    _animation->setEndValue(1.0);
    // Every animation step passes through applyWidth(), so the tiles, name lines and language row
    // change along with the width.
    connect(_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { applyWidth(value.toDouble()); });

    // There may be no layout provider; the menu then starts with its default state and does not
    // follow outside changes. The present state is read before the connection, because the signal
    // reports later changes only.
    if (_layout) {
        _fullScreen = _layout->isFullScreen();
        _selectedMenu = _layout->selectedMenu();
        connect(_layout, &LayoutProvider::changed, this, &MenuDrawer::refresh);
    }
    // Until the user data are read the menu takes no space.
    setFixedWidth(0);
    // readUserData() runs the same loop to show these widgets again.
    for (int i = 0; i < column->count(); ++i) {
        if (QWidget *w = column->itemAt(i)->widget())
            w->setVisible(false);
    }
    // Not awaited: the constructor returns once the coroutine first suspends, and userDataRead()
    // tells when the content is ready.
    readUserData();
}

MenuDrawerListTile *MenuDrawer::tile(int number) const
{
    // A number without a tile gives null, so callers have to check the result.
    for (MenuDrawerListTile *t : _tiles) {
        if (t->number() == number)
            return t;
    }
    return nullptr;
}

int MenuDrawer::animatedWidth() const
{
    return int(minWidth + (maxWidth - minWidth) * _progressValue);
}

void MenuDrawer::setCollapsed(bool collapsed)
{
    if (collapsed == _collapsed)
        return;
    _collapsed = collapsed;
    _animation->stop();
    // Starting from the present progress avoids a jump when the direction changes midway:
    // collapsing at 0.6 runs from 0.6 to 0, still within the full 100 ms.
    _animation->setStartValue(_progressValue);
    _animation->setEndValue(collapsed ? 0.0 : 1.0);
    _animation->start();
}

QCoro::Task<> MenuDrawer::readUserData()
{
    QPointer<MenuDrawer> self(this);
    // Results are collected in locals, because the menu may be destroyed during a wait; members
    // are written after the check below.
    QString values[4];
    try {
        const char *keys[] = {"appFirstName", "appLastName", "appFUName", "appVisa"};
        // If one read fails, the values read before it are kept and the rest stay empty. The menu
        // is shown even then.
        for (int i = 0; i < 4; ++i)
            values[i] = (co_await TulvoLocalStorage::readFromStore(QString::fromLatin1(keys[i]))).value_or(QString());
    } catch (...) {
        menuDrawerErrors.captureCurrent(QStringLiteral("readUserData"));
    }
    if (!self)
        co_return;
    _firstName = values[0];
    _lastName = values[1];
    _fullName = values[2];
    _visa = values[3];
    _languages = Localisation::getLocaleModel();
    // Stands until renderLanguage() finds a language whose name matches.
    _flagPicture = QStringLiteral(":/assets/images/factory/enlogo.svg");
    buildLanguageMenu();

    _avatar = new TulvoAvatar({.text = _visa, .width = 45, .height = 45}, _badge);
    _badge->layout()->addWidget(_avatar);
    _badge->layout()->setAlignment(_avatar, Qt::AlignCenter);
    _nameLine->setText(PersonName::fullName(_firstName, _lastName));
    _fullNameLine->setText(_fullName);
    auto *column = static_cast<QVBoxLayout *>(layout());
    // Everything is shown first; applyWidth() below then hides the name lines again if the menu is
    // narrow or in full-screen mode.
    for (int i = 0; i < column->count(); ++i) {
        if (QWidget *w = column->itemAt(i)->widget())
            w->setVisible(true);
    }
    // Has to be set before applyWidth(), which does no layout work while it is false.
    _userDataRead = true;
    applyWidth(_progressValue);
    co_await readLanguage();
    // The menu may have gone while the language was being read, so the signal is sent through the
    // guarded pointer.
    if (self)
        emit self->userDataRead();
}

// The current language's name, read from the secure store.
QCoro::Task<> MenuDrawer::readLanguage()
{
    QPointer<MenuDrawer> self(this);
    std::optional<QString> code;
    try {
        code = co_await Localisation::getCurrentLanguage();
    } catch (...) {
        // After a failed read the name and flag shown so far stay in place.
        menuDrawerErrors.captureCurrent(QStringLiteral("getCountryImage"));
        co_return;
    }
    if (!self)
        co_return;
    _languageName = languageNameOf(code);
    renderLanguage();
}

void MenuDrawer::refresh()
{
    if (!_layout)
        return;
    const bool fullScreen = _layout->isFullScreen();
    const int selected = _layout->selectedMenu();
    // The provider's signal does not say what changed. Comparing with the stored values saves a
    // new layout pass when neither of these two did.
    if (fullScreen != _fullScreen || selected != _selectedMenu) {
        _fullScreen = fullScreen;
        _selectedMenu = selected;
        applyWidth(_progressValue);
    }
    // Runs even if nothing else changed, so a language switched elsewhere is picked up here.
    readLanguage();
}

void MenuDrawer::retranslate()
{
    readLanguage();
}

void MenuDrawer::applyWidth(double progress)
{
    // Progress is stored even before the user data are there, so a collapse begun early is taken
    // into account when readUserData() calls this method.
    _progressValue = progress;
    if (!_userDataRead)
        return;
    // Full screen takes the menu away by width alone; _progressValue is untouched, so the former
    // width returns afterwards.
    const int width = _fullScreen ? 0 : animatedWidth();
    setFixedWidth(width);
    const bool wide = width >= expandedLineWidth && !_fullScreen;
    _nameLine->setVisible(wide);
    _roleLine->setVisible(wide);
    _fullNameLine->setVisible(wide);
    const int side = wide ? 20 : 0;
    for (MenuDrawerListTile *t : _tiles) {
        t->setSelected(t->number() == _selectedMenu);
        t->setProgress(progress, _fullScreen);
        t->setContentsMargins(0, 0, 0, 0);
        // The tiles share one parent, so this sets the same list margins on each pass.
        t->parentWidget()->layout()->setContentsMargins(side, 0, side, 0);
    }
    // Needs at least one tile, which the fixed entries table guarantees.
    static_cast<QVBoxLayout *>(_tiles.first()->parentWidget()->layout())->setSpacing(16);
    renderLanguage();
}

void MenuDrawer::renderLanguage()
{
    // Without a match, _flagPicture keeps its last value, so a flag is still shown for an unknown
    // language.
    for (const LocalisationModel &model : std::as_const(_languages)) {
        if (model.language == _languageName)
            _flagPicture = model.image;
    }
    _languageFlag->setAssetPath(_flagPicture);
    // Collapsing hides the name at once, because setCollapsed() changes _collapsed before the
    // animation starts. Opening shows it with the last step, when progress reaches 1.
    const bool expanded = !_collapsed && _progressValue >= 1.0;
    _languageLabel->setText(_languageName);
    _languageLabel->setVisible(expanded);
    // In the collapsed strip the margin follows from minWidth to bring the flag near the middle: a
    // minWidth of 60 would give 5 + 26 / 2 = 18.
    _languageButton->layout()->setContentsMargins(expanded ? 35 : 5 + (minWidth - 34) / 2, 0, 0, 0);
    setPlainToolTip(_languageButton, _languageName);
}

void MenuDrawer::buildLanguageMenu()
{
    auto *menu = new QMenu(_languageButton);
    menu->setObjectName(QStringLiteral("languageMenu"));
    // Not stored, since it attaches itself to the menu and belongs to it.
    new MenuAboveButton(menu, _languageButton);
    for (const LocalisationModel &model : std::as_const(_languages)) {
        QAction *action = menu->addAction(QIcon(svgPicture(model.image, QSize(20, 20))), model.language);
        action->setToolTip(plainToolTipText(model.language));
        // The name is copied, because the action lives on after the loop variable has gone.
        connect(action, &QAction::triggered, this, [this, name = model.language] { chooseLanguage(name); });
    }
    // setMenu() does not take ownership; the menu is freed through the parent given to it above.
    _languageButton->setMenu(menu);
}

void MenuDrawer::chooseLanguage(const QString &name)
{
    // The new name is drawn from this member, not read back from the store, so the row changes as
    // soon as a language is picked.
    _languageName = name;
    Localisation::setCurrentLanguage(languageCodeOf(name));
    renderLanguage();
}

QString MenuDrawer::languageNameOf(const std::optional<QString> &code)
{
    // The spellings must equal the language names from getLocaleModel(), because renderLanguage()
    // finds the flag by comparing them. An unknown or absent code gives an empty name.
    static const QHash<QString, QString> names{{QStringLiteral("en"), QStringLiteral("English")},
                                               {QStringLiteral("de"), QStringLiteral("Deutsch")},
                                               {QStringLiteral("es"), QStringLiteral("Espanol")},
                                               {QStringLiteral("it"), QStringLiteral("Italiano")},
                                               {QStringLiteral("fr"), QStringLiteral("Francais")}};
    return code ? names.value(*code) : QString();
}

QString MenuDrawer::languageCodeOf(const QString &name)
{
    // Mirror of the table in languageNameOf(); a language added to one has to be added to the
    // other. A name not listed gives an empty code.
    static const QHash<QString, QString> codes{{QStringLiteral("English"), QStringLiteral("en")},
                                               {QStringLiteral("Deutsch"), QStringLiteral("de")},
                                               {QStringLiteral("Espanol"), QStringLiteral("es")},
                                               {QStringLiteral("Italiano"), QStringLiteral("it")},
                                               {QStringLiteral("Francais"), QStringLiteral("fr")}};
    return codes.value(name);
}

// ---- tap guard and entry actions ---------------------------------------------

QCoro::Task<> MenuDrawer::_onMenuTap(int number)
{
    QPointer<MenuDrawer> self(this);
    std::optional<QString> isOffline;
    bool hasInternet = false;
    try {
        isOffline = co_await TulvoLocalStorage::readFromStore(QStringLiteral("isOffline"));
        hasInternet = co_await InternetCheck::internetChecker();
    } catch (...) {
        // The menu may be gone by now, in which case data() is null; the error is recorded all the
        // same.
        menuDrawerErrors.captureCurrent(QStringLiteral("_onMenuTap"), self.data());
        if (self)
            emit self->menuTapHandled(number);
        co_return;
    }
    if (!self)
        co_return;
    // An absent flag equals neither "true" nor "false", so it triggers neither popup. With "true",
    // the Dashboard passes this test and the next one, and opens even without internet. In the two
    // popup cases the selection stays as it was.
    if (isOffline == QStringLiteral("true") && number != NavigationModel::Dashboard) {
        confirmationPopup(this, {}, tulvoText(QStringLiteral("LBLSwitchToOnlineMode")), {.isAlertPopup = true});
    } else if (!hasInternet && isOffline == QStringLiteral("false")) {
        confirmationPopup(this, {}, tulvoText(QStringLiteral("LBLNointernet")), {.isAlertPopup = true});
    } else if (number == NavigationModel::Logout) {
        _selectedMenu = number;
        applyWidth(_progressValue);
        if (_layout)
            _layout->setIsLogbookEditmodeAllowed(false);
        // Sent before the logout is awaited, as nothing in this method touches the menu after that
        // wait.
        emit menuTapHandled(number);
        co_await onLogout(this);
        co_return;
    } else {
        _selectedMenu = number;
        applyWidth(_progressValue);
        // Caught here so that a failing action is logged and menuTapHandled is still sent below.
        try {
            runAction(number);
        } catch (...) {
            menuDrawerErrors.captureCurrent(QStringLiteral("_onMenuTap"));
        }
    }
    // Replacing the page can destroy this menu, so the pointer is tested once more.
    if (self)
        emit self->menuTapHandled(number);
}

void MenuDrawer::runAction(int number)
{
    // Leaving for another entry ends the permission to edit the logbook, whichever entry it is.
    if (_layout)
        _layout->setIsLogbookEditmodeAllowed(false);
    switch (number) {
    case NavigationModel::Dashboard:
        // The providers are optional; without them the page still changes and just the shared
        // state is left alone.
        if (_progress) {
            _progress->setMQRQMode(false);
            _progress->setFromQualificationReport(false, QString());
        }
        _replaceChild(DashboardRoute());
        if (_layout)
            _layout->selectVerticalMenuBar(1);
        break;
    case NavigationModel::Logbook:
        if (_progress) {
            _progress->setLogBookDetails(QStringLiteral("logBookID"), QString());
            _progress->setFromQualificationReport(false, QString());
        }
        if (_layout)
            _layout->selectVerticalMenuBar(2);
        if (_progress)
            _progress->setLogBookDetails(QStringLiteral("logBookID"), QString());
        _replaceChild(LogbookRoute());
        break;
    case NavigationModel::Settings:
        if (_progress)
            _progress->setFromQualificationReport(false, QString());
        if (_layout)
            _layout->selectVerticalMenuBar(3);
        _replaceChild(TulvoSettingsRoute());
        break;
    // Logout does not come this way, since _onMenuTap() handles it before calling this method.
    default:
        break;
    }
}

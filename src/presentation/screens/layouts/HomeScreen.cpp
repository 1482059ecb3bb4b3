#include "presentation/screens/layouts/HomeScreen.h"

#include "domain/providers/LayoutProvider.h"
#include "presentation/form-controls/FittedTitle.h"
#include "presentation/form-controls/navbar/MenuDrawer.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/screens/layouts/ExpandMenuIcon.h"
#include "presentation/screens/layouts/QualificationProgress.h"
#include "presentation/screens/layouts/StatusBar.h"
#include "presentation/screens/layouts/TulvoHeaderSection.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TrLabel.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/InternetStatus.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

TextStyle progressTitleStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 14, 21), QFont::DemiBold), QColor::fromRgb(TulvoColors::darkGrey)};
}

} // namespace

HomeScreen::HomeScreen(QWidget *parent) : TulvoWidget(parent), _layout(LayoutProvider::current())
{
    setObjectName(QStringLiteral("HomeRoute"));

    // The internet state feeds the layout state while the frame exists.
    _internetListener = new InternetStatus(this);
    connect(_internetListener, &InternetStatus::availabilityChanged, this, [this](bool available) {
        if (_layout)
            _layout->setInternetAvailability(available);
    });

    auto *frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);

    const bool collapsed = _layout ? _layout->isMenuCollapsed() : true;
    _menu = new MenuDrawer(collapsed, [this](const PageRouteInfo &route) { replaceChild(route); }, this);
    frame->addWidget(_menu);

    _progressColumn = new QWidget(this);
    _progressColumn->setObjectName(QStringLiteral("qualificationProgressColumn"));
    auto *progressLayout = new QVBoxLayout(_progressColumn);
    progressLayout->setContentsMargins(12, 48, 8, 8);
    // A long title ("Qualifizierungsprozess", one word) stays on one line in
    // the narrow column: a little smaller, else ending in an ellipsis.
    _progressTitle = new FittedTitle("LBLNewqualification", progressTitleStyle, _progressColumn);
    _progressTitle->setObjectName(QStringLiteral("qualificationProgressTitle"));
    progressLayout->addWidget(_progressTitle);
    _progressSlot = new QWidget(_progressColumn);
    _progressSlot->setObjectName(QStringLiteral("qualificationProgressSlot"));
    auto *slotLayout = new QVBoxLayout(_progressSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->addWidget(_progressSlot, 1);
    frame->addWidget(_progressColumn);

    auto *main = new QWidget(this);
    main->setObjectName(QStringLiteral("mainColumn"));
    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    _header = new TulvoHeaderSection(_layout, main);
    mainLayout->addWidget(_header);
    _workArea = new QWidget(main);
    _workArea->setObjectName(QStringLiteral("workArea"));
    auto *workLayout = new QVBoxLayout(_workArea);
    workLayout->setContentsMargins(0, 0, 0, 0);
    _outlet = new QStackedWidget(_workArea);
    _outlet->setObjectName(AppRouter::nestedOutletName);
    workLayout->addWidget(_outlet);
    mainLayout->addWidget(_workArea, 1);
    _statusBar = new StatusBar(main);
    mainLayout->addWidget(_statusBar);
    frame->addWidget(main, 1);

    _menuIcon = new ExpandMenuIcon(this);
    _menuIcon->raise();

    _columnAnimation = new QVariantAnimation(this);
    _columnAnimation->setDuration(200);
    connect(_columnAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { _progressColumn->setFixedWidth(value.toInt()); });

    if (_layout) {
        _isFullScreen = _layout->isFullScreen();
        connect(_layout, &LayoutProvider::changed, this, &HomeScreen::refresh);
        connect(_layout, &LayoutProvider::menuDimensionChanged, _menu, &MenuDrawer::setCollapsed);
    }
    updateProgressColumn(false);
}

HomeScreen::~HomeScreen() = default;

// The screen background is painted here, not set as a style sheet: a sheet
// on the frame puts every control inside it (the menu, the header, every
// screen of the work area and their dialogs) under Qt's style-sheet style,
// whose polish, size hints and paints cost more, and draws the same.
void HomeScreen::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), QColor::fromRgb(TulvoColors::screenBackground));
}

QualificationProgress *HomeScreen::qualificationProgress() const
{
    return _progress;
}

StackRouter *HomeScreen::childRouter() const
{
    return _outlet->findChild<StackRouter *>(QString(), Qt::FindDirectChildrenOnly);
}

void HomeScreen::replaceChild(const PageRouteInfo &route)
{
    if (StackRouter *router = childRouter())
        router->replace(route);
}

int HomeScreen::progressColumnWidth(double windowWidth, bool fullScreen)
{
    if (fullScreen)
        return 0;
    return Responsive::isDesktopWidth(windowWidth) ? int(windowWidth * 0.19) : 200;
}

void HomeScreen::refresh()
{
    try {
        _isFullScreen = _layout->isFullScreen();
        updateProgressColumn(true);
    } catch (...) {
        Errorlog::capture(QStringLiteral("HomeScreen"), QStringLiteral("didChangeDependencies"),
                          QStringLiteral("tulvolayout"), Errorlog::currentErrorText(), QString(), this);
    }
}

// The column exists only while the class-wide flag asks for it.
void HomeScreen::updateProgressColumn(bool animated)
{
    const bool shown = LayoutProvider::showQualificationProgress;
    _progressColumn->setVisible(shown);
    // Each showing of the column starts a fresh progress.
    if (!shown) {
        delete _progress.data();
        return;
    }
    if (!_progress) {
        // A new column may load its logbook before its constructor returns
        // (offline, from the local store) and change the layout meanwhile:
        // that nested refresh must not build a second column.
        if (_buildingProgress)
            return;
        {
            const QScopedValueRollback building(_buildingProgress, true);
            _progress = new QualificationProgress(_progressSlot);
        }
        _progressSlot->layout()->addWidget(_progress);
        if (!LayoutProvider::showQualificationProgress) {
            delete _progress.data();
            return;
        }
    }
    const int target = progressColumnWidth(Responsive::windowWidth(this), _isFullScreen);
    if (!animated) {
        // A running animation would go on to its own end, the width of
        // before the window was resized.
        _columnAnimation->stop();
        _progressColumn->setFixedWidth(target);
        return;
    }
    if (_columnAnimation->endValue().toInt() == target && _columnAnimation->state() == QAbstractAnimation::Running)
        return;
    if (_progressColumn->maximumWidth() == target)
        return;
    _columnAnimation->stop();
    _columnAnimation->setStartValue(_progressColumn->maximumWidth() > 10000 ? 0 : _progressColumn->maximumWidth());
    _columnAnimation->setEndValue(target);
    _columnAnimation->start();
}

void HomeScreen::restyle()
{
    updateProgressColumn(false);
}

void HomeScreen::resizeEvent(QResizeEvent *event)
{
    TulvoWidget::resizeEvent(event);
    _menuIcon->raise();
    updateProgressColumn(false);
}

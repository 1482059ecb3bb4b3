/*
 * Shows a floating button that collapses or expands the menu and slides to the place that fits the
 * layout. Clicks go through toggle(), changes made elsewhere through refresh(), and both redraw
 * the icon and start the move.
 */
#include "presentation/screens/layouts/ExpandMenuIcon.h"

#include "domain/providers/LayoutProvider.h"
#include "presentation/form-controls/TintedSvg.h"
#include "presentation/startup/Constants.h"

#include <QPropertyAnimation>

ExpandMenuIcon::ExpandMenuIcon(QWidget *parent) : QToolButton(parent), _layout(LayoutProvider::current())
{
    setObjectName(QStringLiteral("ExpandMenuIcon"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(24, 24);
    setIconSize(QSize(18, 18));
    setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    _move = new QPropertyAnimation(this, "pos", this);
    _move->setDuration(300);
    if (_layout) {
        _isMenuCollapsed = _layout->isMenuCollapsed();
        _isFullScreen = _layout->isFullScreen();
        connect(_layout, &LayoutProvider::changed, this, &ExpandMenuIcon::refresh);
    }
    connect(this, &QToolButton::clicked, this, &ExpandMenuIcon::toggle);
    render();
    // The first placement is not animated, so the icon does not slide in from the corner.
    moveToTarget(false);
}

QPoint ExpandMenuIcon::targetPosition() const
{
    // Full screen wins over the menu state: at x = -50 the 24 wide icon ends at -26, outside the
    // parent's left edge.
    const int x = _isFullScreen ? -50 : (_isMenuCollapsed ? 60 : 200);
    return QPoint(x, 70);
}

void ExpandMenuIcon::refresh()
{
    const bool collapsed = _layout->isMenuCollapsed();
    const bool fullScreen = _layout->isFullScreen();
    // After a click the state already matches, so the running move is not restarted.
    if (collapsed == _isMenuCollapsed && fullScreen == _isFullScreen)
        return;
    _isMenuCollapsed = collapsed;
    _isFullScreen = fullScreen;
    render();
    moveToTarget(true);
}

void ExpandMenuIcon::toggle()
{
    _isMenuCollapsed = !_isMenuCollapsed;
    render();
    moveToTarget(true);
    if (_layout)
        _layout->setMenuDimension(_isMenuCollapsed);
}

void ExpandMenuIcon::render()
{
    setIcon(QIcon(tintedSvg(_isMenuCollapsed ? QStringLiteral(":/assets/images/factory/menuexpand.svg")
                                             : QStringLiteral(":/assets/images/factory/menushrink.svg"),
                            QSize(18, 18), QColor::fromRgb(TulvoColors::blue))));
}

void ExpandMenuIcon::moveToTarget(bool animated)
{
    _move->stop();
    if (!animated) {
        move(targetPosition());
        return;
    }
    // Starting from the current position lets a move that was stopped halfway turn back without a
    // jump.
    _move->setStartValue(pos());
    _move->setEndValue(targetPosition());
    _move->start();
}

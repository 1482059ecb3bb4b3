/*
 * Shows a button that switches full screen and keeps its icon and tooltip in step with the shared
 * layout state. A click changes the button first and then the layout, while a change made
 * elsewhere arrives through refresh(). Without a layout provider the button only switches its own
 * look.
 */
#include "presentation/screens/layouts/ExpandFullScreenIcon.h"

#include "domain/providers/LayoutProvider.h"
#include "presentation/form-controls/TintedSvg.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoLabel.h"

ExpandFullScreenIcon::ExpandFullScreenIcon(QWidget *parent)
    : Retranslating<QToolButton>(parent), _layout(LayoutProvider::current())
{
    setObjectName(QStringLiteral("ExpandFullScreenIcon"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(18, 18));
    setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    if (_layout) {
        _isFullScreen = _layout->isFullScreen();
        connect(_layout, &LayoutProvider::changed, this, &ExpandFullScreenIcon::refresh);
    }
    connect(this, &QToolButton::clicked, this, &ExpandFullScreenIcon::toggle);
    render();
}

void ExpandFullScreenIcon::refresh()
{
    // The signal also reports other layout changes, which need no new icon.
    if (_layout && _layout->isFullScreen() != _isFullScreen) {
        _isFullScreen = _layout->isFullScreen();
        render();
    }
}

void ExpandFullScreenIcon::toggle()
{
    // The own state changes first, so a change signal caused by the call below finds equal values
    // and draws nothing again.
    _isFullScreen = !_isFullScreen;
    render();
    if (_layout)
        _layout->setLayoutDimension(_isFullScreen);
}

void ExpandFullScreenIcon::render()
{
    setIcon(QIcon(tintedSvg(_isFullScreen ? QStringLiteral(":/assets/images/factory/minfullscreen.svg")
                                          : QStringLiteral(":/assets/images/factory/fullscreen.svg"),
                            QSize(18, 18), QColor::fromRgb(TulvoColors::blue))));
    // The tooltip depends on the state as well as on the language.
    retranslate();
}

void ExpandFullScreenIcon::retranslate()
{
    setPlainToolTip(this, tulvoText(_isFullScreen ? QStringLiteral("LBLMinimize") : QStringLiteral("LBLMaximize")));
}

/*
 * Builds the strip at the top of the home layout from a window move area, which takes the free
 * width, and the window buttons. Each changed signal of the layout runs refresh(), which slides
 * the strip between its full height and 0 when full screen is switched.
 */
#include "presentation/screens/layouts/TulvoHeaderSection.h"

#include "domain/providers/LayoutProvider.h"
#include "presentation/screens/layouts/WindowControls.h"

#include <QHBoxLayout>
#include <QVariantAnimation>

TulvoHeaderSection::TulvoHeaderSection(LayoutProvider *layout, QWidget *parent) : QWidget(parent), _layout(layout)
{
    setObjectName(QStringLiteral("TulvoHeaderSection"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new WindowMoveArea(this), 1);
    _buttons = new WindowButtons(QColor(0xFF3C3C3C), this);
    row->addWidget(_buttons, 0, Qt::AlignTop);

    _heightAnimation = new QVariantAnimation(this);
    _heightAnimation->setDuration(200);
    connect(_heightAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setFixedHeight(value.toInt()); });
    // Without a layout state (a home page built outside the program) the bar stays shown.
    _isFullScreen = _layout && _layout->isFullScreen();
    setFixedHeight(_isFullScreen ? 0 : barHeight);
    if (_layout)
        connect(_layout, &LayoutProvider::changed, this, &TulvoHeaderSection::refresh);
}

// Runs only through the connection made when _layout is set, so _layout is not null here.
void TulvoHeaderSection::refresh()
{
    const bool fullScreen = _layout->isFullScreen();
    // The signal also reports other changes; without this return each of them would restart the
    // animation.
    if (fullScreen == _isFullScreen)
        return;
    _isFullScreen = fullScreen;
    _heightAnimation->stop();
    // setFixedHeight() keeps the maximum height equal to the present height, so a switch halfway
    // goes on from there, for example from 25 back to 40, without a jump.
    _heightAnimation->setStartValue(this->maximumHeight());
    _heightAnimation->setEndValue(fullScreen ? 0 : barHeight);
    _heightAnimation->start();
}

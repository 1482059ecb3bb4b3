/*
 * Lays out a strip of fixed height, with the window's move area on the left and its buttons on the
 * right, and paints the background itself.
 */
#include "presentation/screens/layouts/CustomAppBar.h"

#include "presentation/screens/layouts/WindowControls.h"
#include "presentation/startup/Constants.h"

#include <QHBoxLayout>
#include <QPainter>

CustomAppBar::CustomAppBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomAppBar"));
    setFixedHeight(preferredHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Stretch 1 gives this area the width the buttons leave.
    row->addWidget(new WindowMoveArea(this), 1);
    _buttons = new WindowButtons(QColor::fromRgb(TulvoColors::lightGrey), this);
    row->addWidget(_buttons);
}

void CustomAppBar::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor::fromRgb(TulvoColors::blue));
}

/*
 * Fills the exposed rectangle with the colour, and claims opaque painting just when the colour's
 * alpha is 255.
 */
#include "presentation/form-controls/FilledWidget.h"

#include <QPaintEvent>
#include <QPainter>

FilledWidget::FilledWidget(const QColor &color, QWidget *parent) : QWidget(parent), _color(color)
{
    setAttribute(Qt::WA_OpaquePaintEvent, color.alpha() == 255);
}

void FilledWidget::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), _color);
}

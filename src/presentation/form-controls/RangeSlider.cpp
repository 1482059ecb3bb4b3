/*
 * Maps whole values to positions along a track and back, and draws the two thumbs there. A press
 * chooses the thumb and moves it at once; moves then drag that thumb until the release. Both go
 * through dragTo(), which keeps the thumbs in order and emits the change.
 */
#include "presentation/form-controls/RangeSlider.h"

#include "presentation/startup/Constants.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
constexpr double thumbRadius = 8;
// Wider than the thumb's radius, so a thumb at either end is drawn whole.
constexpr double margin = 12;
} // namespace

RangeSlider::RangeSlider(int minimum, int maximum, QWidget *parent)
    : QWidget(parent), _minimum(minimum), _maximum(maximum), _start(minimum), _end(maximum),
      _active(QColor::fromRgb(TulvoColors::blue)), _inactive(buttonInActiveColor())
{
    // Two thumbs and a short track between them.
    setMinimumWidth(int(4 * thumbRadius + 2 * margin));
    setCursor(Qt::PointingHandCursor);
}

void RangeSlider::setRange(double start, double end)
{
    _start = std::clamp(start, double(_minimum), double(_maximum));
    _end = std::clamp(end, double(_minimum), double(_maximum));
    update();
}

// With a range of 0 to 100 and a width of 200, the span is 176, so 50 lies at 12 + 88 = 100.
double RangeSlider::xOf(double value) const
{
    const double span = width() - 2 * margin;
    return margin + span * (value - _minimum) / (_maximum - _minimum);
}

double RangeSlider::valueAt(double x) const
{
    // At least 1, so a widget no wider than its margins does not divide by zero.
    const double span = std::max(1.0, width() - 2 * margin);
    const double v = _minimum + (x - margin) / span * (_maximum - _minimum);
    return std::clamp(std::round(v), double(_minimum), double(_maximum)); // steps of 1
}

void RangeSlider::dragTo(bool startThumb, double value)
{
    value = std::clamp(std::round(value), double(_minimum), double(_maximum));
    // A thumb stops at the other one: with 20 to 60, dragging the start to 75 leaves it at 60.
    if (startThumb)
        _start = std::min(value, _end);
    else
        _end = std::max(value, _start);
    update();
    emit rangeChanged(_start, _end);
}

void RangeSlider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double y = height() / 2.0;
    const QColor active = isEnabled() ? _active : buttonInActiveColor();
    p.setPen(QPen(_inactive, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(margin, y), QPointF(width() - margin, y));
    p.setPen(QPen(active, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(xOf(_start), y), QPointF(xOf(_end), y));
    p.setPen(Qt::NoPen);
    p.setBrush(active);
    for (double v : {_start, _end})
        p.drawEllipse(QPointF(xOf(v), y), thumbRadius, thumbRadius);
    // While dragging, the thumb shows its value in degrees.
    if (_dragging >= 0) {
        const double v = _dragging == 0 ? _start : _end;
        const QString label = QString::number(std::lround(v)) + QStringLiteral("°C");
        p.setFont(tulvoFont(10));
        const QRectF box(xOf(v) - 22, 0, 44, y - thumbRadius - 1);
        p.setBrush(active);
        p.drawRoundedRect(box, 4, 4);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, label);
    }
}

void RangeSlider::mousePressEvent(QMouseEvent *event)
{
    const double x = event->position().x();
    // The nearer thumb is taken, and the start thumb when both are equally near.
    _dragging = std::abs(x - xOf(_start)) <= std::abs(x - xOf(_end)) && !(x > xOf(_end)) ? 0 : 1;
    // With both thumbs on one spot the distances tie, so the side of the press decides; otherwise
    // the end thumb could not be pulled away to the right.
    if (_start == _end)
        _dragging = x < xOf(_start) ? 0 : 1;
    dragTo(_dragging == 0, valueAt(x));
}

void RangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (_dragging < 0)
        return;
    const double v = valueAt(event->position().x());
    const double current = _dragging == 0 ? _start : _end;
    // Several mouse positions round to the same step, which is reported once.
    if (v != current)
        dragTo(_dragging == 0, v);
}

void RangeSlider::mouseReleaseEvent(QMouseEvent *)
{
    _dragging = -1;
    // Takes the value label away.
    update();
}

/*
 * Paints grey placeholder bars under a moving highlight. A timer requests a repaint about thirty
 * times a second; each paint turns the running clock into a sweep position and fills all the bars
 * as one path with one gradient. Late ticks therefore make the sweep coarser, not slower.
 */
#include "presentation/form-controls/TulvoTableShimmer.h"

#include "presentation/startup/Responsive.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

TulvoTableShimmer::TulvoTableShimmer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TulvoTableShimmer"));
    _clock.start();
    _tick.setInterval(33);
    connect(&_tick, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    _tick.start();
}

QList<QRectF> TulvoTableShimmer::bars(double w) const
{
    const double pad = 16;
    const double h = 40;
    // Shares of w follow the window's width, but these rows follow the widget's own.
    const double full = width() - 2 * pad;
    QList<QRectF> result;
    // Top line: one bar at the left, two at the right.
    result << QRectF(pad, pad, 0.15 * w, h);
    result << QRectF(width() - pad - 0.10 * w, pad, 0.10 * w, h);
    result << QRectF(width() - pad - 0.10 * w - 8 - 0.15 * w, pad, 0.15 * w, h);
    // Heading line of bars and gaps.
    double x = pad;
    const double y = pad + h + 10;
    const auto bar = [&](double share) {
        result << QRectF(x, y, share * w, h);
        x += share * w;
    };
    bar(0.15);
    x += 5;
    bar(0.06);
    x += 0.09 * w;
    bar(0.25);
    x += 0.07 * w;
    bar(0.17);
    x += 0.04 * w;
    bar(0.06);
    // Six full-width rows.
    double rowY = y + h + 30;
    for (int i = 0; i < 6; ++i) {
        result << QRectF(pad, rowY, full, h);
        rowY += h + 10;
    }
    return result;
}

void TulvoTableShimmer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base(0xE9, 0xE9, 0xE9);
    const QColor highlight(0xD7, 0xE1, 0xFC);
    const double t = sweepPosition(_clock.elapsed());
    // The gradient is one widget wide. At width 400 its highlight centre travels from -200 to
    // nearly 600, so the jump back to the start happens out of sight.
    QLinearGradient band(QPointF(-width() + 2 * width() * t, 0), QPointF(2 * width() * t, 0));
    band.setColorAt(0, base);
    band.setColorAt(0.35, base);
    band.setColorAt(0.5, highlight);
    band.setColorAt(0.65, base);
    band.setColorAt(1, base);
    QPainterPath path;
    for (const QRectF &r : bars(Responsive::windowWidth(this)))
        path.addRoundedRect(r, 10, 10);
    p.fillPath(path, band);
}

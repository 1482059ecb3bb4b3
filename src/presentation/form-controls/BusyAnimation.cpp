/*
 * Drives an angle from 0 to 380 radians over 150 seconds and draws the sync glyph at that angle.
 * Listeners of angleChanged can fetch a new pixmap() at each step.
 */
#include "presentation/form-controls/BusyAnimation.h"

#include "presentation/startup/Constants.h"
#include "presentation/startup/TulvoIcon.h"

#include <QPainter>
#include <QtMath>

BusyAnimation::BusyAnimation(QObject *parent) : QObject(parent), _animation(new QVariantAnimation(this))
{
    _animation->setStartValue(0.0);
    _animation->setEndValue(380.0);
    _animation->setDuration(150000);
    connect(_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { emit angleChanged(v.toDouble()); });
}

void BusyAnimation::start()
{
    // The flag outlasts the end of the run; only stopAndReset() permits another start.
    if (_started)
        return;
    _started = true;
    _animation->start();
}

void BusyAnimation::stopAndReset()
{
    _animation->stop();
    _animation->setCurrentTime(0);
    _started = false;
    emit angleChanged(0.0);
}

QPixmap BusyAnimation::pixmap(int size) const
{
    QPixmap glyph = TulvoIcon::pixmap(TulvoIcon::sync, size, QColor::fromRgb(TulvoColors::blue));
    QPixmap turned(size, size);
    turned.fill(Qt::transparent);
    QPainter p(&turned);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moves the origin to the centre, so the glyph turns in place. Halfway, 190 radians become
    // about 10886 degrees, some 30 turns.
    p.translate(size / 2.0, size / 2.0);
    p.rotate(qRadiansToDegrees(angle()));
    p.translate(-size / 2.0, -size / 2.0);
    p.drawPixmap(0, 0, glyph);
    return turned;
}

/*
 * Paints a glyph at the angle its animation holds at that moment: each value change only schedules
 * a repaint, and the paint reads the angle afresh, so no angle is stored here.
 */
#include "presentation/form-controls/TulvoAnimatedSyncICON.h"

#include "presentation/startup/Constants.h"
#include "presentation/startup/TulvoIcon.h"

#include <QPainter>
#include <QtMath>

TulvoAnimatedSyncICON::TulvoAnimatedSyncICON(QVariantAnimation *animation, std::function<void()> onTap, int size,
                                             QWidget *parent)
    : QAbstractButton(parent), _animation(animation), _onTap(std::move(onTap)), _size(size)
{
    setObjectName(QStringLiteral("animatedSyncIcon"));
    setFixedSize(_size, _size);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    if (_animation)
        connect(_animation, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (_onTap)
            _onTap();
    });
}

double TulvoAnimatedSyncICON::angle() const
{
    // The QPointer becomes null once the owner deletes the animation; the icon then stands upright
    // at 0.
    return _animation ? _animation->currentValue().toDouble() : 0.0;
}

void TulvoAnimatedSyncICON::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = devicePixelRatioF();
    const QPixmap glyph = TulvoIcon::pixmap(TulvoIcon::sync, _size, QColor::fromRgb(TulvoColors::blue), ratio);
    // The origin moves to the centre before the turn and back by half the size after it: a size of
    // 22 spans -11 to 11 and turns in place.
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(qRadiansToDegrees(angle()));
    p.translate(-_size / 2.0, -_size / 2.0);
    p.drawPixmap(QRectF(0, 0, _size, _size), glyph, QRectF(QPointF(0, 0), glyph.size()));
}

#include "presentation/form-controls/TulvoAvatar.h"

#include "presentation/startup/Constants.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

TulvoAvatar::TulvoAvatar(Params params, QWidget *parent) : QWidget(parent), _params(std::move(params))
{
    setFixedSize(_params.width, _params.height);
}

void TulvoAvatar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int d = std::min(width(), height());
    const QRectF circle((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(TulvoColors::avatarFill));
    p.drawEllipse(circle);
    p.setFont(tulvoFont(_params.fontSize.value_or(d * 0.36), QFont::Medium));
    p.setPen(QColor::fromRgb(TulvoColors::avatarGreen));
    p.drawText(circle, Qt::AlignCenter, _params.text);
}

TulvoFlagCircleAvatar::TulvoFlagCircleAvatar(Params params, QWidget *parent) : QWidget(parent), _params(std::move(params))
{
    setFixedSize(_params.diameter, _params.diameter);
    if (!_params.hideShadow) {
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(8);
        shadow->setOffset(0, 0);
        shadow->setColor(withOpacity(0xFF000000, 0.3));
        setGraphicsEffect(shadow);
    }
}

void TulvoFlagCircleAvatar::setAssetPath(const QString &path)
{
    _params.assetPath = path;
    update();
}

void TulvoFlagCircleAvatar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintFlag(&p, QRectF(rect()), _params.assetPath);
}

void TulvoFlagCircleAvatar::paintFlag(QPainter *painter, const QRectF &circle, const QString &assetPath)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addEllipse(circle);
    painter->setClipPath(clip);
    QSvgRenderer svg(assetPath);
    // Scaled to fill the circle, keeping the flag's proportions.
    const QSizeF natural = svg.defaultSize();
    const double scale = std::max(circle.width() / natural.width(), circle.height() / natural.height());
    const QSizeF drawn = natural * scale;
    svg.render(painter, QRectF(circle.center().x() - drawn.width() / 2, circle.center().y() - drawn.height() / 2,
                               drawn.width(), drawn.height()));
    painter->restore();
}

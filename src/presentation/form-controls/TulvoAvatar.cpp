#include "presentation/form-controls/TulvoAvatar.h"

#include "presentation/startup/Constants.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cmath>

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

namespace {

// The flag's soft shadow. Qt's drop shadow renders the widget and blurs it
// on every paint of the window around it (each loader shown over a page);
// the flag changes only with its picture, so the flag with its shadow is
// composed once, by the same drop-shadow effect, and then drawn as it is.
class FlagShadow : public QGraphicsDropShadowEffect {
public:
    explicit FlagShadow(TulvoFlagCircleAvatar *flag) : QGraphicsDropShadowEffect(flag), _flag(flag)
    {
        setBlurRadius(8);
        setOffset(0, 0);
        setColor(withOpacity(0xFF000000, 0.3));
    }

    void forget() { _composed = QPixmap(); }

protected:
    void draw(QPainter *painter) override
    {
        // Composed in device pixels: drawn as it is only where the page is
        // neither scaled nor placed between pixels.
        const QTransform transform = painter->worldTransform();
        const bool unscaled = transform.type() <= QTransform::TxTranslate && transform.dx() == std::round(transform.dx())
                              && transform.dy() == std::round(transform.dy());
        if (!unscaled || painter->device()->devicePixelRatio() != 1.0) {
            QGraphicsDropShadowEffect::draw(painter);
            return;
        }
        const QRect area = boundingRectFor(QRectF(_flag->rect())).toAlignedRect();
        if (_composed.isNull() || _composedSize != _flag->size())
            composeOrShare(area);
        painter->drawPixmap(area.topLeft(), _composed);
    }

    void sourceChanged(ChangeFlags flags) override
    {
        // Qt reports the source invalidated whenever the window around the
        // flag is repainted (a loader shown over a page); the flag itself is
        // then unchanged. The picture follows only a new flag (setAssetPath)
        // or a new size (checked in draw), or a flag that came or went.
        if (flags != ChangeFlags(SourceInvalidated))
            forget();
        QGraphicsDropShadowEffect::sourceChanged(flags);
    }

private:
    // The same flag with the same shadow looks the same in every window: a
    // new frame (each login builds one) takes the picture composed before
    // instead of reading the flag's drawing and blurring it again.
    void composeOrShare(const QRect &area)
    {
        const QString key = QStringLiteral("tulvoFlagShadow|%1,%2,%3,%4|%5,%6,%7|")
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())
                                .arg(blurRadius())
                                .arg(offset().x())
                                .arg(offset().y())
                            + color().name(QColor::HexArgb) + QLatin1Char('|') + _flag->assetPath();
        if (QPixmapCache::find(key, &_composed)) {
            _composedSize = _flag->size();
            return;
        }
        compose(area);
        QPixmapCache::insert(key, _composed);
    }

    // The flag drawn with this effect's shadow on a transparent picture the
    // size of the area the effect paints.
    void compose(const QRect &area)
    {
        QPixmap flag(_flag->size());
        flag.fill(Qt::transparent);
        {
            QPainter painter(&flag);
            TulvoFlagCircleAvatar::paintFlag(&painter, QRectF(_flag->rect()), _flag->assetPath());
        }
        QGraphicsScene scene;
        auto *item = scene.addPixmap(flag);
        auto *shadow = new QGraphicsDropShadowEffect;
        shadow->setBlurRadius(blurRadius());
        shadow->setOffset(offset());
        shadow->setColor(color());
        item->setGraphicsEffect(shadow);
        QImage composed(area.size(), QImage::Format_ARGB32_Premultiplied);
        composed.fill(Qt::transparent);
        {
            QPainter painter(&composed);
            scene.render(&painter, QRectF(QPointF(0, 0), area.size()), QRectF(area));
        }
        _composed = QPixmap::fromImage(composed);
        _composedSize = _flag->size();
    }

    TulvoFlagCircleAvatar *_flag;
    QPixmap _composed;
    QSize _composedSize;
};

} // namespace

TulvoFlagCircleAvatar::TulvoFlagCircleAvatar(Params params, QWidget *parent) : QWidget(parent), _params(std::move(params))
{
    setFixedSize(_params.diameter, _params.diameter);
    if (!_params.hideShadow)
        setGraphicsEffect(new FlagShadow(this));
}

void TulvoFlagCircleAvatar::setAssetPath(const QString &path)
{
    // Set again with the same flag on every reload of the page around it:
    // the composed flag and its shadow still hold.
    if (path == _params.assetPath)
        return;
    _params.assetPath = path;
    if (auto *shadow = dynamic_cast<FlagShadow *>(graphicsEffect()))
        shadow->forget();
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

/*
 * Renders an SVG in a single colour and keeps each finished pixmap in a static hash, so a repeated
 * request skips parsing and painting.
 */
#include "presentation/form-controls/TintedSvg.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QPixmap drawnTintedSvg(const QString &resourcePath, const QSize &size, const QColor &color)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(resourcePath).render(&p, QRectF(QPointF(0, 0), size));
    // SourceIn keeps the alpha already drawn and replaces its colour, so the fill tints the shapes
    // and leaves the ground transparent.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(pixmap.rect(), color);
    return pixmap;
}

} // namespace

// Drawn once per picture, size and colour and then shared.
QPixmap tintedSvg(const QString &resourcePath, const QSize &size, const QColor &color)
{
    static QHash<QString, QPixmap> cache;
    const QString key =
        QStringLiteral("%1|%2x%3|%4").arg(resourcePath).arg(size.width()).arg(size.height()).arg(color.rgba());
    auto it = cache.constFind(key);
    if (it == cache.cend())
        it = cache.insert(key, drawnTintedSvg(resourcePath, size, color));
    return *it;
}

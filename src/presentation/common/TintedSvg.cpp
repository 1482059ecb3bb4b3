/*
 * Renders an SVG stretched to the given size and recolours it with a single colour.
 */
#include "presentation/common/TintedSvg.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap tintedSvg(const QString &resourcePath, const QSize &size, const QColor &color)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(resourcePath).render(&p, QRectF(QPointF(0, 0), size));
    // SourceIn keeps the alpha already drawn, so the fill colours only the shape.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(pixmap.rect(), color);
    return pixmap;
}

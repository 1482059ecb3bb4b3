/*
 * Draws an SVG centred in a transparent pixmap, sharp at the given pixel ratio; an unreadable file
 * gives the blank pixmap.
 */
#include "presentation/common/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap svgPicture(const QString &resourcePath, const QSize &box, qreal devicePixelRatio)
{
    QPixmap pixmap(box * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resourcePath);
    if (!renderer.isValid())
        return pixmap;
    QSizeF size = renderer.defaultSize();
    // A 200x200 drawing in a 100x50 box becomes 50x50, placed at x 25, y 0.
    size.scale(box, Qt::KeepAspectRatio);
    const QRectF target(QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, target);
    return pixmap;
}

/*
 * Renders SVG pictures into pixmaps and keeps the results for the life of the process. svgPicture
 * settles the pixel ratio, looks in its cache and calls drawnPicture only on a miss. A picture
 * that cannot be loaded is cached too, as a transparent pixmap of the same size.
 */
#include "presentation/startup/SvgPicture.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QPixmap drawnPicture(const QString &resourcePath, const QSize &box, qreal devicePixelRatio)
{
    QPixmap pixmap(box * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resourcePath);
    if (!renderer.isValid())
        return pixmap;
    QSizeF size = renderer.defaultSize();
    size.scale(box, Qt::KeepAspectRatio);
    // A square picture in a box of 180 by 48 is scaled to 48 by 48 and starts at x = (180 - 48) /
    // 2 = 66, y = 0.
    const QRectF target(QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, target);
    return pixmap;
}

} // namespace

// Drawn once per picture, box and pixel ratio and then shared (the screens
// that show them are built again each time they open).
QPixmap svgPicture(const QString &resourcePath, const QSize &box, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 0)
        devicePixelRatio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(resourcePath).arg(box.width()).arg(box.height()).arg(devicePixelRatio);
    auto it = cache.constFind(key);
    if (it == cache.cend())
        it = cache.insert(key, drawnPicture(resourcePath, box, devicePixelRatio));
    return *it;
}

#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// An SVG picture in its own colours, fitted into the box with its aspect
// ratio kept (centred), drawn for a pixel density: unless one is given, the
// highest of the screens' (a picture drawn denser than its screen is scaled
// down again by every new label that paints it).
QPixmap svgPicture(const QString &resourcePath, const QSize &box, qreal devicePixelRatio = 0);

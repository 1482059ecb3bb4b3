#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// An SVG picture in its own colours, fitted into the box with its aspect
// ratio kept (centred), at the screen's pixel density.
QPixmap svgPicture(const QString &resourcePath, const QSize &box, qreal devicePixelRatio = 2.0);

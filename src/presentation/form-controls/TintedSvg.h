#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

// An SVG picture drawn in one colour (its shapes filled with the colour).
QPixmap tintedSvg(const QString &resourcePath, const QSize &size, const QColor &color);

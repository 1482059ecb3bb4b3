#include "PathParameter.h"

#include "NetworkErrors.h"

#include <QUrl>

QString PathParameter::encoded() const
{
    QStringList parts;
    for (const QString &segment : _segments) {
        if (segment == QLatin1String(".") || segment == QLatin1String(".."))
            throw InvalidPathSegment("path parameter \"" + segment.toStdString() + "\" is not allowed");
        parts << QString::fromLatin1(QUrl::toPercentEncoding(segment));
    }
    return parts.join(QLatin1Char('/'));
}

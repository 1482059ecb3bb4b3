#include "PathParameter.h"

#include "NetworkErrors.h"

#include <QUrl>

QString PathParameter::encoded() const
{
    QStringList parts;
    for (const QString &segment : _segments) {
        if (segment == QLatin1String(".") || segment == QLatin1String(".."))
            throw InvalidPathSegment("path parameter \"" + segment.toStdString() + "\" is not allowed");
        // A comma cannot split a segment, so it travels bare: the server takes
        // a list of e-mail addresses separated by commas in one segment.
        parts << QString::fromLatin1(QUrl::toPercentEncoding(segment, ","));
    }
    return parts.join(QLatin1Char('/'));
}

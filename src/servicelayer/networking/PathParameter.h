#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

// The path parameters of a request, each travelling as exactly one path
// segment: every value is percent-encoded on its own, so a "/", "?" or "%"
// inside a value never changes the endpoint. Repositories pass several
// parameters as a list, never joined with "/" themselves:
//
//     APIManager::get("api/v1/Users", userId);                     // one segment
//     APIManager::get("api/v1/LogBook/Status", {logBookID, lang}); // two segments
//
// An empty single parameter adds nothing to the path.
class PathParameter {
public:
    PathParameter() = default;
    PathParameter(const QString &segment) { if (!segment.isEmpty()) _segments << segment; }
    PathParameter(const char *segment) : PathParameter(QString::fromUtf8(segment)) {}
    PathParameter(std::initializer_list<QString> segments) : _segments(segments) {}
    static PathParameter segments(const QStringList &segments)
    {
        PathParameter p;
        p._segments = segments;
        return p;
    }

    bool isEmpty() const { return _segments.isEmpty(); }
    const QStringList &values() const { return _segments; }

    // The segments percent-encoded and joined with "/". Throws
    // InvalidPathSegment for "." and "..", which no encoding keeps from being
    // read as a move up the path.
    QString encoded() const;

private:
    QStringList _segments;
};

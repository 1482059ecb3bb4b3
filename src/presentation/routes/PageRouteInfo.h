#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>

#include "domain/model/common/CommonValues.h"

// A text usable as a template argument, so that a route's class name can be
// part of its type (the route is named after its class).
template <std::size_t N>
struct FixedString {
    char data[N]{};
    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, data); }
    QString toString() const { return QString::fromLatin1(data, N - 1); }
};

namespace routeargs {

inline QString valueText(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString valueText(qint64 v) { return QString::number(v); }
inline QString valueText(const QString &v) { return v; }
inline QString valueText(const CommonValues &) { return QStringLiteral("Instance of 'CommonValues'"); }
template <class T>
QString valueText(const std::optional<T> &v)
{
    return v ? valueText(*v) : QStringLiteral("null");
}

// Collects "name: value" pairs for the text form of an argument record.
struct TextWriter {
    QStringList parts;
    template <class T>
    void operator()(const char *name, const T &value)
    {
        parts << QString::fromLatin1(name) + QStringLiteral(": ") + valueText(value);
    }
};

} // namespace routeargs

// Text form of an argument record: its class name and, in curly braces, its
// fields in declared order ("DashboardRouteArgs{key: null, showSampleLogBookWarning: false}").
template <class Args>
QString routeArgsText(const Args &args)
{
    routeargs::TextWriter writer;
    args.fields(writer);
    return Args::className.toString() + QLatin1Char('{') + writer.parts.join(QStringLiteral(", "))
        + QLatin1Char('}');
}

// Type-erased holder so that one route description can carry any record.
class RouteArgsBase {
public:
    virtual ~RouteArgsBase() = default;
    virtual QString toString() const = 0;
};

template <class Args>
class RouteArgsHolder final : public RouteArgsBase {
public:
    explicit RouteArgsHolder(Args args) : value(std::move(args)) {}
    QString toString() const override { return routeArgsText(value); }
    const Args value;
};

// An immutable description of a screen to show: the route's name, its
// argument record (or none) and, for the home route, the child routes of the
// nested outlet.
class PageRouteInfo {
public:
    PageRouteInfo() = default;
    PageRouteInfo(QString name, std::shared_ptr<const RouteArgsBase> args = {},
                  QList<PageRouteInfo> children = {})
        : _name(std::move(name)), _args(std::move(args)), _children(std::move(children))
    {
    }

    const QString &routeName() const { return _name; }
    const RouteArgsBase *args() const { return _args.get(); }
    const QList<PageRouteInfo> &initialChildren() const { return _children; }
    bool isValid() const { return !_name.isEmpty(); }

    // The record carried by the route, or a record of defaults when the route
    // arrived without one (screens are then built from the defaults).
    template <class Args>
    Args argsOr() const
    {
        if (auto *holder = dynamic_cast<const RouteArgsHolder<Args> *>(_args.get()))
            return holder->value;
        return Args{};
    }

private:
    QString _name;
    std::shared_ptr<const RouteArgsBase> _args;
    QList<PageRouteInfo> _children;
};

// A route without arguments: `CreateDQRoute()`.
template <FixedString Name>
class PlainRoute : public PageRouteInfo {
public:
    static QString name() { return Name.toString(); }
    PlainRoute() : PageRouteInfo(name()) {}
};

// A route with an argument record, built with designated initializers:
// `LogBookViewRoute({.logId = id})`.
template <FixedString Name, class A>
class ArgsRoute : public PageRouteInfo {
public:
    using Args = A;
    static QString name() { return Name.toString(); }
    explicit ArgsRoute(Args args = {})
        : PageRouteInfo(name(), std::make_shared<RouteArgsHolder<Args>>(std::move(args)))
    {
    }
};

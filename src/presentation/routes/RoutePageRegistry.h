#pragma once

#include "presentation/routes/PageRouteInfo.h"

#include <QHash>
#include <QWidget>
#include <functional>

// Maps a route name to the builder of its page. Screens register one builder
// per route (see RouteTable.cpp); a route without a builder gets a plain
// placeholder page until its screen exists.
class RoutePageRegistry {
public:
    using Builder = std::function<QWidget *(const PageRouteInfo &)>;

    void add(const QString &routeName, Builder builder)
    {
        _builders.insert(routeName, [builder = std::move(builder)](const PageRouteInfo &route, QWidget *) {
            return builder(route);
        });
    }

    // A route with arguments: the builder receives the route's record, or a
    // record of defaults when the route arrived without one.
    template <class Route, class F>
        requires std::is_invocable_r_v<QWidget *, F, const typename Route::Args &>
    void add(F builder)
    {
        add(Route::name(), [builder](const PageRouteInfo &route) {
            return builder(route.argsOr<typename Route::Args>());
        });
    }

    // A route without arguments.
    template <class Route, class F>
        requires std::is_invocable_r_v<QWidget *, F>
    void add(F builder)
    {
        add(Route::name(), [builder](const PageRouteInfo &) { return builder(); });
    }

    // A route without arguments whose page is built in its place: the
    // builder receives the parent the page will have. A page with style
    // sheets built elsewhere and then placed has its whole tree's style
    // resolved again.
    template <class Route, class F>
        requires std::is_invocable_r_v<QWidget *, F, QWidget *>
    void add(F builder)
    {
        _builders.insert(Route::name(), [builder](const PageRouteInfo &, QWidget *parent) { return builder(parent); });
    }

    // A route with arguments whose page is built in its place.
    template <class Route, class F>
        requires std::is_invocable_r_v<QWidget *, F, const typename Route::Args &, QWidget *>
    void add(F builder)
    {
        _builders.insert(Route::name(), [builder](const PageRouteInfo &route, QWidget *parent) {
            return builder(route.argsOr<typename Route::Args>(), parent);
        });
    }

    bool has(const QString &routeName) const { return _builders.contains(routeName); }

    // Builds the route's page; the caller owns it. A builder that builds its
    // page in its place makes it a child of parent; the others leave it
    // without a parent.
    QWidget *build(const PageRouteInfo &route, QWidget *parent = nullptr) const;

private:
    QHash<QString, std::function<QWidget *(const PageRouteInfo &, QWidget *)>> _builders;
};

// Stand-in page of a route whose screen is not built yet: a translated "not
// available yet" message.
class RoutePlaceholderPage : public QWidget {
    Q_OBJECT
public:
    explicit RoutePlaceholderPage(const PageRouteInfo &route, QWidget *parent = nullptr);
};

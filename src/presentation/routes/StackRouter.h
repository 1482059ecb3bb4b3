#pragma once

#include "presentation/routes/PageRouteInfo.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStackedWidget>

class AppRouter;

// One level of navigation: a stack of routes whose top page is shown in an
// outlet. The root level holds the login and home routes; the home page's
// nested outlet holds one child screen at a time. A route this level does not
// know is handed to the level above.
class StackRouter : public QObject {
    Q_OBJECT
public:
    StackRouter(AppRouter *app, QStackedWidget *outlet, QStringList knownRoutes, StackRouter *parentRouter);

    // The router of the nearest outlet that holds the widget (the home
    // outlet for the child screens, the root router for login and home).
    static StackRouter *of(const QWidget *widget);

    bool knows(const QString &routeName) const { return _knownRoutes.contains(routeName); }
    StackRouter *parentRouter() const { return _parentRouter; }
    QStackedWidget *outlet() const { return _outlet; }

    // Replaces the top route (or hands the route up when this level does not
    // know it). Resolves to false when a guard refused the navigation.
    QCoro::Task<bool> replace(PageRouteInfo route);
    // Puts a route on top of the stack (only the guard pushes).
    QCoro::Task<bool> push(PageRouteInfo route);
    // Removes the top route unless it is the last one.
    bool pop();

    int depth() const { return int(_stack.size()); }
    QString topRouteName() const;
    PageRouteInfo topRoute() const;
    QWidget *topPage() const;
    QStringList stackRouteNames() const;

signals:
    void topRouteChanged(const QString &routeName);

private:
    struct Entry {
        PageRouteInfo route;
        QPointer<QWidget> page;
    };
    QCoro::Task<bool> navigate(PageRouteInfo route, bool replaceTop);
    QWidget *buildPage(const PageRouteInfo &route);
    void removeTop();
    void showTop();

    AppRouter *_app;
    QPointer<QStackedWidget> _outlet;
    QStringList _knownRoutes;
    QPointer<StackRouter> _parentRouter;
    QList<Entry> _stack;
};

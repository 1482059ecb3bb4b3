#pragma once

#include "presentation/routes/AppRoutes.h"
#include "presentation/routes/RoutePageRegistry.h"
#include "presentation/routes/StackRouter.h"

#include <QHash>
#include <QPointer>
#include <memory>

class AuthGuard;
class AuthService;
class RouteGuard;

// The program's single root router: the login route and the guarded home
// route at the top level; every other screen is a child of the home route,
// shown in the home page's nested outlet.
class AppRouter : public QObject {
    Q_OBJECT
public:
    // Object name of the QStackedWidget a home page provides as nested outlet.
    static inline const QString nestedOutletName = QStringLiteral("homeOutlet");

    explicit AppRouter(QObject *parent = nullptr);
    ~AppRouter() override;

    // The root outlet; the window places it (and then owns it).
    QStackedWidget *rootOutlet() const { return _rootOutlet; }
    StackRouter *root() const { return _root; }
    // The router of the home page's outlet while the home route is shown.
    StackRouter *nested() const { return _nested; }

    RoutePageRegistry &pages() { return _pages; }
    const RoutePageRegistry &pages() const { return _pages; }
    AuthService *authService() const { return _authService; }
    RouteGuard *guardFor(const QString &routeName) const { return _guards.value(routeName); }

    // Every route name in route-table order: the two top-level routes, then
    // the children of the home route.
    static QStringList topLevelRouteNames();
    // The children of the home route, in the order of the route table.
    static QStringList homeChildRouteNames();
    static QStringList allRouteNames();

    // Shows the initial route (login).
    QCoro::Task<bool> start();

    // Called by the root level after a page was built, so that the home page's
    // nested outlet gets its router and initial child.
    void attachNestedOutlet(QWidget *homePage, const PageRouteInfo &homeRoute);

signals:
    void navigated(const QString &routeName);

private:
    void guardChanged();

    QPointer<QStackedWidget> _rootOutlet;
    StackRouter *_root;
    QPointer<StackRouter> _nested;
    RoutePageRegistry _pages;
    AuthService *_authService;
    std::unique_ptr<AuthGuard> _authGuard;
    QHash<QString, RouteGuard *> _guards;
};

// The screens' page builders, one line per route (RouteTable.cpp).
void registerScreenPages(RoutePageRegistry &pages);

/*
 * Keeps a stack of routes and their pages in step with a QStackedWidget. Both push and replace run
 * through navigate, which hands an unknown route to the parent router, waits for the route's
 * guard, builds the page and only then changes the stack. showTop then brings the top page forward
 * and emits topRouteChanged; pop uses the same removeTop and showTop pair.
 */
#include "presentation/routes/StackRouter.h"

#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/routes/RouteGuard.h"
#include "presentation/startup/TulvoWidget.h"
#include "servicelayer/components/Errorlog.h"

// The outlet becomes the QObject parent, so the router is destroyed with it and of() can find it
// among the outlet's direct children.
StackRouter::StackRouter(AppRouter *app, QStackedWidget *outlet, QStringList knownRoutes, StackRouter *parentRouter)
    : QObject(outlet), _app(app), _outlet(outlet), _knownRoutes(std::move(knownRoutes)), _parentRouter(parentRouter)
{
}

StackRouter *StackRouter::of(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QStackedWidget *>(w)) {
            // A stacked widget without a router of its own is passed over and the walk goes on
            // upwards.
            if (auto *router = w->findChild<StackRouter *>(QString(), Qt::FindDirectChildrenOnly))
                return router;
        }
    }
    return nullptr;
}

QCoro::Task<bool> StackRouter::replace(PageRouteInfo route)
{
    return navigate(std::move(route), true);
}

QCoro::Task<bool> StackRouter::push(PageRouteInfo route)
{
    return navigate(std::move(route), false);
}

QCoro::Task<bool> StackRouter::navigate(PageRouteInfo route, bool replaceTop)
{
    if (!knows(route.routeName())) {
        if (_parentRouter)
            co_return co_await _parentRouter->navigate(std::move(route), replaceTop);
        qWarning("Unknown route %s", qPrintable(route.routeName()));
        co_return false;
    }
    // The guard may suspend this coroutine for long enough that the router is destroyed, so self
    // is tested before a member is used again.
    QPointer<StackRouter> self(this);
    if (RouteGuard *guard = _app->guardFor(route.routeName())) {
        const bool admitted = co_await guard->onNavigation(route, this);
        if (!admitted || !self)
            co_return false;
    }
    QWidget *page = buildPage(route);
    // Must be read before addWidget, which makes the outlet the parent of any page.
    const bool builtInPlace = page->parentWidget() == _outlet;
    // From the stack A, B a replace with C gives A, C, while a push gives A, B, C.
    if (replaceTop && !_stack.isEmpty())
        removeTop();
    _stack.append({route, page});
    _outlet->addWidget(page);
    // A page built before it had its place in the window sized its texts
    // for a window of no size class (a dashboard title drawn small after a
    // logbook was closed): now in the window, it sizes them again.
    if (!builtInPlace)
        broadcastSizeClassChange(page);
    _app->attachNestedOutlet(page, route);
    showTop();
    co_return true;
}

// A page that cannot be built is logged and replaced by the error box.
QWidget *StackRouter::buildPage(const PageRouteInfo &route)
{
    try {
        return _app->pages().build(route, _outlet.data());
    } catch (...) {
        Errorlog::capture(QStringLiteral("DalmiTulvo"), QStringLiteral("build"), QStringLiteral("main"),
                          Errorlog::currentErrorText(), QString(), _outlet.data());
        return new TulvoErrorContainer;
    }
}

bool StackRouter::pop()
{
    // The last entry stays, so a pop never leaves the outlet without a route.
    if (_stack.size() < 2)
        return false;
    removeTop();
    showTop();
    return true;
}

void StackRouter::removeTop()
{
    Entry top = _stack.takeLast();
    if (top.page) {
        // removeWidget only takes the page out of the outlet; deleteLater then lets a handler
        // still running inside that page return first.
        _outlet->removeWidget(top.page);
        top.page->hide();
        top.page->deleteLater();
    }
}

void StackRouter::showTop()
{
    if (_stack.isEmpty())
        return;
    if (QWidget *page = _stack.last().page)
        _outlet->setCurrentWidget(page);
    emit topRouteChanged(topRouteName());
}

QString StackRouter::topRouteName() const
{
    return _stack.isEmpty() ? QString() : _stack.last().route.routeName();
}

PageRouteInfo StackRouter::topRoute() const
{
    return _stack.isEmpty() ? PageRouteInfo() : _stack.last().route;
}

QWidget *StackRouter::topPage() const
{
    return _stack.isEmpty() ? nullptr : _stack.last().page.data();
}

QStringList StackRouter::stackRouteNames() const
{
    QStringList names;
    for (const Entry &e : _stack)
        names << e.route.routeName();
    return names;
}

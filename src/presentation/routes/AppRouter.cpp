#include "presentation/routes/AppRouter.h"

#include "presentation/routes/AuthGuard.h"
#include "presentation/routes/AuthService.h"
#include "presentation/routes/StepRegistry.h"

#include <QVBoxLayout>

QStringList AppRouter::homeChildRouteNames()
{
    QStringList names{DashboardRoute::name(), LogbookRoute::name(), LogBookViewRoute::name(), CreateDQRoute::name()};
    // The step routes of each qualification; a recurring kind's list (the
    // maintenance and repair lists) before its qualifications' steps.
    for (const RegisteredQualification &registered : registeredQualifications()) {
        if (registered.qualification->listRoute)
            names << registered.qualification->listRoute().routeName();
        for (const StepDescription *step : registered.steps)
            names << step->routeName;
    }
    names << TulvoSettingsRoute::name();
    return names;
}

namespace {

// Home page used until the home layout registers its own: just the outlet.
class PlainHomePage : public QWidget {
public:
    PlainHomePage()
    {
        setObjectName(HomeRoute::name());
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *outlet = new QStackedWidget(this);
        outlet->setObjectName(AppRouter::nestedOutletName);
        layout->addWidget(outlet);
    }
};

} // namespace

AppRouter::AppRouter(QObject *parent)
    : QObject(parent),
      _rootOutlet(new QStackedWidget),
      _root(new StackRouter(this, _rootOutlet, topLevelRouteNames(), nullptr)),
      _authService(new AuthService(this)),
      _authGuard(std::make_unique<AuthGuard>(_authService))
{
    _rootOutlet->setObjectName(QStringLiteral("rootOutlet"));
    _guards.insert(HomeRoute::name(), _authGuard.get());
    _pages.add<HomeRoute>([] { return new PlainHomePage; });
    registerScreenPages(_pages);
    connect(_root, &StackRouter::topRouteChanged, this, &AppRouter::navigated);
    connect(_authService, &AuthService::changed, this, &AppRouter::guardChanged);
}

AppRouter::~AppRouter()
{
    // The outlet belongs to the window once placed; otherwise it is ours.
    if (_rootOutlet && !_rootOutlet->parent())
        delete _rootOutlet.data();
}

QStringList AppRouter::topLevelRouteNames()
{
    return {AuthenticationRoute::name(), HomeRoute::name()};
}

QStringList AppRouter::allRouteNames()
{
    return topLevelRouteNames() + homeChildRouteNames();
}

QCoro::Task<bool> AppRouter::start()
{
    return _root->replace(AuthenticationRoute());
}

void AppRouter::attachNestedOutlet(QWidget *homePage, const PageRouteInfo &homeRoute)
{
    if (homeRoute.routeName() != HomeRoute::name())
        return;
    auto *outlet = homePage->findChild<QStackedWidget *>(nestedOutletName);
    if (!outlet) {
        qWarning("The home page has no nested outlet");
        return;
    }
    _nested = new StackRouter(this, outlet, homeChildRouteNames(), _root);
    connect(_nested, &StackRouter::topRouteChanged, this, &AppRouter::navigated);
    QList<PageRouteInfo> children = homeRoute.initialChildren();
    if (children.isEmpty())
        children << DashboardRoute();
    for (const PageRouteInfo &child : children)
        _nested->push(child);
}

// The guard decides again on the route that is shown; a refusal puts the
// login route back on top.
void AppRouter::guardChanged()
{
    if (_root->topRouteName() == HomeRoute::name())
        _authGuard->onNavigation(HomeRoute(), _root);
}

#include "presentation/routes/AppRouter.h"

#include "presentation/screens/common/AcceptanceStepScreen.h"
#include "presentation/screens/dq/CreateDQScreen.h"
#include "presentation/screens/dq/DQBalanceWeighingSystemStep2Screen.h"
#include "presentation/screens/dq/DQDecisonForBalanceStep5Screen.h"
#include "presentation/screens/dq/DQDescriptionStep1Screen.h"
#include "presentation/screens/dq/DQDocumentationStep3Screen.h"
#include "presentation/screens/dq/DQServicePerformanceStep4Screen.h"
#include "presentation/screens/dq/DQSteps.h"
#include "presentation/screens/dashboard/DashboardScreen.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/logbook/LogBookViewScreen.h"
#include "presentation/screens/logbook/LogbookScreen.h"
#include "presentation/screens/login/AuthenticationScreen.h"
#include "presentation/screens/settings/TulvoSettingsScreen.h"

// One line per screen: the route's page builder, for example
//
//   pages.add<DashboardRoute>([](const DashboardRouteArgs &args) {
//       return new DashboardScreen(args.showSampleLogBookWarning);
//   });
//   pages.add<TulvoSettingsRoute>([] { return new TulvoSettingsScreen; });
//
// A home page registered here must hold a QStackedWidget named
// AppRouter::nestedOutletName, the outlet of the child screens. Routes not
// listed show a placeholder page until their screen is added.
void registerScreenPages(RoutePageRegistry &pages)
{
    pages.add<AuthenticationRoute>([] { return new AuthenticationScreen; });
    pages.add<HomeRoute>([] { return new HomeScreen; });
    pages.add<DashboardRoute>([](const DashboardRouteArgs &args) {
        return new DashboardScreen(args.showSampleLogBookWarning);
    });
    pages.add<TulvoSettingsRoute>([] { return new TulvoSettingsScreen; });
    pages.add<CreateDQRoute>([] { return new CreateDQScreen; });
    pages.add<DQDescriptionStep1Route>([](const DQDescriptionStep1RouteArgs &a) { return new DQDescriptionStep1Screen(a); });
    pages.add<DQBalanceWeighingSystemStep2Route>(
        [](const DQBalanceWeighingSystemStep2RouteArgs &a) { return new DQBalanceWeighingSystemStep2Screen(a); });
    pages.add<DQDocumentationStep3Route>(
        [](const DQDocumentationStep3RouteArgs &a) { return new DQDocumentationStep3Screen(a); });
    pages.add<DQServicePerformanceStep4Route>(
        [](const DQServicePerformanceStep4RouteArgs &a) { return new DQServicePerformanceStep4Screen(a); });
    pages.add<DQDecisonForBalanceStep5Route>(
        [](const DQDecisonForBalanceStep5RouteArgs &a) { return new DQDecisonForBalanceStep5Screen(a); });
    pages.add<DQAcceptanceStep6Route>([](const DQAcceptanceStep6RouteArgs &a) { return new AcceptanceStepScreen(dqAcceptance(), dqRouteValues(a)); });
    pages.add<LogbookRoute>([] { return new LogbookScreen; });
    pages.add<LogBookViewRoute>(
        [](const LogBookViewRouteArgs &args) { return new LogBookViewScreen(args.logId.value_or(QString())); });
}

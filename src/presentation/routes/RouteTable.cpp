#include "presentation/routes/AppRouter.h"
#include "presentation/routes/StepRegistry.h"

#include "presentation/screens/dq/CreateDQScreen.h"
#include "presentation/screens/mq/MaintenanceQualificationListScreen.h"
#include "presentation/screens/rq/RepairQualificationListScreen.h"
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
// The step pages come from the steps' descriptions (registerStepPages). A
// home page registered here must hold a QStackedWidget named
// AppRouter::nestedOutletName, the outlet of the child screens. Routes not
// listed show a placeholder page until their screen is added.
void registerScreenPages(RoutePageRegistry &pages)
{
    pages.add<AuthenticationRoute>([] { return new AuthenticationScreen; });
    // The frame is built in the window: moved there afterwards, its style
    // sheets had every control of it polished again.
    pages.add<HomeRoute>([](QWidget *parent) { return new HomeScreen(parent); });
    // Built in its place too: its list may be there at once (sent during
    // the login) and is then built in the constructor.
    pages.add<DashboardRoute>([](const DashboardRouteArgs &args, QWidget *parent) {
        return new DashboardScreen(args.showSampleLogBookWarning, parent);
    });
    pages.add<TulvoSettingsRoute>([] { return new TulvoSettingsScreen; });
    pages.add<CreateDQRoute>([] { return new CreateDQScreen; });
    pages.add<MaintenanceQualificationListRoute>([] { return new MaintenanceQualificationListScreen; });
    pages.add<RepairQualificationListRoute>([] { return new RepairQualificationListScreen; });
    pages.add<LogbookRoute>([] { return new LogbookScreen; });
    pages.add<LogBookViewRoute>(
        [](const LogBookViewRouteArgs &args) { return new LogBookViewScreen(args.logId.value_or(QString())); });
    registerStepPages(pages);
}

#include "presentation/routes/AppRouter.h"

// One line per screen: the route's page builder. Routes not listed here show a
// placeholder page until their screen is added.
void registerScreenPages(RoutePageRegistry &pages)
{
    Q_UNUSED(pages);
}

#pragma once

#include "presentation/routes/PageRouteInfo.h"

#include <QCoro/QCoroTask>

class StackRouter;

// Decides whether a navigation to a guarded route proceeds.
class RouteGuard {
public:
    virtual ~RouteGuard() = default;
    virtual QCoro::Task<bool> onNavigation(PageRouteInfo route, StackRouter *router) = 0;
};

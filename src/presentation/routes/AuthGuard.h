#pragma once

#include "presentation/routes/RouteGuard.h"

class AuthService;

// Admits the home route only while the secure store's "authenticated" reads
// exactly "true"; otherwise the login route stays (or becomes) the one shown.
class AuthGuard : public RouteGuard {
public:
    explicit AuthGuard(AuthService *authService) : _authService(authService) {}

    QCoro::Task<bool> onNavigation(PageRouteInfo route, StackRouter *router) override;

    // The rule on the stored text.
    static bool admits(const std::optional<QString> &storedAuthenticated);

    AuthService *authService() const { return _authService; }

private:
    AuthService *_authService;
};

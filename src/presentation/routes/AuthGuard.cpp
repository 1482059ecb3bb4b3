#include "presentation/routes/AuthGuard.h"

#include "presentation/routes/AppRoutes.h"
#include "presentation/routes/StackRouter.h"
#include "servicelayer/security/TulvoLocalStorage.h"

bool AuthGuard::admits(const std::optional<QString> &storedAuthenticated)
{
    return storedAuthenticated && *storedAuthenticated == QLatin1String("true");
}

QCoro::Task<bool> AuthGuard::onNavigation(PageRouteInfo route, StackRouter *router)
{
    Q_UNUSED(route);
    QPointer<StackRouter> guardedRouter(router);
    std::optional<QString> stored;
    try {
        stored = co_await TulvoLocalStorage::readFromStore(QStringLiteral("authenticated"));
    } catch (const SecureStoreError &error) {
        // A store that cannot be read never lets anyone in.
        qWarning("Route guard could not read the secure store: %s", error.what());
    }
    if (admits(stored))
        co_return true;
    // Refused: the login route stays, or becomes, the route shown.
    if (guardedRouter && guardedRouter->topRouteName() != AuthenticationRoute::name())
        co_await guardedRouter->replace(AuthenticationRoute());
    co_return false;
}

/*
 * Ends a user's session, after a logout at the server or without one. onLogout calls the server,
 * records a failure and then starts clearSession without waiting for it. clearSession first brings
 * token refreshing to rest, then overwrites the stored values, and moves to the login route last,
 * when the old session's data are gone.
 */
#include "presentation/session/SessionEnd.h"

#include "domain/providers/LayoutProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/session/UserTokenTimer.h"
#include "repository/AuthLoginRepo.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QPointer>

// Returns null when neither the context nor the program's window yields a router; clearSession
// then skips the navigation.
StackRouter *sessionRouter(QWidget *context)
{
    if (context) {
        if (StackRouter *router = StackRouter::of(context))
            return router;
    }
    DalmiTulvo *root = DalmiTulvo::find();
    return root ? root->router()->root() : nullptr;
}

QCoro::Task<> clearSession(QWidget *context)
{
    QPointer<QWidget> guard(context);
    // Stopped first, so no tick renews the session being ended.
    UserTokenTimer::stopCurrent();
    co_await UserTokenTimer::refreshesSettled();
    // "0" counts as no token: isRenewedToken in the token timer rejects it.
    static const std::pair<const char *, const char *> values[] = {
        {"appFirstName", "0"},      {"appLastName", "0"},    {"appUserId", "0"},
        {"token", "0"},             {"refreshToken", "0"},   {"authenticated", "false"},
        {"isValidSession", "false"}, {"isOffline", "false"}};
    TulvoLocalStorage::Values stored;
    for (const auto &[key, value] : values)
        stored.append({QString::fromLatin1(key), QString::fromLatin1(value)});
    co_await TulvoLocalStorage::writeAllToStore(stored);
    if (LayoutProvider *layout = LayoutProvider::current()) {
        layout->setIndicatorMode(false);
        layout->selectVerticalMenuBar(1);
        layout->setMenuDimension(true);
    }
    co_await DBHelper::deleteUserDetails();
    // The context may have been destroyed during the waits; the guard then gives null and
    // sessionRouter falls back to the root router.
    if (StackRouter *router = sessionRouter(guard.data()))
        co_await router->replace(AuthenticationRoute());
}

QCoro::Task<> onLogout(QWidget *context)
{
    QPointer<QWidget> guard(context);
    LoaderScope loader(context);
    try {
        co_await AuthLoginRepo().authLogout();
    } catch (...) {
        // The session ends here all the same; the failure is only recorded.
        Errorlog::capture(QStringLiteral("onLogout"), QStringLiteral("onLogout"), QStringLiteral("logout"),
                          Errorlog::currentErrorText(), QString());
    }
    loader.dismiss();
    // Not waited for; a failure is recorded rather than lost.
    [](QPointer<QWidget> context) -> QCoro::Task<> {
        // The guard is passed as a parameter because parameters are kept in the coroutine's frame,
        // whereas a lambda's captures would be gone with the closure at the end of this statement.
        try {
            co_await clearSession(context.data());
        } catch (...) {
            Errorlog::capture(QStringLiteral("onLogout"), QStringLiteral("clearSession"), QStringLiteral("logout"),
                              Errorlog::currentErrorText(), QString());
        }
    }(guard);
}

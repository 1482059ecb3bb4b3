#include "presentation/session/UserTokenTimer.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QCoreApplication>
#include <QCoro/QCoroTimer>
#include <stdexcept>

namespace {

std::chrono::milliseconds &configuredPeriod()
{
    static std::chrono::milliseconds period = UserTokenTimer::defaultPeriod;
    return period;
}

QPointer<UserTokenTimer> &sessionTimer()
{
    static QPointer<UserTokenTimer> timer;
    return timer;
}

// The stored session is over: no valid-session entry, not authenticated.
QCoro::Task<> endStoredSession()
{
    co_await TulvoLocalStorage::removeFromStore();
    co_await TulvoLocalStorage::writeToStore(QStringLiteral("authenticated"), QStringLiteral("false"));
}

// A stored token other than the one the server refused.
bool isRenewedToken(const std::optional<QString> &token, const QByteArray &refusedToken)
{
    return token && !token->isEmpty() && *token != QStringLiteral("0") && token->toUtf8() != refusedToken;
}

int &refreshesRunning()
{
    static int running = 0;
    return running;
}

// Counts a refresh as running for as long as it lives.
struct RunningRefresh {
    RunningRefresh() { ++refreshesRunning(); }
    ~RunningRefresh() { --refreshesRunning(); }
    RunningRefresh(const RunningRefresh &) = delete;
    RunningRefresh &operator=(const RunningRefresh &) = delete;
};

} // namespace

UserTokenTimer::UserTokenTimer(QObject *parent) : QObject(parent)
{
    // Coarse, not very coarse: the latter rounds to whole seconds, so a short
    // period (tests) would become 0 and fire without pause.
    _timer.setTimerType(Qt::CoarseTimer);
    connect(&_timer, &QTimer::timeout, this, &UserTokenTimer::tick);
}

void UserTokenTimer::startTimer()
{
    _timer.start(period());
}

void UserTokenTimer::cancel()
{
    _timer.stop();
}

// The tick does not wait for the refresh; a failure has been logged there.
void UserTokenTimer::tick()
{
    if (_refreshing)
        return;
    _refreshing = true;
    [](QPointer<UserTokenTimer> self) -> QCoro::Task<> {
        try {
            co_await self->refreshUserToken();
        } catch (...) {
        }
        if (self) {
            self->_refreshing = false;
            emit self->refreshed();
        }
    }(this);
}

QCoro::Task<> UserTokenTimer::refreshUserToken()
{
    const RunningRefresh running;
    QPointer<UserTokenTimer> self(this);
    AuthLoginRepo repo = _authLoginRepo;
    std::exception_ptr failure;
    try {
        const auto isValidSession = co_await TulvoLocalStorage::readFromStore(QStringLiteral("isValidSession"));
        if (isValidSession == QStringLiteral("true")) {
            const auto token = co_await TulvoLocalStorage::readFromStore(QStringLiteral("token"));
            const auto refreshToken = co_await TulvoLocalStorage::readFromStore(QStringLiteral("refreshToken"));
            if (!token || !refreshToken)
                throw std::runtime_error("the stored token or refresh token is empty");
            co_await repo.updateRefreshToken(*token, *refreshToken);
        } else {
            co_await endStoredSession();
            if (self)
                self->cancel();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    Errorlog::capture(QStringLiteral("UserTokenTimer"), QStringLiteral("refreshUserToken"),
                      QStringLiteral("usertokentimer"), Errorlog::errorText(failure), QString());
    if (self)
        self->cancel();
    try {
        co_await endStoredSession();
    } catch (...) {
        // The store itself failed; the original failure is the one to report.
    }
    std::rethrow_exception(failure);
}

UserTokenTimer *UserTokenTimer::current()
{
    return sessionTimer().data();
}

UserTokenTimer *UserTokenTimer::startForSession()
{
    stopCurrent();
    auto *timer = new UserTokenTimer(QCoreApplication::instance());
    sessionTimer() = timer;
    timer->startTimer();
    return timer;
}

void UserTokenTimer::stopCurrent()
{
    if (UserTokenTimer *timer = sessionTimer().data()) {
        timer->cancel();
        timer->deleteLater();
    }
    sessionTimer() = nullptr;
}

QCoro::Task<> UserTokenTimer::refreshesSettled()
{
    // A refresh ends within the REST client's time-out; polling keeps this
    // free of any link to the timer object, which may be gone already.
    while (refreshesRunning() > 0)
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
}

QCoro::Task<bool> UserTokenTimer::cureRefusedToken(QByteArray refusedToken)
{
    // One cure at a time: the refusals of requests sent side by side renew
    // the token once; the later ones find it renewed.
    static bool curing = false;
    while (curing)
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
    curing = true;
    struct Release {
        ~Release() { curing = false; }
    } release;
    bool cured = false;
    try {
        co_await refreshesSettled();
        const std::optional<QString> stored = co_await TulvoLocalStorage::readFromStore(QStringLiteral("token"));
        cured = isRenewedToken(stored, refusedToken);
        QPointer<UserTokenTimer> timer = current();
        if (!cured && timer && !timer->_refreshing)
            cured = co_await timer->refreshForCure(refusedToken);
    } catch (...) {
        Errorlog::capture(QStringLiteral("UserTokenTimer"), QStringLiteral("cureRefusedToken"),
                          QStringLiteral("usertokentimer"), Errorlog::currentErrorText(), QString());
        cured = false;
    }
    co_return cured;
}

QCoro::Task<bool> UserTokenTimer::refreshForCure(QByteArray refusedToken)
{
    QPointer<UserTokenTimer> self(this);
    // Marked as refreshing, so that a tick meanwhile does not send the
    // refresh token this refresh is about to replace.
    _refreshing = true;
    bool refreshed = true;
    try {
        co_await refreshUserToken();
    } catch (...) {
        refreshed = false;  // logged there; the stored session has ended
    }
    if (self)
        self->_refreshing = false;
    if (!refreshed)
        co_return false;
    const std::optional<QString> valid = co_await TulvoLocalStorage::readFromStore(QStringLiteral("isValidSession"));
    const std::optional<QString> renewed = co_await TulvoLocalStorage::readFromStore(QStringLiteral("token"));
    co_return valid == QStringLiteral("true") && isRenewedToken(renewed, refusedToken);
}

void UserTokenTimer::setPeriod(std::chrono::milliseconds period)
{
    configuredPeriod() = period;
}

std::chrono::milliseconds UserTokenTimer::period()
{
    return configuredPeriod();
}

#pragma once

#include "repository/AuthLoginRepo.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

// Keeps a session alive: every period (3 h 42 min) the bearer token is
// renewed with the refresh token, as long as the stored session is valid.
//
// One timer per session: a login starts a new one in place of any earlier
// timer, and the end of a session (logout, expiry) stops it at once, so a
// quick logout and login never leaves two timers refreshing side by side.
class UserTokenTimer : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultPeriod = std::chrono::seconds(13320);

    explicit UserTokenTimer(QObject *parent = nullptr);

    // Arms the periodic refresh.
    void startTimer();
    void cancel();
    bool isActive() const { return _timer.isActive(); }
    std::chrono::milliseconds interval() const { return _timer.intervalAsDuration(); }

    // One refresh: renews the tokens while "isValidSession" reads "true";
    // otherwise ends the stored session and stops the timer. A failure is
    // logged, ends the stored session, stops the timer and is raised again.
    QCoro::Task<> refreshUserToken();

    // The timer of the current session, if one runs.
    static UserTokenTimer *current();
    // Starts the timer of a new session, replacing the earlier one.
    static UserTokenTimer *startForSession();
    // Stops and drops the session's timer.
    static void stopCurrent();

    // Ends once no refresh is running any more. The end of a session waits for
    // it, so a refresh that was under way cannot store a renewed session after
    // the session values were cleared.
    static QCoro::Task<> refreshesSettled();

    // The server refused a request made with refusedToken (401): renews the
    // session's token with the refresh token, once for a burst of refusals.
    // True when a renewed token is stored (by this cure or meanwhile); false
    // when no session runs or the refresh failed, which ends the stored
    // session. Never throws.
    static QCoro::Task<bool> cureRefusedToken(QByteArray refusedToken);

    // The refresh period of timers started from now on (tests shorten it).
    static void setPeriod(std::chrono::milliseconds period);
    static std::chrono::milliseconds period();

signals:
    // A refresh has run to its end, in success or failure.
    void refreshed();

private:
    void tick();
    QCoro::Task<bool> refreshForCure(QByteArray refusedToken);

    QTimer _timer;
    AuthLoginRepo _authLoginRepo;
    // A refresh of this timer is under way: a tick meanwhile is skipped, since
    // it would send the refresh token the running refresh is about to replace,
    // and the server's refusal of it would end a valid session.
    bool _refreshing = false;
};

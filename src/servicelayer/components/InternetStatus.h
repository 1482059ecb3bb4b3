#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>

// Whether the configured server ("baseurl") can be reached: the program's one
// answer to "is there internet?". The internet indicator and every guard (the
// login, the side menu, the popups) read this one state, so the icon never
// shows green while a guard says there is no internet.
//
// Every check updates it: the guards' checks (InternetCheck::internetChecker)
// and, while anything subscribes (InternetStatus), a check at an interval and
// one whenever the operating system reports a change of its network. The
// operating system's own view is only such a hint: a network can be up while
// the server is gone.
class InternetReachability : public QObject {
    Q_OBJECT
public:
    static InternetReachability &instance();
    ~InternetReachability() override;

    // The outcome of the latest check; nullopt before the first.
    std::optional<bool> available() const { return _available; }

    // One check now: can a connection to the configured server be made within
    // the request time-out? The outcome becomes the state. Throws when no
    // server is configured (the state then stays as it was).
    QCoro::Task<bool> check();
    // Starts a check without waiting for it; failures leave the state as it
    // was. While one such check runs, another is not started.
    void probe();

    // How often subscribers get a fresh check (15 seconds; tests shorten it).
    static void setProbeInterval(std::chrono::milliseconds interval);

signals:
    void availabilityChanged(bool available);

private:
    friend class InternetStatus;
    explicit InternetReachability(QObject *parent);
    void subscribe();
    void unsubscribe();
    void followSystemNetwork();
    void report(quint64 checkNumber, bool available);

    QTimer _probeTimer;
    int _subscribers = 0;
    bool _probing = false;
    quint64 _checksStarted = 0;
    quint64 _lastReported = 0;
    std::optional<bool> _available;
};

// A subscription to the internet-status stream: reports the state soon after
// it is made (when one is known) and then every change. Destroying it ends
// the subscription.
class InternetStatus : public QObject {
    Q_OBJECT
public:
    explicit InternetStatus(QObject *parent = nullptr);
    ~InternetStatus() override;

    // The last state; nullopt before the first check.
    std::optional<bool> available() const { return InternetReachability::instance().available(); }

signals:
    void availabilityChanged(bool available);
};

/*
 * Finds out whether the configured server accepts a TCP connection and shares the answer across
 * the program. Checks come from callers, from a timer that runs only while someone subscribes, and
 * from network changes reported by the system. Each outcome passes through report(), which drops
 * outdated ones and signals only changes. InternetStatus objects count as subscribers and forward
 * that signal.
 */
#include "InternetStatus.h"

#include "servicelayer/configuration/AppSettings.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QNetworkInformation>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

namespace {

std::chrono::milliseconds &probeInterval()
{
    static std::chrono::milliseconds interval = std::chrono::seconds(15);
    return interval;
}

InternetReachability *&sharedInstance()
{
    static InternetReachability *instance = nullptr;
    return instance;
}

} // namespace

InternetReachability &InternetReachability::instance()
{
    // The application object becomes the parent and deletes the instance at exit, so the
    // application should exist before the first call.
    if (!sharedInstance())
        sharedInstance() = new InternetReachability(QCoreApplication::instance());
    return *sharedInstance();
}

InternetReachability::InternetReachability(QObject *parent) : QObject(parent)
{
    _probeTimer.setInterval(probeInterval());
    connect(&_probeTimer, &QTimer::timeout, this, &InternetReachability::probe);
    followSystemNetwork();
}

InternetReachability::~InternetReachability()
{
    if (sharedInstance() == this)
        sharedInstance() = nullptr;
}

void InternetReachability::setProbeInterval(std::chrono::milliseconds interval)
{
    // Stored for an instance created later, and applied below to one that already exists.
    probeInterval() = interval;
    if (InternetReachability *instance = sharedInstance())
        instance->_probeTimer.setInterval(interval);
}

// A change of the machine's network is a reason to look again, not an answer.
void InternetReachability::followSystemNetwork()
{
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    if (QNetworkInformation *info = QNetworkInformation::instance()) {
        connect(info, &QNetworkInformation::reachabilityChanged, this, [this] {
            if (_subscribers > 0)
                probe();
        });
    }
}

QCoro::Task<bool> InternetReachability::check()
{
    // The "//" makes QUrl read the value as host and port; without it, "server:8080" would be
    // taken for a scheme named "server".
    const QUrl server(QStringLiteral("//") + AppSettings::instance().getValue(QStringLiteral("baseurl")));
    const int defaultPort = AppSettings::instance().useHttps() ? 443 : 80;
    const auto timeout =
        std::chrono::seconds(AppSettings::instance().getWholeNumber(QStringLiteral("apiTimeoutSeconds")));
    // Numbered when it starts: a check that ends after a later one has been
    // reported is out of date and changes nothing.
    const quint64 checkNumber = ++_checksStarted;
    QPointer<InternetReachability> self(this);
    QTcpSocket socket;
    // Ends the wait on success, on failure or when the time-out passes.
    QTimer settled;
    settled.setSingleShot(true);
    settled.setInterval(timeout);
    // A zero timer fires from the event loop, so the timeout comes after the co_await below is in
    // place, even if the socket reports at once.
    QObject::connect(&socket, &QTcpSocket::connected, &settled, [&settled] { settled.start(0); });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &settled, [&settled] { settled.start(0); });
    settled.start();
    socket.connectToHost(server.host(), quint16(server.port(defaultPort)));
    co_await qCoro(&settled, &QTimer::timeout);
    // After a time-out the socket is still connecting, which counts as not reachable.
    const bool reachable = socket.state() == QAbstractSocket::ConnectedState;
    // The object may have been destroyed during the wait; the caller still gets its answer.
    if (self)
        self->report(checkNumber, reachable);
    co_return reachable;
}

void InternetReachability::probe()
{
    if (_probing)
        return;
    _probing = true;
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine, while
    // captures would vanish with the lambda at the end of this statement.
    [](QPointer<InternetReachability> self) -> QCoro::Task<> {
        try {
            co_await self->check();
        } catch (...) {
            // No server configured yet: nothing is known.
        }
        if (self)
            self->_probing = false;
    }(this);
}

void InternetReachability::report(quint64 checkNumber, bool available)
{
    // If check 2 reports before check 1, _lastReported is 2 and the late outcome of 1 is dropped.
    if (checkNumber < _lastReported)
        return;
    _lastReported = checkNumber;
    // An unset state equals neither true nor false, so the first outcome is always signalled.
    if (_available == available)
        return;
    _available = available;
    emit availabilityChanged(available);
}

void InternetReachability::subscribe()
{
    // Only the first subscriber starts the timer; later ones leave its rhythm alone.
    if (++_subscribers == 1)
        _probeTimer.start();
}

void InternetReachability::unsubscribe()
{
    if (--_subscribers == 0)
        _probeTimer.stop();
}

InternetStatus::InternetStatus(QObject *parent) : QObject(parent)
{
    InternetReachability &shared = InternetReachability::instance();
    shared.subscribe();
    connect(&shared, &InternetReachability::availabilityChanged, this, &InternetStatus::availabilityChanged);
    // The first report: what is known now, then a fresh look.
    QTimer::singleShot(0, this, [this] {
        InternetReachability &shared = InternetReachability::instance();
        if (const auto known = shared.available())
            emit availabilityChanged(*known);
        shared.probe();
    });
}

InternetStatus::~InternetStatus()
{
    // Uses the bare pointer because instance() would create a new object if the shared one had
    // already gone at exit.
    if (InternetReachability *shared = sharedInstance())
        shared->unsubscribe();
}

/*
 * Reduces one of two reachability sources, the platform's own signal or a repeated server probe,
 * to a single stream of changes. The constructor settles on one source for the object's lifetime,
 * and both end in report(), which keeps the last status. The first result is posted through the
 * event loop, so a listener connected right after construction still receives it.
 */
#include "InternetStatus.h"

#include "CommonHelper.h"

#include <QCoro/QCoroTask>
#include <QNetworkInformation>
#include <QPointer>

InternetStatus::InternetStatus(QObject *parent, Source source, std::chrono::milliseconds probeInterval)
    : QObject(parent)
{
    if (source == Source::System && followSystem())
        return;
    _probeTimer.setInterval(probeInterval);
    connect(&_probeTimer, &QTimer::timeout, this, &InternetStatus::probe);
    _probeTimer.start();
    QTimer::singleShot(0, this, &InternetStatus::probe);
}

bool InternetStatus::followSystem()
{
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false;
    QNetworkInformation *info = QNetworkInformation::instance();
    if (!info || info->reachability() == QNetworkInformation::Reachability::Unknown)
        return false;
    connect(info, &QNetworkInformation::reachabilityChanged, this, [this](auto reachability) {
        report(reachability == QNetworkInformation::Reachability::Online);
    });
    QTimer::singleShot(0, this, [this, info] {
        report(info->reachability() == QNetworkInformation::Reachability::Online);
    });
    return true;
}

void InternetStatus::probe()
{
    // A probe slower than the interval is still running at the next tick; that tick is dropped, so
    // probes do not pile up.
    if (_probing)
        return;
    _probing = true;
    // Passed as a parameter because the coroutine outlives the temporary lambda, whose captures
    // would be gone after the first suspension.
    QPointer<InternetStatus> self(this);
    [](QPointer<InternetStatus> self) -> QCoro::Task<> {
        bool reachable = false;
        try {
            reachable = co_await CommonHelper::internetChecker();
        } catch (...) {
            // No usable configuration yet: nothing can be reached.
        }
        if (!self)
            co_return;
        self->_probing = false;
        self->report(reachable);
    }(self);
}

void InternetStatus::report(bool available)
{
    // Before the first report _available is nullopt, which equals neither true nor false, so that
    // report is emitted even when it is false.
    if (_available == available)
        return;
    _available = available;
    emit availabilityChanged(available);
}

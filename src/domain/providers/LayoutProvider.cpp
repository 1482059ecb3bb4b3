/*
 * Keeps the state of the frame and tells listeners about changes. The setters store first and emit
 * afterwards, so a slot that reads the provider back sees the new value. Three of them send their
 * signals through notifyGuarded, and a shown loader starts a timer that ends in
 * setShowLoader(false).
 */
#include "domain/providers/LayoutProvider.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/configuration/AppSettings.h"

#include <QPointer>
#include <limits>

bool LayoutProvider::showQualificationProgress = false;

namespace {
// The QPointer turns null when its provider is destroyed, so current() then gives null and a
// provider constructed later can take the place.
QPointer<LayoutProvider> &currentInstance()
{
    static QPointer<LayoutProvider> instance;
    return instance;
}
} // namespace

LayoutProvider::LayoutProvider(QObject *parent) : QObject(parent)
{
    if (!currentInstance())
        currentInstance() = this;
    _loaderTimer.setSingleShot(true);
    // Goes through the setter, so a time-out updates the flag and notifies listeners just as an
    // explicit hide does.
    connect(&_loaderTimer, &QTimer::timeout, this, [this] { setShowLoader(false); });
}

LayoutProvider::~LayoutProvider() = default;

LayoutProvider *LayoutProvider::current()
{
    return currentInstance();
}

template <class Emit>
void LayoutProvider::notifyGuarded(const char *setter, Emit emitSignal)
{
    // If emitSignal throws, changed() is not emitted, and the value the setter stored before the
    // call stays in place.
    try {
        emitSignal();
        emit changed();
    } catch (...) {
        Errorlog::capture(QStringLiteral("LayoutProvider"), QLatin1String(setter), QStringLiteral("layoutprovider"),
                          Errorlog::currentErrorText(), QString());
        throw;
    }
}

void LayoutProvider::setLayoutDimension(bool value)
{
    _isFullScreen = value;
    notifyGuarded("setLayoutDimension", [&] { emit layoutDimensionChanged(value); });
}

void LayoutProvider::setMenuDimension(bool value)
{
    _isMenuCollapsed = value;
    notifyGuarded("setMenuDimension", [&] { emit menuDimensionChanged(value); });
}

void LayoutProvider::setInternetAvailability(bool value)
{
    _isInternetAvailable = value;
    notifyGuarded("setInternetAvailability", [&] { emit internetAvailabilityChanged(value); });
}

void LayoutProvider::setIndicatorMode(bool value)
{
    _isOfflineMode = value;
    emit indicatorModeChanged(value);
    emit changed();
}

void LayoutProvider::selectVerticalMenuBar(int menu)
{
    _selectedMenu = menu;
    emit selectedMenuChanged(menu);
    emit changed();
}

void LayoutProvider::setIsLogbookEditmodeAllowed(bool value)
{
    _isSampleLogbook = value;
    emit sampleLogbookChanged(value);
    emit changed();
}

void LayoutProvider::setShowLoader(bool show)
{
    // The time-out is read (and must be a whole number) only when showing, so
    // that hiding always works, even before the configuration is loaded.
    const qint64 timeoutSeconds = show ? AppSettings::instance().getWholeNumber(QStringLiteral("apiTimeoutSeconds")) : 0;
    // Assigned after the time-out is read, so an exception from that read leaves the loader and
    // its timer as they were.
    _showLoader = show;
    // Stopped on both paths, so a hidden loader has no pending shot that would notify again later.
    _loaderTimer.stop();
    // Seconds become milliseconds, 30 giving 30000. The cap keeps the cast within int: 2147484
    // seconds would already exceed its maximum of 2147483647 milliseconds.
    if (show)
        _loaderTimer.start(int(std::min<qint64>(timeoutSeconds * 1000, std::numeric_limits<int>::max())));
    emit showLoaderChanged(show);
    emit changed();
}

void LayoutProvider::setQualificationProgress(bool show)
{
    showQualificationProgress = show;
    emit qualificationProgressChanged(show);
    emit changed();
}

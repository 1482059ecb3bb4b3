/*
 * Holds the keys and display requests of the opened logbook, and its setters announce what they
 * store. Storing a key also raises the reload flag, which stays up until reLoadStepper(false)
 * lowers it; openLogBookID reads the same map back.
 */
#include "domain/providers/ProgressProvider.h"

#include <QPointer>
#include <stdexcept>

namespace {
QPointer<ProgressProvider> &currentProgressProvider()
{
    static QPointer<ProgressProvider> instance;
    return instance;
}
} // namespace

ProgressProvider::ProgressProvider(QObject *parent) : QObject(parent)
{
    // A second provider leaves the pointer alone while the first is alive.
    if (!currentProgressProvider())
        currentProgressProvider() = this;
    logBookStatusDetails.isOffLine = false;
}

ProgressProvider *ProgressProvider::current()
{
    return currentProgressProvider();
}

void ProgressProvider::setLogBookDetails(const QString &key, const QString &value)
{
    _logBookDetails.insert(key, value);
    // Set without reloadStepperChanged, so listeners learn of this reload from the two signals
    // below and the flag.
    _reloadStepper = true;
    emit logBookDetailsChanged();
    emit changed();
}

void ProgressProvider::reLoadStepper(bool reload)
{
    _reloadStepper = reload;
    emit reloadStepperChanged(reload);
    emit changed();
}

void ProgressProvider::setFromQualificationReport(bool isFromReport, const QString &qualification)
{
    _isFromQualificationReport = isFromReport;
    _reportQualification = qualification;
    emit fromQualificationReportChanged(isFromReport, qualification);
    emit changed();
}

void ProgressProvider::setMQRQMode(bool isMQRQMode)
{
    _isMQRQMode = isMQRQMode;
    emit mqrqModeChanged(isMQRQMode);
    emit changed();
}

std::optional<QString> ProgressProvider::openLogBookID() const
{
    // An empty map means that no logbook is open. With only "dqID" stored the map is not empty and
    // the lookup below throws, so "logBookID" has to be stored first.
    if (_logBookDetails.isEmpty())
        return std::nullopt;
    const auto it = _logBookDetails.constFind(QStringLiteral("logBookID"));
    if (it == _logBookDetails.constEnd())
        throw std::runtime_error("the open logbook has no identifier");
    return *it;
}

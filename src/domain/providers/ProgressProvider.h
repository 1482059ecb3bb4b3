#pragma once

#include "domain/model/dashboard/LogBookStatusDetails.h"

#include <QMap>
#include <QObject>
#include <optional>

// State of the opened logbook: its keys ("logBookID", "dqID"), its status
// record as last loaded, and the reload and jump requests of the
// qualification progress. Every setter notifies (its own signal, then changed()).
class ProgressProvider : public QObject {
    Q_OBJECT
public:
    explicit ProgressProvider(QObject *parent = nullptr);

    static ProgressProvider *current();

    const QMap<QString, QString> &logBookDetails() const { return _logBookDetails; }
    // The open logbook's identifier; none while no logbook is open. Details
    // without an identifier are a fault (std::runtime_error).
    std::optional<QString> openLogBookID() const;
    bool reloadStepper() const { return _reloadStepper; }
    bool isFromQualificationReport() const { return _isFromQualificationReport; }
    const QString &reportQualification() const { return _reportQualification; }
    bool isMQRQMode() const { return _isMQRQMode; }

    // Replaced wholesale by each load of the status record; no notification.
    LogBookStatusDetails logBookStatusDetails;

    // Adds or replaces one key and asks for a reload of the progress.
    void setLogBookDetails(const QString &key, const QString &value);
    void reLoadStepper(bool reload);
    void setFromQualificationReport(bool isFromReport, const QString &qualification);
    void setMQRQMode(bool isMQRQMode);

signals:
    void changed();
    void logBookDetailsChanged();
    void reloadStepperChanged(bool reload);
    void fromQualificationReportChanged(bool isFromReport, const QString &qualification);
    void mqrqModeChanged(bool isMQRQMode);

private:
    QMap<QString, QString> _logBookDetails;
    bool _reloadStepper = false;
    bool _isFromQualificationReport = false;
    QString _reportQualification;
    bool _isMQRQMode = false;
};

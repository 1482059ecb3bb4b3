#pragma once

#include "domain/model/common/JsonRecord.h"

// How often a logbook's instrument is to be maintained, and whether and how
// early the user is reminded.
struct MaintenanceIntervalData : JsonRecord<MaintenanceIntervalData> {
    std::optional<bool> status;
    std::optional<qint64> logBookID;
    std::optional<QString> maintenanceInterval;
    std::optional<qint64> maintenanceIntervalDays;
    std::optional<bool> isMQEmailNotificationRequired;  // sent as "isMQEmailNotificaitonRequired"
    std::optional<qint64> remindBefore;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

// The server's maintenance-frequency answer; the logbook's common values keep it whole.
struct MaintenanceInterval : TypedResponse<MaintenanceInterval, MaintenanceIntervalData> {};

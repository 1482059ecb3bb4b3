/*
 * Maps the maintenance interval record to and from JSON.
 */
#include "MaintenanceInterval.h"

template <class IO>
void MaintenanceIntervalData::io(IO &f)
{
    f("status", status);
    f("logBookID", logBookID);
    f("maintenanceInterval", maintenanceInterval);
    f("maintenanceIntervalDays", maintenanceIntervalDays);
    // The string is the JSON key, so it must not be aligned with the member's spelling.
    f("isMQEmailNotificaitonRequired", isMQEmailNotificationRequired);
    f("remindBefore", remindBefore);
    f("language", language);
}

TULVO_RECORD_IO(MaintenanceIntervalData)

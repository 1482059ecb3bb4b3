#include "MaintenanceInterval.h"

template <class IO>
void MaintenanceIntervalData::io(IO &f)
{
    f("status", status);
    f("logBookID", logBookID);
    f("maintenanceInterval", maintenanceInterval);
    f("maintenanceIntervalDays", maintenanceIntervalDays);
    f("isMQEmailNotificaitonRequired", isMQEmailNotificaitonRequired);
    f("remindBefore", remindBefore);
    f("language", language);
}

TULVO_RECORD_IO(MaintenanceIntervalData)

/*
 * Lists the log's own five keys and leaves the measurement keys to the inherited metrologicalKeys.
 */
#include "domain/model/mq/MaintenanceLog.h"

template <class IO>
void MaintenanceLog::io(IO &f)
{
    f("maintenanceLogID", maintenanceLogID);
    f("maintenanceDate", maintenanceDate);
    f("performedBy", performedBy);
    f("signature", signature);
    f("equipmentCleaned", equipmentCleaned);
    metrologicalKeys(f);
}

TULVO_RECORD_IO(MaintenanceLog)

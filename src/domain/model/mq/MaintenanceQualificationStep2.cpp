/*
 * Maps the maintenance frequency step to and from JSON. The interval and its days are separate
 * texts, neither derived from the other here.
 */
#include "domain/model/mq/MaintenanceQualificationStep2.h"

template <class IO>
void MaintenanceQualificationStep2::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("logBookID", logBookID);
    f("maintenanceQualificationID", maintenanceQualificationID);
    f("mqStep2MaintenanceInterval", mqStep2MaintenanceInterval);
    f("mqStep2IntervalDays", mqStep2IntervalDays);
    f("language", language);
}

TULVO_RECORD_IO(MaintenanceQualificationStep2)

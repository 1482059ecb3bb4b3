/*
 * Maps the protocol step to and from JSON, with the whole log nested under one key.
 */
#include "domain/model/mq/MaintenanceQualificationStep3.h"

template <class IO>
void MaintenanceQualificationStep3::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("logBookID", logBookID);
    f("maintenanceQualificationID", maintenanceQualificationID);
    f("maintenanceLog", maintenanceLog);
    f("language", language);
}

TULVO_RECORD_IO(MaintenanceQualificationStep3)

/*
 * A single field list maps an MQ between JSON and memory, because the same io body runs for
 * reading and for writing. The three steps are nested records, so a key inside a step is changed
 * in that step's own io.
 */
#include "domain/model/mq/MQDetails.h"

template <class IO>
void MQDetails::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("logBookID", logBookID);
    f("maintenanceQualificationID", maintenanceQualificationID);
    f("maintenanceQualificationNumber", maintenanceQualificationNumber);
    f("stepNo", stepNo);
    f("language", language);
    f("maintenanceQualificationStatus", maintenanceQualificationStatus);
    f("createdDate", createdDate);
    f("createdBy", createdBy);
    f("modifiedDate", modifiedDate);
    f("modifiedBy", modifiedBy);
    f("stepStatus", stepStatus);
    f("maintenanceQualificationStep1", maintenanceQualificationStep1);
    f("maintenanceQualificationStep2", maintenanceQualificationStep2);
    f("maintenanceQualificationStep3", maintenanceQualificationStep3);
    f("editedFields", editedFields);
}

TULVO_RECORD_IO(MQDetails)

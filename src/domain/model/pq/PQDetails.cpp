/*
 * Ties the fields of a performance qualification to their JSON keys in one io template, with step
 * 1 nested as a record of its own and the reviewer and executor beside it.
 */
#include "domain/model/pq/PQDetails.h"

template <class IO>
void PQDetails::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("reviewer", reviewer);
    f("executor", executor);
    f("logBookID", logBookID);
    f("performanceQualificationID", performanceQualificationID);
    f("language", language);
    f("performanceQualificationStatus", performanceQualificationStatus);
    f("createdDate", createdDate);
    f("createdBy", createdBy);
    f("modifiedDate", modifiedDate);
    f("modifiedBy", modifiedBy);
    f("performanceQualificationStep1", performanceQualificationStep1);
    f("editedFields", editedFields);
}

TULVO_RECORD_IO(PQDetails)

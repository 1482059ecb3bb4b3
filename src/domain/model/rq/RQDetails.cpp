#include "domain/model/rq/RQDetails.h"

template <class IO>
void RQDetails::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("logBookID", logBookID);
    f("repairQualificationID", repairQualificationID);
    f("repairQualificationNumber", repairQualificationNumber);
    f("language", language);
    f("stepNo", stepNo);
    f("repairQualificationStatus", repairQualificationStatus);
    f("createdDate", createdDate);
    f("createdBy", createdBy);
    f("modifiedDate", modifiedDate);
    f("modifiedBy", modifiedBy);
    // The server answers the step status as "stepStatus" but takes it back as
    // "status"; a stored or uploaded RQ therefore carries "status" only.
    if constexpr (IO::reading)
        f("stepStatus", stepStatus);
    else
        f("status", stepStatus);
    f("repairQualificationStep1", repairQualificationStep1);
    f("repairQualificationStep2", repairQualificationStep2);
    f("editedFields", editedFields);
}
TULVO_RECORD_IO(RQDetails)

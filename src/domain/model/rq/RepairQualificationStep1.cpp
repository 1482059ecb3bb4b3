/*
 * Maps repair step 1 to JSON in one io template, with the failure protocol nested under
 * faultDetection.
 */
#include "domain/model/rq/RepairQualificationStep1.h"

template <class IO>
void RepairQualificationStep1::io(IO &f)
{
    f("logBookID", logBookID);
    f("rqReferenceID", rqReferenceID);
    f("repairQualificationID", repairQualificationID);
    f("faultDetection", faultDetection);
    f("language", language);
}
TULVO_RECORD_IO(RepairQualificationStep1)

/*
 * Maps the failure and repair fields to JSON, then hands the same f to metrologicalKeys for the
 * part after the repair, so those fields need no entry in this list.
 */
#include "domain/model/rq/FaultDetection.h"

template <class IO>
void FaultDetection::io(IO &f)
{
    f("faultDetectionID", faultDetectionID);
    f("failureDetectionDate", failureDetectionDate);
    f("equipmentDecommisioned", equipmentDecommisioned);
    f("failureDetectedBy", failureDetectedBy);
    f("failureDetectedBySignature", failureDetectedBySignature);
    f("failureRemarks", failureRemarks);
    f("repairDate", repairDate);
    f("performedBy", performedBy);
    f("signature", signature);
    f("equipmentRepaired", equipmentRepaired);
    metrologicalKeys(f);
}
TULVO_RECORD_IO(FaultDetection)

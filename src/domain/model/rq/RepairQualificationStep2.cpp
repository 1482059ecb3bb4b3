/*
 * Maps the decommissioning step to JSON in one io template. The date is passed as it stands, with
 * no default, so the empty server date is not put in by this list.
 */
#include "domain/model/rq/RepairQualificationStep2.h"

template <class IO>
void RepairQualificationStep2::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("logBookID", logBookID);
    f("repairQualificationID", repairQualificationID);
    f("dateOfFinalDecommissioning", dateOfFinalDecommissioning);
    f("equipmentScrappedProperly", equipmentScrappedProperly);
    f("responsiblePersonName", responsiblePersonName);
    f("responsiblePersonSignature", responsiblePersonSignature);
    f("remarks", remarks);
    f("language", language);
}
TULVO_RECORD_IO(RepairQualificationStep2)

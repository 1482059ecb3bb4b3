/*
 * Maps the user briefing step to and from JSON.
 */
#include "domain/model/oq/OperationQualificationStep6.h"

using namespace record;

template <class IO>
void OperationQualificationStep6::io(IO &f)
{
    f("logBookID", logBookID);
    f("isSavedForLater", isSavedForLater);
    f("language", language);
    f("operationQualificationID", operationQualificationID);
    f("trainers", trainers);
    f("trainees", trainees);
    f("oqStep6UserRemarks", oqStep6UserRemarks);
    // A missing key reads as false here, a fallback that isSavedForLater above does not ask for.
    f("isTrainer", isTrainer, ReadDefault{false});
}
TULVO_RECORD_IO(OperationQualificationStep6)

/*
 * Maps the assessment step to and from JSON; its remarks key has no step prefix, unlike step 7's.
 */
#include "domain/model/oq/OperationQualificationStep8.h"

template <class IO>
void OperationQualificationStep8::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("logBookID", logBookID);
    f("operationQualificationID", operationQualificationID);
    f("deviations", deviations);
    f("remarks", remarks);
    f("language", language);
}
TULVO_RECORD_IO(OperationQualificationStep8)

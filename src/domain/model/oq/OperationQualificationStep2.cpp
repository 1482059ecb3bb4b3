/*
 * Maps the adjustment step to and from JSON as a flat record. Whether the adjustment succeeded is
 * passed as text, so it is no flag to test.
 */
#include "domain/model/oq/OperationQualificationStep2.h"

template <class IO>
void OperationQualificationStep2::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("logBookID", logBookID);
    f("operationQualificationID", operationQualificationID);
    f("oqStep2BalanceAdjustedBy", oqStep2BalanceAdjustedBy);
    f("oqStep2PrintMessage", oqStep2PrintMessage);
    f("oqStep2AdjustmentSuccessfull", oqStep2AdjustmentSuccessfull);
    f("oqStep2Remarks", oqStep2Remarks);
    f("language", language);
}
TULVO_RECORD_IO(OperationQualificationStep2)

/*
 * Maps the step that records deviations to and from JSON, passing them as an array of nested
 * records.
 */
#include "domain/model/oq/OperationQualificationStep7.h"

template <class IO>
void OperationQualificationStep7::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("logBookID", logBookID);
    f("operationQualificationID", operationQualificationID);
    f("deviations", deviations);
    f("oqStep7DeviationRemarks", oqStep7DeviationRemarks);
    f("language", language);
}
TULVO_RECORD_IO(OperationQualificationStep7)

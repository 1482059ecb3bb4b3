/*
 * Maps the signature step; JSON keys are case-sensitive, so the lower-case flag key must stay.
 */
#include "domain/model/oq/OperationQualificationStep10.h"

template <class IO>
void OperationQualificationStep10::io(IO &f)
{
    f("logBookID", logBookID);
    f("issavedforlater", issavedforlater);
    f("language", language);
    f("identifications", identifications);
}
TULVO_RECORD_IO(OperationQualificationStep10)

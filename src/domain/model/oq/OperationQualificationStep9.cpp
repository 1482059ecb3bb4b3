/*
 * Ties the fields of the step 9 report to their JSON keys in one io template, so a single list of
 * pairs serves whichever direction the IO type stands for.
 */
#include "domain/model/oq/OperationQualificationStep9.h"

template <class IO>
void OperationQualificationStep9::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("logBookID", logBookID);
    f("operationQualificationID", operationQualificationID);
    f("oqStep9AssessmentOfOQ", oqStep9AssessmentOfOQ);
    f("oqStep9QualificationSuccessfull", oqStep9QualificationSuccessfull);
    f("oqStep9DetailsOfReservation", oqStep9DetailsOfReservation);
    f("qualificationCreatedDate", qualificationCreatedDate);
    f("reviewer", reviewer);
    f("executor", executor);
    f("language", language);
}
TULVO_RECORD_IO(OperationQualificationStep9)

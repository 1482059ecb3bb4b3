/*
 * Names the JSON keys of the PQ step 1 answers in one io template; logBookID and
 * performanceQualificationID appear here as well as in PQDetails, so the enclosing record and the
 * step hold separate copies.
 */
#include "domain/model/pq/PerformanceQualificationStep1.h"

template <class IO>
void PerformanceQualificationStep1::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("logBookID", logBookID);
    f("performanceQualificationID", performanceQualificationID);
    f("pqStep1WeighingBalance", pqStep1WeighingBalance);
    f("pqStep1BalanceConditions", pqStep1BalanceConditions);
    f("descriptionOfBalance", descriptionOfBalance);
    f("descriptionOfCondition", descriptionOfCondition);
    f("pqStep1Remarks", pqStep1Remarks);
    f("language", language);
}

TULVO_RECORD_IO(PerformanceQualificationStep1)

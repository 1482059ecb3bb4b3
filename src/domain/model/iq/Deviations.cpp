/*
 * Maps one assessed deviation to JSON and back through a single key list.
 */
#include "domain/model/iq/Deviations.h"

using namespace record;

template <class IO>
void Deviations::io(IO &f)
{
    f("deviationID", deviationID);
    f("deviationNo", deviationNo);
    f("description", description);
    f("deviationType", deviationType);
    f("impactOfDeviation", impactOfDeviation);
    f("assessmentOfDeviation", assessmentOfDeviation);
    f("descriptionOfMeasureOfElimination", descriptionOfMeasureOfElimination);
    f("remarks", remarks);
    // An absent name reads as an empty text here, a default that the other texts of this row do
    // not have.
    f("checkedByName", checkedByName, ReadDefault{""});
    f("isDeviationEliminated", isDeviationEliminated);
    f("isCustomerConfirmed", isCustomerConfirmed);
    f("resolvedBy", resolvedBy);
    ioFlagsNotInJson(f);
}

TULVO_RECORD_IO(Deviations)

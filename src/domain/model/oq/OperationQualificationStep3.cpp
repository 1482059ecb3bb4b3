/*
 * Maps the metrological test step between JSON and memory with one field list for both directions.
 * The test rows form an array of nested records, while the other results are single texts under
 * flat keys.
 */
#include "domain/model/oq/OperationQualificationStep3.h"

template <class IO>
void OperationQualificationStep3::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("logBookID", logBookID);
    f("operationQualificationID", operationQualificationID);
    f("metrologicalTests", metrologicalTests);
    f("oqStep3Readability", oqStep3Readability);
    f("oqStep3ReadabilityMeets", oqStep3ReadabilityMeets);
    f("oqStep3WeighingRange", oqStep3WeighingRange);
    f("oqStep3WeighingRangeMeets", oqStep3WeighingRangeMeets);
    f("oqStep3USPLogNumber", oqStep3USPLogNumber);
    // This key and the next differ only by "USP". Both members are optional texts, so swapping
    // them would still compile and would silently exchange the two weights.
    f("oqStep3MinimumInitialWeight", oqStep3MinimumInitialWeight);
    f("oqStep3USPMinimumInitialWeight", oqStep3USPMinimumInitialWeight);
    f("oqStep3USPReadoutError", oqStep3USPReadoutError);
    f("oqStep3DakksLogNumber", oqStep3DakksLogNumber);
    f("oqStep3DakksRequirements", oqStep3DakksRequirements);
    f("oqStep3DakksSpecifications", oqStep3DakksSpecifications);
    f("oqStep3ReProducibilityLogNumber", oqStep3ReProducibilityLogNumber);
    f("oqStep3SdReproducibilityFrom", oqStep3SdReproducibilityFrom);
    f("oqStep3SdReproducibilityTo", oqStep3SdReproducibilityTo);
    f("oqStep3SdCalibration", oqStep3SdCalibration);
    f("oqStep3MetrologicalRemarks", oqStep3MetrologicalRemarks);
    f("language", language);
}
TULVO_RECORD_IO(OperationQualificationStep3)

/*
 * Holds the metrological test step: a list of test records plus single results for readability,
 * weighing range, minimum weight and reproducibility. All the results are optional texts.
 */
#pragma once

#include "domain/model/common/JsonRecord.h"
#include "domain/model/common/MetrologicalTests.h"

// Operational qualification step 3: metrological test. Measured values stay
// texts as entered.
struct OperationQualificationStep3 : JsonRecord<OperationQualificationStep3> {
    std::optional<bool> isSavedForLater;
    std::optional<qint64> logBookID;
    std::optional<qint64> operationQualificationID;
    std::optional<std::vector<MetrologicalTests>> metrologicalTests;
    // Convert such texts to numbers before comparing them: as text, "10" sorts before "9".
    std::optional<QString> oqStep3Readability;
    // A separate answer stored beside the value; nothing in this record computes it, so changing
    // the value does not update it.
    std::optional<QString> oqStep3ReadabilityMeets;
    std::optional<QString> oqStep3WeighingRange;
    std::optional<QString> oqStep3WeighingRangeMeets;
    std::optional<QString> oqStep3USPLogNumber;
    std::optional<QString> oqStep3MinimumInitialWeight;
    std::optional<QString> oqStep3USPMinimumInitialWeight;
    std::optional<QString> oqStep3USPReadoutError;
    std::optional<QString> oqStep3DakksLogNumber;
    std::optional<QString> oqStep3DakksRequirements;
    std::optional<QString> oqStep3DakksSpecifications;
    std::optional<QString> oqStep3ReProducibilityLogNumber;
    // The two ends of the range are independent, so either can be empty alone.
    std::optional<QString> oqStep3SdReproducibilityFrom;
    std::optional<QString> oqStep3SdReproducibilityTo;
    std::optional<QString> oqStep3SdCalibration;
    std::optional<QString> oqStep3MetrologicalRemarks;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

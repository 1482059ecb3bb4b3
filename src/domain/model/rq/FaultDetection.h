#pragma once

#include "domain/model/common/JsonRecord.h"
#include "domain/model/common/MetrologicalTests.h"

// The protocol of one failure and its repair (repair qualification step 1),
// with the metrological tests after the repair. Dates are server-form texts,
// answers and measured values texts as entered.
struct FaultDetection : JsonRecord<FaultDetection> {
    std::optional<qint64> faultDetectionID;
    std::optional<QString> failureDetectionDate;
    std::optional<QString> equipmentDecommisioned;
    std::optional<QString> failureDetectedBy;
    std::optional<QString> failureDetectedBySignature;
    std::optional<QString> failureRemarks;
    std::optional<QString> repairDate;
    std::optional<QString> performedBy;
    std::optional<QString> signature;
    std::optional<QString> equipmentRepaired;
    std::optional<QString> metrologicalTestPerformed;
    std::optional<QString> certificateIssued;
    std::optional<QString> testPerformedSuccessfully;
    std::optional<QString> nextMaintenance;
    std::optional<std::vector<MetrologicalTests>> metrologicalTests;
    std::optional<QString> readabilityNumber;
    std::optional<QString> readabilitySpecifications;
    std::optional<QString> weighingRangeNumber;
    std::optional<QString> weighingRangeSpecifications;
    std::optional<QString> uspLogNumber;
    std::optional<QString> minimumInitialWeight;
    std::optional<QString> uspMinimumInitialWeight;
    std::optional<QString> uspReadOutError;
    std::optional<QString> dakksLogNumber;
    std::optional<QString> dakksRequirements;
    std::optional<QString> dakksSpecifications;
    std::optional<QString> reProducibilityLogNumber;
    std::optional<QString> sdReproducibilityFrom;
    std::optional<QString> sdReproducibilityTo;
    std::optional<QString> sdCalibration;
    std::optional<QString> metrologicalRemarks;

    template <class IO>
    void io(IO &f);
};

#pragma once

#include "domain/model/common/JsonRecord.h"
#include "domain/model/common/MetrologicalTests.h"

// The metrological part that the maintenance log and the repair protocol share,
// so that the forms for the tests and the USP, DAkkS and reproducibility
// sections serve both. Its keys lie flat in the protocol's own JSON, after the
// protocol's equipment answer; values are texts as entered or chosen.
struct MetrologicalProtocol {
    std::optional<QString> metrologicalTestPerformed;
    std::optional<QString> certificateIssued;
    std::optional<QString> testPerformedSuccessfully;
    std::optional<QString> nextMaintenance;  // server form
    std::optional<std::vector<MetrologicalTests>> metrologicalTests;  // with their certificate documents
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

    // The keys of this part, in the order written; called from the protocol's io().
    template <class IO>
    void metrologicalKeys(IO &f);
};

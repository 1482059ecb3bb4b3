#pragma once

#include "domain/model/common/MetrologicalTests.h"

// The protocol of one maintenance (MQ step 3). Answers hold the option text
// shown; dates are in server form, "1753-01-01T00:00:00" standing for none.
struct MaintenanceLog : JsonRecord<MaintenanceLog> {
    std::optional<qint64> maintenanceLogID = 0;
    std::optional<QString> maintenanceDate;
    std::optional<QString> performedBy;
    std::optional<QString> signature;  // PNG image of the pad, Base64
    std::optional<QString> equipmentCleaned;
    std::optional<QString> metrologicalTestPerformed;
    std::optional<QString> certificateIssued;
    std::optional<QString> testPerformedSuccessfully;
    std::optional<QString> nextMaintenance;
    std::optional<std::vector<MetrologicalTests>> metrologicalTests;  // with their documents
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

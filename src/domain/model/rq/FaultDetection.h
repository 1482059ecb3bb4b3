#pragma once

#include "domain/model/common/JsonRecord.h"
#include "domain/model/common/MetrologicalProtocol.h"

// The protocol of one failure and its repair (repair qualification step 1),
// followed by the metrological part after the repair. Dates are server-form
// texts, answers texts as chosen.
struct FaultDetection : JsonRecord<FaultDetection>, MetrologicalProtocol {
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

    template <class IO>
    void io(IO &f);
};

#pragma once

#include "domain/model/common/JsonRecord.h"

// Repair qualification step 2: final decommissioning. A missing date is sent
// as the empty server date "1753-01-01T00:00:00".
struct RepairQualificationStep2 : JsonRecord<RepairQualificationStep2> {
    std::optional<bool> isSavedForLater;
    std::optional<qint64> logBookID;
    std::optional<qint64> repairQualificationID;
    std::optional<QString> dateOfFinalDecommissioning;
    std::optional<QString> equipmentScrappedProperly;
    std::optional<QString> responsiblePersonName;
    std::optional<QString> responsiblePersonSignature;
    std::optional<QString> remarks;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

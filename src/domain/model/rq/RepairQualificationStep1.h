#pragma once

#include "domain/model/common/JsonRecord.h"
#include "domain/model/rq/FaultDetection.h"

// Repair qualification step 1: protocols of failures and repair. Its
// saved-for-later flag lives in RQDetails.
struct RepairQualificationStep1 : JsonRecord<RepairQualificationStep1> {
    std::optional<qint64> logBookID;
    std::optional<qint64> rqReferenceID;  // running number of the logbook's RQs
    std::optional<qint64> repairQualificationID;
    std::optional<FaultDetection> faultDetection;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

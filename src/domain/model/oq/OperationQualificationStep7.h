/*
 * Holds the deviations found during the OQ as a list, with remarks on the step as a whole.
 */
#pragma once

#include "domain/model/common/JsonRecord.h"
#include "domain/model/iq/Deviation.h"

// Operational qualification step 7: deviations found.
struct OperationQualificationStep7 : JsonRecord<OperationQualificationStep7> {
    std::optional<bool> isSavedForLater;
    std::optional<qint64> logBookID;
    std::optional<qint64> operationQualificationID;
    // An absent list and an empty one are different states.
    std::optional<std::vector<Deviation>> deviations;
    std::optional<QString> oqStep7DeviationRemarks;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

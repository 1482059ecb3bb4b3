/*
 * Holds the assessment of the deviations, with remarks for the whole step.
 */
#pragma once

#include "domain/model/common/JsonRecord.h"
#include "domain/model/iq/Deviations.h"

// Operational qualification step 8: assessment of the deviations.
struct OperationQualificationStep8 : JsonRecord<OperationQualificationStep8> {
    std::optional<bool> isSavedForLater;
    std::optional<qint64> logBookID;
    std::optional<qint64> operationQualificationID;
    // The element type is Deviations, not step 7's Deviation, so the two lists cannot be assigned
    // to each other.
    std::optional<std::vector<Deviations>> deviations;
    std::optional<QString> remarks;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

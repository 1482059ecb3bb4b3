/*
 * Holds the adjustment step's answers as optional texts, next to the identifiers of its logbook
 * and its OQ.
 */
#pragma once

#include "domain/model/common/JsonRecord.h"

// Operational qualification step 2: adjustment.
struct OperationQualificationStep2 : JsonRecord<OperationQualificationStep2> {
    // Starts empty, so a new step is not yet marked either way.
    std::optional<bool> isSavedForLater;
    std::optional<qint64> logBookID;
    std::optional<qint64> operationQualificationID;
    std::optional<QString> oqStep2BalanceAdjustedBy;
    std::optional<QString> oqStep2PrintMessage;
    std::optional<QString> oqStep2AdjustmentSuccessfull;
    std::optional<QString> oqStep2Remarks;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

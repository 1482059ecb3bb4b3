#pragma once

#include "domain/model/common/JsonRecord.h"

// PQ step 1: the basic functions of the balance.
struct PerformanceQualificationStep1 : JsonRecord<PerformanceQualificationStep1> {
    std::optional<bool> isSavedForLater = false;
    std::optional<qint64> logBookID;
    std::optional<qint64> performanceQualificationID;
    std::optional<QString> pqStep1WeighingBalance;    // is the PQ of the balance model performed
    std::optional<QString> pqStep1BalanceConditions;  // is the balance operational
    std::optional<QString> descriptionOfBalance;      // goes with a Yes to the first question
    std::optional<QString> descriptionOfCondition;    // goes with a Yes to the second question
    std::optional<QString> pqStep1Remarks;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

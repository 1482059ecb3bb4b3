#pragma once

#include "domain/model/common/JsonRecord.h"
#include "domain/model/common/TestWeights.h"
#include "domain/model/iq/Instructions.h"

// RC step 1: the routine checks by the user. A Yes to the test sequence leads
// to instructions, interval, test weights and a review; No or NA to a
// document and remarks.
struct RoutineCheck : JsonRecord<RoutineCheck> {
    std::optional<bool> isSavedForLater = false;  // absent reads, empty writes as false
    std::optional<qint64> logBookID;
    std::optional<qint64> routineCheckID;
    std::optional<QString> testSequence;
    std::optional<QString> routineTests;  // "Yes" or "No", never translated
    std::optional<std::vector<Instructions>> instructions;  // absent or null read as none
    std::optional<QString> testInterval;
    std::optional<QString> userDefinedTestDocumentName;  // document of a No or NA answer
    std::optional<qint64> userDefinedTestDocumentID;     // its attachment
    std::optional<QString> routineCheckRemarks;
    std::optional<QString> routineIntervalDays;  // days of a custom interval, as text
    std::optional<std::vector<TestWeights>> testWeights;  // absent or null read as none
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

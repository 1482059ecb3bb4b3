#pragma once

#include "domain/model/common/JsonRecord.h"

// A row of the special-functions grid of the test of basic functions.
struct SpecialFunctions : GridRowRecord<SpecialFunctions> {
    std::optional<qint64> functionID;  // 0 until the server numbers the row
    std::optional<QString> newFunction;
    std::optional<QString> functionDescription;
    std::optional<QString> functionCondition;

    // A row added on the screen is neither predefined nor checked.
    SpecialFunctions()
    {
        isDefault = false;
        isSelected = false;
    }

    template <class IO>
    void io(IO &f);
};

// Operational qualification step 1: test of basic functions.
struct OperationQualificationStep1 : JsonRecord<OperationQualificationStep1> {
    std::optional<qint64> operationQualificationID;
    std::optional<bool> isSavedForLater = false;
    std::optional<qint64> logBookID;
    std::optional<QString> oqSwitchCondition;
    std::optional<QString> oqApplianceCondition;
    std::optional<QString> oqTareFunction;
    std::optional<QString> oqPrintFunction;
    std::optional<std::vector<SpecialFunctions>> specialFunctions;
    std::optional<QString> oqStep1Remarks;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

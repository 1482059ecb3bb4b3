#pragma once

#include "JsonRecord.h"

// One row of the list of metrological tests (OQ, maintenance log, repair protocol).
struct MetrologicalTests : GridRowRecord<MetrologicalTests> {
    std::optional<qint64> testID;
    std::optional<QString> testTitle;
    std::optional<QString> performedState;
    std::optional<qint64> documentID;  // attachment holding the test's document
    std::optional<QString> documentName;
    std::optional<bool> isMeasuringUncertaintyChecked;
    std::optional<bool> isTraceabilityOfBalanceChecked;

    template <class IO>
    void io(IO &f);
};

#pragma once

#include "JsonRecord.h"

// One test weight of the routine checks. isDefault and isSelected are grid
// state only, never JSON keys.
struct TestWeights : GridRowRecord<TestWeights> {
    std::optional<QString> weightRating;
    std::optional<QString> weightClass;
    std::optional<QString> errorLimit;    // of the weight class
    std::optional<QString> dAkksIssuedOn;  // calibration certificate date
    std::optional<QString> errorBalance;  // the balance's maximum admissible read-out error
    std::optional<QString> testSubstanceNumber;

    template <class IO>
    void io(IO &f);
};

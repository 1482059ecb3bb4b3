#pragma once

#include "domain/model/common/JsonRecord.h"

// One weighing range of an instrument; a grid row whose flags are JSON keys.
struct Range : GridRowRecord<Range> {
    std::optional<QString> maxWeight;
    std::optional<QString> minWeight;
    std::optional<QString> readOutWeight;      // readability
    std::optional<QString> verificationValue;  // verification scale interval
    std::optional<QString> weighingPlatform;

    template <class IO>
    void io(IO &f);
};

// The server's proposal of ranges for an instrument type.
struct EquipmentRanges : TypedResponse<EquipmentRanges, std::vector<Range>> {};

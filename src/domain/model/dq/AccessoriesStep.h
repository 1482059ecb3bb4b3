#pragma once

#include "domain/model/common/JsonRecord.h"

// An accessory row of the DQ steps 2 and 5: a built-in accessory the screens
// offer (isDefault true) or one the user added; isSelected is its check mark.
struct AccessoriesStep : GridRowRecord<AccessoriesStep> {
    std::optional<QString> accessoryName;  // "dqAccessoryName"
    std::optional<QString> accessoryType;  // "dqAccessoryType": empty text for the built-in ones

    AccessoriesStep()
    {
        isDefault = false;
        isSelected = false;
    }

    template <class IO>
    void io(IO &f);
};

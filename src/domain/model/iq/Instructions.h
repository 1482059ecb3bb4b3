#pragma once

#include "domain/model/common/JsonRecord.h"

// One customised standard work instruction of the routine check (grid row).
struct Instructions : GridRowRecord<Instructions> {
    std::optional<QString> instructionsTitle;
    std::optional<QString> instructionsDescription;

    Instructions()
    {
        isDefault = false;
        isSelected = false;
    }

    template <class IO>
    void io(IO &f);
};

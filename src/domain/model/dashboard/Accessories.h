#pragma once

#include "domain/model/common/JsonRecord.h"

// One connected accessory of a logbook. Made from user input or from the
// logbook's joined connectedAccessories text, never decoded from JSON.
struct Accessories : GridRowRecord<Accessories> {
    std::optional<QString> accessoryName;

    Accessories()
    {
        isDefault = false;
        isSelected = false;
    }

    static Accessories fromJson(const Json &) = delete;

    template <class IO>
    void io(IO &f);
};

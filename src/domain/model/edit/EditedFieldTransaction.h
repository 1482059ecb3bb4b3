#pragma once

#include "domain/model/common/JsonRecord.h"

// One change of one field of a completed qualification.
struct EditedFieldTransaction : JsonRecord<EditedFieldTransaction> {
    // Screens may hand over any value and it is written as given; decoding
    // accepts only a text or null.
    Json oldValue;
    Json newValue;
    std::optional<QString> comments;
    std::optional<QString> userName;
    std::optional<QString> visa;
    std::optional<QString> modifiedDate;  // server form
    // True for a change that follows from the user's change in a dependent field.
    std::optional<bool> hasDependentFields;
    // Key of the field a dependent change belongs to; not part of the JSON.
    std::optional<QString> fieldKey;

    template <class IO>
    void io(IO &f);
};

#pragma once

#include "domain/model/common/JsonRecord.h"

// Which field of a qualification was changed after completion.
struct EditedFieldInfo : JsonRecord<EditedFieldInfo> {
    std::optional<QString> fieldName;  // the field's JSON key in its step record
    std::optional<qint64> fieldID;     // 0 in practice
    std::optional<qint64> stepNo;      // the step whose record holds the field

    template <class IO>
    void io(IO &f);
};

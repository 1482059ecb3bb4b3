#pragma once

#include "EditedFieldInfo.h"
#include "EditedFieldTransaction.h"
#include "domain/model/common/JsonRecord.h"

// A field's changes with everything that places them. Decoded from the flat
// wire form (fieldName, fieldID, stepNo at the top level); toJson nests the
// field info under "equipmentRange" instead, so the two forms do not round-trip.
struct EditedFieldDetails : JsonRecord<EditedFieldDetails> {
    std::optional<qint64> logbookID;
    std::optional<qint64> qualificationID;
    std::optional<qint64> qualificationTypeID;
    std::optional<EditedFieldInfo> fieldInfo;
    std::optional<qint64> userID;
    std::optional<QString> language;
    std::optional<std::vector<EditedFieldTransaction>> transactions;

    template <class IO>
    void io(IO &f);
};

#pragma once

#include "domain/model/common/JsonRecord.h"
#include "domain/model/common/Reviewer.h"

// Operational qualification step 10: signature identification. The server
// spells its saved-for-later flag in lower case here, and the step has no
// qualification identifier of its own.
struct OperationQualificationStep10 : JsonRecord<OperationQualificationStep10> {
    std::optional<qint64> logBookID;
    std::optional<bool> issavedforlater;
    std::optional<QString> language;
    std::optional<std::vector<Reviewer>> identifications;

    template <class IO>
    void io(IO &f);
};

#pragma once

#include "domain/model/common/JsonRecord.h"

// One free technical feature. Stored lists hold either objects or bare
// texts; either way a decoded row is deletable (isDefault false).
struct Technical : GridRowRecord<Technical> {
    std::optional<QString> technical;

    static Technical fromText(const QString &text);

    template <class IO>
    void io(IO &f);
    void afterRead(const Json &source);
};

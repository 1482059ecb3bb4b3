#pragma once

#include "JsonRecord.h"

// The person who carries out a qualification.
struct Executor : JsonRecord<Executor> {
    std::optional<QString> executorFirstName;
    std::optional<QString> executorLastName;
    std::optional<QString> executorSignature;  // PNG as Base64 text
    std::optional<QString> executedBy;         // the executing user's identifier
    std::optional<QString> executedDate;       // server form

    template <class IO>
    void io(IO &f);
};

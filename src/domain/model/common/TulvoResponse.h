#pragma once

#include "JsonRecord.h"

// The envelope of every server answer; the local stores answer with it too.
struct TulvoResponse : JsonRecord<TulvoResponse> {
    std::optional<QString> version;
    std::optional<qint64> responseCode;
    std::optional<Json> error;
    Json data;  // untyped: decoded value as is, or whatever a local store returns

    template <class IO>
    void io(IO &f)
    {
        f("version", version);
        f("responseCode", responseCode);
        f("error", error);
        f("data", data, record::WhenPresent{});
    }
};

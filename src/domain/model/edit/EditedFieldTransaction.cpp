/*
 * Reads and writes one recorded change. Old and new values must be texts when read but are written
 * as they stand; the dependent-change flag is read leniently and written plainly.
 */
#include "EditedFieldTransaction.h"

using namespace record;

namespace {

void readTextValue(const JsonReader &reader, const char *key, Json &field)
{
    const Json *v = reader.find(key);
    if (v && !v->is_string())
        throwTypeError(key, "a text", *v);
    // A missing key resets the value to JSON null, so nothing from before survives the read.
    field = v ? *v : Json();
}

// Older servers and stores send the flag as 0/1; anything unreadable leaves it empty.
std::optional<bool> readLenientFlag(const JsonReader &reader, const char *key)
{
    const Json *v = reader.find(key);
    if (!v)
        return std::nullopt;
    if (v->is_boolean())
        return v->get<bool>();
    // Only 1 counts as true: 0 gives false, and so does 2.
    if (v->is_number_integer())
        return v->get<qint64>() == 1;
    return std::nullopt;
}

} // namespace

template <class IO>
void EditedFieldTransaction::io(IO &f)
{
    if constexpr (IO::reading) {
        readTextValue(f, "oldValue", oldValue);
        readTextValue(f, "newValue", newValue);
    } else {
        f("oldValue", oldValue);
        f("newValue", newValue);
    }
    f("comments", comments);
    f("userName", userName);
    f("visa", visa);
    f("modifiedDate", modifiedDate);
    if constexpr (IO::reading)
        hasDependentFields = readLenientFlag(f, "hasDependentFields");
    else
        f("hasDependentFields", hasDependentFields);
}

TULVO_RECORD_IO(EditedFieldTransaction)

/*
 * Converts one logbook list row between JSON and its members. The two embedded records are where
 * reading and writing part: they come in as JSON text, which readEmbedded keeps together with its
 * key, and go out through writeEmbedded as decoded objects.
 */
#include "FilteredList.h"

using namespace record;

namespace {

// A record that travels as JSON text inside the row, kept as text until asked for.
template <class R>
void readEmbedded(const JsonReader &reader, const char *key, EmbeddedRecord<R> &field)
{
    const Json *v = reader.find(key);
    // Clearing the field keeps a reused row from holding on to the record of its earlier content.
    if (!v) {
        field.reset();
        return;
    }
    // An object is refused here, which is why the output of toJson cannot be read back as a row.
    if (!v->is_string())
        throwTypeError(key, "a JSON text", *v);
    field = EmbeddedRecord<R>::fromText(key, v->get_ref<const std::string &>());
}

// Written as an object; a writer asking for another key leaves it undecoded.
template <class IO, class R>
void writeEmbedded(IO &f, const char *key, const EmbeddedRecord<R> &field)
{
    // record() needs the decoded form, so this check has to come before it.
    if constexpr (IO::writing) {
        if (!f.wants(key))
            return;
    }
    f(key, field.record());
}

} // namespace

template <class IO>
void FilteredList::io(IO &f)
{
    f("companyName", companyName);
    f("logBookID", logBookID);
    f("logBookNumber", logBookNumber);
    f("logBookVersion", logBookVersion);
    f("manufacturer", manufacturer);
    f("equipmentType", equipmentType);
    f("executedBy", executedBy);
    f("executedDate", executedDate, GridDate{});
    f("createdBy", createdBy);
    f("createdOn", createdOn, GridDate{});
    f("logBookStatus", logBookStatus);
    f("isMaintenanceReminderAvailable", isMaintenanceReminderAvailable);
    f("language", language);
    // The branch must be chosen at compile time: readEmbedded takes a JsonReader, which a writer
    // is not.
    if constexpr (IO::reading) {
        readEmbedded(f, "qualificationStatus", qualificationStatus);
        readEmbedded(f, "logBookStartOff", logBookStartOff);
    } else {
        writeEmbedded(f, "qualificationStatus", qualificationStatus);
        writeEmbedded(f, "logBookStartOff", logBookStartOff);
    }
    f("isSampleLogBook", isSampleLogBook);
}

TULVO_RECORD_IO(FilteredList)

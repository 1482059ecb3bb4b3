#include "FilteredList.h"

using namespace record;

namespace {

// A record that travels as JSON text inside the row.
template <class R>
void readEmbedded(const JsonReader &reader, const char *key, std::optional<R> &field)
{
    const Json *v = reader.find(key);
    if (!v) {
        field.reset();
        return;
    }
    if (!v->is_string())
        throwTypeError(key, "a JSON text", *v);
    const std::optional<Json> parsed = json::tryParse(v->get_ref<const std::string &>());
    if (!parsed || !parsed->is_object())
        throwTypeError(key, "a JSON text of an object", *v);
    field = R::fromJson(*parsed);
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
    if constexpr (IO::reading) {
        readEmbedded(f, "qualificationStatus", qualificationStatus);
        readEmbedded(f, "logBookStartOff", logBookStartOff);
    } else {
        f("qualificationStatus", qualificationStatus);
        f("logBookStartOff", logBookStartOff);
    }
    f("isSampleLogBook", isSampleLogBook);
}

TULVO_RECORD_IO(FilteredList)

/*
 * Maps one MQ list row between JSON and memory; only isSavedForLater takes a different path for
 * each direction.
 */
#include "domain/model/mq/MQListDetails.h"

using namespace record;

namespace {

// 1 gives true, 0 and 2 give false, and the text "1" or a null pointer gives an empty result.
std::optional<bool> flagOrStoredInteger(const Json *value)
{
    if (value && value->is_number_integer())
        return value->get<qint64>() == 1;
    if (value && value->is_boolean())
        return value->get<bool>();
    return std::nullopt;
}

} // namespace

template <class IO>
void MQListDetails::io(IO &f)
{
    f("status", status);
    f("logBookID", logBookID);
    f("logbookNumber", logbookNumber);
    // The branch is chosen at compile time, so only a reading IO type has to offer find().
    if constexpr (IO::reading)
        isSavedForLater = flagOrStoredInteger(f.find("isSavedForLater"));
    else
        f("isSavedForLater", isSavedForLater);
    f("maintenanceQualificationID", maintenanceQualificationID);
    f("maintenanceQualificationNumber", maintenanceQualificationNumber);
    f("executorFirstName", executorFirstName);
    f("executorLastName", executorLastName);
    f("executorFullName", executorFullName);
    f("createdDate", createdDate, GridDate{});
    f("stepNo", stepNo);
    f("stepStatus", stepStatus);
    f("language", language);
    ioFlagsNotInJson(f);
}

TULVO_RECORD_IO(MQListDetails)

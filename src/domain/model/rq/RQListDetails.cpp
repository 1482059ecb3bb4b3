#include "domain/model/rq/RQListDetails.h"

using namespace record;

namespace {

// The local RQ table keeps the flag as an integer column (1 = true); the
// server sends a flag. Anything else is left empty without an error.
std::optional<bool> flagFromIntegerOrFlag(const Json *value)
{
    if (value && value->is_number_integer())
        return value->get<qint64>() == 1;
    if (value && value->is_boolean())
        return value->get<bool>();
    return std::nullopt;
}

} // namespace

template <class IO>
void RQListDetails::io(IO &f)
{
    f("status", status);
    f("logBookID", logBookID);
    f("logbookNumber", logbookNumber);
    if constexpr (IO::reading)
        isSavedForLater = flagFromIntegerOrFlag(f.find("isSavedForLater"));
    else
        f("isSavedForLater", isSavedForLater);
    f("repairQualificationID", repairQualificationID);
    f("repairQualificationNumber", repairQualificationNumber);
    f("executorFirstName", executorFirstName);
    f("executorLastName", executorLastName);
    f("executorFullName", executorFullName);
    f("createdDate", createdDate, GridDate{});
    f("stepNo", stepNo);
    f("stepStatus", stepStatus);
    f("language", language);
}
TULVO_RECORD_IO(RQListDetails)

#include "domain/model/rq/RQListDetails.h"

using namespace record;

template <class IO>
void RQListDetails::io(IO &f)
{
    f("status", status);
    f("logBookID", logBookID);
    f("logbookNumber", logbookNumber);
    f("isSavedForLater", isSavedForLater, IntegerFlag{});
    f("repairQualificationID", repairQualificationID);
    f("repairQualificationNumber", repairQualificationNumber);
    f("executorFirstName", executorFirstName);
    f("executorLastName", executorLastName);
    f("executorFullName", executorFullName);
    f("createdDate", createdDate, GridDate{});
    f("stepNo", stepNo);
    f("stepStatus", stepStatus);
    f("language", language);
    // The grid flags are no JSON keys: a decoded row has none, which also
    // keeps it from being offered for deletion.
    if constexpr (IO::reading) {
        isDefault.reset();
        isSelected.reset();
    }
}
TULVO_RECORD_IO(RQListDetails)

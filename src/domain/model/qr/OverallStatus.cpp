/*
 * Maps one status row to JSON and clears its grid flags after a read. The constructor sets both
 * flags to false, so a row built in code holds false where a decoded row holds no value.
 */
#include "domain/model/qr/OverallStatus.h"

using namespace record;

template <class IO>
void OverallStatus::io(IO &f)
{
    f("logBookID", logBookID);
    f("qualificationID", qualificationID);
    f("qualificationName", qualificationName);
    f("qualificationTypeID", qualificationTypeID);
    f("reviewedBy", reviewedBy, ReadDefault{"-"});
    f("executedBy", executedBy);
    f("executedDate", executedDate, GridDate{});
    f("reviewedByDate", reviewedByDate, GridDate{});
    f("status", status);
}

TULVO_RECORD_IO(OverallStatus)

void OverallStatus::afterRead(const Json &)
{
    // A decoded row carries no grid state yet.
    isDefault.reset();
    isSelected.reset();
}

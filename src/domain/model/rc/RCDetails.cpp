/*
 * Maps the routine check record to JSON in one io template. Both flags start as false, but only
 * isSavedForLater is passed with a Default; isReviewerCall goes through plainly, like the
 * identifiers and dates.
 */
#include "domain/model/rc/RCDetails.h"

using namespace record;

template <class IO>
void RCDetails::io(IO &f)
{
    f("isSavedForLater", isSavedForLater, Default{false});
    f("reviewer", reviewer);
    f("executor", executor);
    f("logBookID", logBookID);
    f("routineCheckID", routineCheckID);
    f("language", language);
    f("routineCheckStatus", routineCheckStatus);
    f("createdDate", createdDate);
    f("createdBy", createdBy);
    f("modifiedDate", modifiedDate);
    f("modifiedBy", modifiedBy);
    f("routineCheckStep1", routineCheckStep1);
    f("editedFields", editedFields);
    f("isReviewerCall", isReviewerCall);
}

TULVO_RECORD_IO(RCDetails)

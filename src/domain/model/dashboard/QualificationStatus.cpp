/*
 * Maps the state of one qualification to JSON; LogBookStatusDetails nests up to six of these under
 * its status keys.
 */
#include "QualificationStatus.h"

template <class IO>
void QualificationStatus::io(IO &f)
{
    f("id", id);
    f("status", status);
    f("stepNo", stepNo);
    f("isSavedDraft", isSavedDraft);
    f("qualificationReviewedBy", qualificationReviewedBy);
    f("qualificationName", qualificationName);
    f("qualificationReviewedDate", qualificationReviewedDate);
}

TULVO_RECORD_IO(QualificationStatus)

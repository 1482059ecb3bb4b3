/*
 * Maps the final report to JSON and back: the head shared with steps 2 to 9, the verdict, then
 * reviewer and executor as nested records.
 */
#include "domain/model/iq/InstallationQualificationStep10.h"

template <class IO>
void InstallationQualificationStep10::io(IO &f)
{
    ioHead(f);
    f("assessmentOfIQ", assessmentOfIQ);
    f("qualificationCompleted", qualificationCompleted);
    f("reservationDetails", reservationDetails);
    f("qualificationCreatedDate", qualificationCreatedDate);
    f("reviewer", reviewer);
    f("executor", executor);
    f("language", language);
}

TULVO_RECORD_IO(InstallationQualificationStep10)

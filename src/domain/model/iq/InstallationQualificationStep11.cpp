/*
 * Maps the signature step to JSON and back without the shared step head.
 */
#include "domain/model/iq/InstallationQualificationStep11.h"

using namespace record;

template <class IO>
void InstallationQualificationStep11::io(IO &f)
{
    f("logBookID", logBookID);
    f("qualificationID", qualificationID);
    // An absent flag reads as false here, not as empty.
    f("issavedforlater", issavedforlater, ReadDefault{false});
    f("language", language);
    f("teamMembers", teamMembers);
}

TULVO_RECORD_IO(InstallationQualificationStep11)

/*
 * Maps IQ step 8 to JSON and back, its rows being nested Deviation records.
 */
#include "domain/model/iq/InstallationQualificationStep8.h"

template <class IO>
void InstallationQualificationStep8::io(IO &f)
{
    ioHead(f);
    f("deviations", deviations);
    f("deviationRemarks", deviationRemarks);
    f("language", language);
}

TULVO_RECORD_IO(InstallationQualificationStep8)

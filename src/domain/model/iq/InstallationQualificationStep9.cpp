/*
 * Maps IQ step 9 to JSON and back; its "deviations" rows are Deviations records, not step 8's
 * Deviation.
 */
#include "domain/model/iq/InstallationQualificationStep9.h"

template <class IO>
void InstallationQualificationStep9::io(IO &f)
{
    ioHead(f);
    f("deviations", deviations);
    f("language", language);
}

TULVO_RECORD_IO(InstallationQualificationStep9)

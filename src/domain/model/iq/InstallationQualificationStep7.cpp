/*
 * Maps the risk analysis step to JSON and back; the creation date passes through as text,
 * unparsed.
 */
#include "domain/model/iq/InstallationQualificationStep7.h"

template <class IO>
void InstallationQualificationStep7::io(IO &f)
{
    ioHead(f);
    f("manufacturer", manufacturer);
    f("model", model);
    f("analysisCreatedDate", analysisCreatedDate);
    f("analysisByAuthor", analysisByAuthor);
    f("language", language);
}

TULVO_RECORD_IO(InstallationQualificationStep7)

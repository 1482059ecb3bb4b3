/*
 * Maps the initial cleaning answers to JSON and back, after the shared head.
 */
#include "domain/model/iq/InstallationQualificationStep5.h"

template <class IO>
void InstallationQualificationStep5::io(IO &f)
{
    ioHead(f);
    f("cleaningInstructions", cleaningInstructions);
    f("cleaningDocumentNumber", cleaningDocumentNumber);
    f("cleaningDocumentName", cleaningDocumentName);
    // An absent key leaves the ID empty rather than 0, so both have to be treated as no document.
    f("cleaningDocumentID", cleaningDocumentID);
    f("placeOfStorage", placeOfStorage);
    f("cleaningPerformedby", cleaningPerformedby);
    f("performedDate", performedDate);
    f("cleaningRemarks", cleaningRemarks);
    f("language", language);
}

TULVO_RECORD_IO(InstallationQualificationStep5)

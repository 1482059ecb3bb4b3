/*
 * Maps IQ step 6 and its grid rows to JSON and back; the step's list relies on the row mapping
 * defined before it.
 */
#include "domain/model/iq/InstallationQualificationStep6.h"

template <class IO>
void WorkInstructions::io(IO &f)
{
    f("workInstructionsTitle", workInstructionsTitle);
    f("availabilityManner", availabilityManner);
    // A whole number, unlike the revision number, which is a text.
    f("documentNumber", documentNumber);
    f("revisionNumber", revisionNumber);
    f("documentName", documentName);
    ioWrittenDefault(f);
}

TULVO_RECORD_IO(WorkInstructions)

template <class IO>
void InstallationQualificationStep6::io(IO &f)
{
    ioHead(f);
    f("instructions", instructions);
    f("workInstructionRemarks", workInstructionRemarks);
    f("language", language);
}

TULVO_RECORD_IO(InstallationQualificationStep6)

/*
 * Maps a whole installation qualification to JSON and back: head data first, then the eleven
 * steps, then the edited fields. Each step is a nested record with its own io, so a field added to
 * a step needs no change here, while a further step needs both a member and a line in this list.
 */
#include "domain/model/iq/IQDetails.h"

template <class IO>
void IQDetails::io(IO &f)
{
    f("reviewer", reviewer);
    f("executor", executor);
    f("logBookID", logBookID);
    f("installationQualificationID", installationQualificationID);
    f("language", language);
    f("installationQualificationStatus", installationQualificationStatus);
    f("createdDate", createdDate);
    f("createdBy", createdBy);
    f("modifiedDate", modifiedDate);
    f("modifiedBy", modifiedBy);
    f("installationQualificationStep1", installationQualificationStep1);
    f("installationQualificationStep2", installationQualificationStep2);
    f("installationQualificationStep3", installationQualificationStep3);
    f("installationQualificationStep4", installationQualificationStep4);
    f("installationQualificationStep5", installationQualificationStep5);
    f("installationQualificationStep6", installationQualificationStep6);
    f("installationQualificationStep7", installationQualificationStep7);
    f("installationQualificationStep8", installationQualificationStep8);
    f("installationQualificationStep9", installationQualificationStep9);
    f("installationQualificationStep10", installationQualificationStep10);
    f("installationQualificationStep11", installationQualificationStep11);
    // Carries only the name, ID and step number of a changed field; old and new values belong to
    // EditedFieldTransaction.
    f("editedFields", editedFields);
}

TULVO_RECORD_IO(IQDetails)

/*
 * Maps a whole design qualification to JSON: its own data, the people involved, five nested step
 * records and the list of edited fields.
 */
#include "domain/model/dq/DQDetails.h"

template <class IO>
void DQDetails::io(IO &f)
{
    f("reviewer", reviewer);
    f("executor", executor);
    f("logBookID", logBookID);
    f("language", language);
    f("designQualificationId", designQualificationId);
    f("designQualificationStatus", designQualificationStatus);
    f("createdDate", createdDate);
    f("createdBy", createdBy);
    f("modifiedDate", modifiedDate);
    f("modifiedBy", modifiedBy);
    // Stored records are found under these numbered keys, so renaming one would cut it off from
    // data already saved.
    f("designQualificationStep1", designQualificationStep1);
    f("designQualificationStep2", designQualificationStep2);
    f("designQualificationStep3", designQualificationStep3);
    f("designQualificationStep4", designQualificationStep4);
    f("designQualificationStep5", designQualificationStep5);
    f("editedFields", editedFields);
}

TULVO_RECORD_IO(DQDetails)

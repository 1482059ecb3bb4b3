/*
 * Maps a complete OQ between JSON and memory with one field list for both directions. The general
 * data and the ten step records sit side by side under their own keys, and each step's io decides
 * what its nested object contains.
 */
#include "domain/model/oq/OQDetails.h"

template <class IO>
void OQDetails::io(IO &f)
{
    f("reviewer", reviewer);
    f("executor", executor);
    f("logBookID", logBookID);
    f("operationQualificationID", operationQualificationID);
    f("language", language);
    f("operationQualificationStatus", operationQualificationStatus);
    f("createdDate", createdDate);
    f("createdBy", createdBy);
    f("modifiedDate", modifiedDate);
    f("modifiedBy", modifiedBy);
    // A further step needs a line here besides its member, or it would be neither read nor
    // written.
    f("operationQualificationStep1", operationQualificationStep1);
    f("operationQualificationStep2", operationQualificationStep2);
    f("operationQualificationStep3", operationQualificationStep3);
    f("operationQualificationStep4", operationQualificationStep4);
    f("operationQualificationStep5", operationQualificationStep5);
    f("operationQualificationStep6", operationQualificationStep6);
    f("operationQualificationStep7", operationQualificationStep7);
    f("operationQualificationStep8", operationQualificationStep8);
    f("operationQualificationStep9", operationQualificationStep9);
    f("operationQualificationStep10", operationQualificationStep10);
    f("editedFields", editedFields);
}
TULVO_RECORD_IO(OQDetails)

/*
 * Maps the error message step to and from JSON, with grid rows and further messages in two
 * separate vectors. Both row types carry isDefault, but they treat it differently on reading.
 */
#include "domain/model/oq/OperationQualificationStep5.h"

using namespace record;

template <class IO>
void ErrorMessages::io(IO &f)
{
    f("errorMessageID", errorMessageID, Default{qint64(0)});
    f("errorDescription", errorDescription);
    f("correctErrorMessage", correctErrorMessage);
    f("functionality", functionality);
    // Taken from the JSON too, replacing the false that the row's constructor sets.
    f("isDefault", isDefault);
}
TULVO_RECORD_IO(ErrorMessages)

template <class IO>
void OtherErrorMessages::io(IO &f)
{
    f("oqStep5OtherErrorDescription", oqStep5OtherErrorDescription);
    f("oqStep5OtherCorrectErrorMessage", oqStep5OtherCorrectErrorMessage);
    f("oqStep5OtherFunctionality", oqStep5OtherFunctionality);
    // Reading skips this key, so a newly decoded message keeps its initial false whatever the JSON
    // holds.
    f("isDefault", isDefault, WriteOnly{});
}
TULVO_RECORD_IO(OtherErrorMessages)

template <class IO>
void OperationQualificationStep5::io(IO &f)
{
    f("isSavedForLater", isSavedForLater);
    f("logBookID", logBookID);
    f("operationQualificationID", operationQualificationID);
    f("errorMessages", errorMessages);
    f("otherErrorMessages", otherErrorMessages);
    f("oqStep5ErrorMessagesRemarks", oqStep5ErrorMessagesRemarks);
    f("language", language);
}
TULVO_RECORD_IO(OperationQualificationStep5)

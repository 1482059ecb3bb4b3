/*
 * Maps QR step 1 to JSON in one io template; isSavedForLater alone is given a fallback, while the
 * identifiers, status and answers are passed without one.
 */
#include "domain/model/qr/EquipmentQualification.h"

using namespace record;

template <class IO>
void EquipmentQualification::io(IO &f)
{
    f("isSavedForLater", isSavedForLater, Default{false});
    f("logBookID", logBookID);
    f("qualificationReportID", qualificationReportID);
    f("qualificationReportStatus", qualificationReportStatus);
    f("qrRequirements", qrRequirements);
    f("qrBalanceOperation", qrBalanceOperation);
    f("qrRemarks", qrRemarks);
    f("language", language);
    f("editedFields", editedFields);
}

TULVO_RECORD_IO(EquipmentQualification)

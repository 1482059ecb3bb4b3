/*
 * Maps IQ step 1 to JSON and back. It lists the shared fields itself instead of calling ioHead,
 * with the qualification ID ahead of the flag and the logbook ID.
 */
#include "domain/model/iq/InstallationQualificationStep1.h"

template <class IO>
void InstallationQualificationStep1::io(IO &f)
{
    // A field added to ioHead does not reach this step unless it also gets a line here.
    f("installationQualificationID", installationQualificationID);
    f("isSavedForLater", isSavedForLater);
    f("logBookID", logBookID);
    f("deliveryBill", deliveryBill);
    f("deliveryNoteNumber", deliveryNoteNumber);
    f("iqEquipmentType", iqEquipmentType);
    f("iqType", iqType);
    f("iqEquipmentSerialnumber", iqEquipmentSerialnumber);
    f("supplyUnit", supplyUnit);
    f("weighingPlate", weighingPlate);
    f("operatingInstructions", operatingInstructions);
    f("publicationNumber", publicationNumber);
    f("ceConfirmity", ceConfirmity);
    f("language", language);
}

TULVO_RECORD_IO(InstallationQualificationStep1)

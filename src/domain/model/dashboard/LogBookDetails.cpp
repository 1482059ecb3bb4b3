/*
 * Binds the logbook's members to their JSON keys, one call for each, in a template that serves
 * both reading and writing. The keys equal the member names; sericeCaseTelephone is the exception,
 * a constant with no member behind it. The ranges are nested records with their own mapping in
 * Range, while the connected accessories stay one joined text.
 */
#include "LogBookDetails.h"

// A new member needs a call here as well as its declaration; without one its value is neither read
// nor written.
template <class IO>
void LogBookDetails::io(IO &f)
{
    f("serialNumber", serialNumber);
    f("inventoryNumber", inventoryNumber);
    f("qualificationOfficer", qualificationOfficer);
    f("companyName", companyName);
    f("companyEmailId", companyEmailId);
    f("manufacturerID", manufacturerID);
    f("logBookID", logBookID);
    f("logBookNumber", logBookNumber);
    f("forerunnerNo", forerunnerNo);
    f("subsequentNo", subsequentNo);
    f("qoVisa", qoVisa);
    f("dateofInstallation", dateofInstallation);
    f("dateofPuttingOOS", dateofPuttingOOS);
    f("serviceContract", serviceContract);
    // The server expects this misspelt key, always null; the number travels
    // under serviceCaseTelephone.
    f.constant("sericeCaseTelephone", nullptr);
    f("manufacturer", manufacturer);
    f("operatingInstructionsManagedby", operatingInstructionsManagedby);
    // The member is plain Json, so it can hold a number, a text or null alike.
    f("uploadServiceContract", uploadServiceContract);
    f("serviceCaseTelephone", serviceCaseTelephone);
    f("verifiedvalue", verifiedvalue);
    f("status", status);
    f("ranges", ranges);
    f("language", language);
    f("model", model);
    f("equipmentType", equipmentType);
    f("scaleType", scaleType);
    f("verified", verified);
    f("connectedAccessories", connectedAccessories);
    f("notes", notes);
    f("executedBy", executedBy);
    f("reviewedBy", reviewedBy);
    f("createdBy", createdBy);
    f("modifiedBy", modifiedBy);
    f("serviceContractFileName", serviceContractFileName);
    f("filetype", filetype);
    f("singleRangeDevice", singleRangeDevice);
    f("multiRangeDevice", multiRangeDevice);
    f("multiIntervalDevice", multiIntervalDevice);
}

TULVO_RECORD_IO(LogBookDetails)

/*
 * Pairs the members of both records with their JSON keys, in one template per record that works
 * for whichever IO type it is given.
 */
#include "CommonValues.h"

using namespace record;

template <class IO>
void EquipmentRange::io(IO &f)
{
    f("maxWeight", maxWeight);
    f("minWeight", minWeight);
    f("readOutWeight", readOutWeight);
    f("verificationValue", verificationValue);
    f("weighingPlatform", weighingPlatform);
}

TULVO_RECORD_IO(EquipmentRange)

template <class IO>
void CommonValues::io(IO &f)
{
    f("logBookID", logBookID);
    f("serialNumber", serialNumber);
    f("manufacturer", manufacturer);
    f("model", model);
    // Nested record, with its own keys listed in EquipmentRange::io.
    f("equipmentRange", equipmentRange);
    f("companyEmailId", companyEmailId);
    f("companyName", companyName);
    f("equipmentType", equipmentType);
    f("minSampleWeight", minSampleWeight);
    f("netInitialWeight", netInitialWeight);
    // Not the weighingPlatform inside equipmentRange: same key, one level further out.
    f("weighingPlatform", weighingPlatform);
    f("oqStep3Readability", oqStep3Readability);
    f("oqStep3WeighingRange", oqStep3WeighingRange);
    f("oqStep3USPLogNumber", oqStep3USPLogNumber);
    f("oqStep3DakksLogNumber", oqStep3DakksLogNumber);
    f("requiredAccuracy", requiredAccuracy);
    f("installationAddress", installationAddress);
    f("installationPostalCode", installationPostalCode);
    f("installationCountry", installationCountry);
    f("installationCity", installationCity);
    f("language", language);
    f("reviewer", reviewer);
    // Key and member are spelled differently; correcting the key would break the match with stored
    // data.
    f("maintainanceInterval", maintenanceInterval, Always{});
    // The default is written as qint64 to fit the member's type.
    f("mqReferenceID", mqReferenceID, ReadDefault{qint64(0)});
    f("rqReferenceID", rqReferenceID, ReadDefault{qint64(0)});
}

TULVO_RECORD_IO(CommonValues)

/*
 * Maps the requirements of DQ step 2 to JSON. Single values pass without options, while lists
 * carry options that settle what a missing or empty one means: orEmpty for each list but unit, and
 * Always as well for the five lists whose rows are records. A list added here needs the options of
 * its kind.
 */
#include "domain/model/dq/DesignQualificationStep2.h"

using record::Always;
using record::MissingIsEmptyList;

template <class IO>
void DesignQualificationStep2::io(IO &f)
{
    // Row lists are written even when empty (as null), like every other key here.
    const MissingIsEmptyList orEmpty;
    f("isSavedForLater", isSavedForLater);
    f("designQualificationID", designQualificationID);
    f("logBookID", logBookID);
    f("dqMaxWeight", dqMaxWeight);
    f("readoutAccuracy", readoutAccuracy);
    // Passing orEmpty here would turn a missing unit into an empty list and lose the difference
    // between the two.
    f("unit", unit);
    f("verifiability", verifiability);
    f("dqVerified", dqVerified);
    f("minSampleWeight", minSampleWeight);
    f("netInitialWeight", netInitialWeight);
    f("tareWeight", tareWeight);
    f("requiredAccuracy", requiredAccuracy);
    f("reproducibility", reproducibility);
    f("linearity", linearity);
    f("stabilizationTime", stabilizationTime);
    f("temperatureRangeFrom", temperatureRangeFrom);
    f("temperatureRangeTo", temperatureRangeTo);
    f("weighingPlatform", weighingPlatform);
    f("weighingPlatformHeight", weighingPlatformHeight);
    f("supplyVoltageFrom", supplyVoltageFrom);
    f("supplyVoltageTo", supplyVoltageTo);
    f("supplyVoltageHz", supplyVoltageHz);
    f("electricalProtectionClass", electricalProtectionClass, orEmpty);
    f("cleanroomClass", cleanroomClass, orEmpty);
    f("winshield", winshield);
    f("automaticWinshield", automaticWinshield);
    f("manualWinshield", manualWinshield);
    f("interfaces", interfaces, orEmpty, Always{});
    f("calibratingMethods", calibratingMethods, orEmpty);
    // The rows are of type Adjustment although the key speaks of weights; each row names its text
    // "adjustment".
    f("dqOtherWeights", dqOtherWeights, orEmpty, Always{});
    f("techFeatures", techFeatures, orEmpty);
    f("dqOtherFeatures", dqOtherFeatures, orEmpty, Always{});
    f("applications", applications, orEmpty);
    f("dqOtherApplications", dqOtherApplications, orEmpty, Always{});
    // Unlike the added interfaces, adjustments and applications, which hold one text each, an
    // accessory row has a name, a type and a check mark.
    f("accessories", accessories, orEmpty, Always{});
    f("deviceRange", deviceRange, orEmpty);
    f("language", language);
}

TULVO_RECORD_IO(DesignQualificationStep2)

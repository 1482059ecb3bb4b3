/*
 * Binds the metrological fields to their JSON keys in one visitor template, so reading, writing
 * and probing share a single list and can't disagree on a key or its order. The owning protocol
 * passes in its own visitor, which is why the keys join that protocol's object instead of nesting
 * under one of their own.
 */
#include "domain/model/common/MetrologicalProtocol.h"

template <class IO>
void MetrologicalProtocol::metrologicalKeys(IO &f)
{
    f("metrologicalTestPerformed", metrologicalTestPerformed);
    f("certificateIssued", certificateIssued);
    f("testPerformedSuccessfully", testPerformedSuccessfully);
    f("nextMaintenance", nextMaintenance);
    f("metrologicalTests", metrologicalTests);
    f("readabilityNumber", readabilityNumber);
    f("readabilitySpecifications", readabilitySpecifications);
    f("weighingRangeNumber", weighingRangeNumber);
    f("weighingRangeSpecifications", weighingRangeSpecifications);
    f("uspLogNumber", uspLogNumber);
    f("minimumInitialWeight", minimumInitialWeight);
    f("uspMinimumInitialWeight", uspMinimumInitialWeight);
    f("uspReadOutError", uspReadOutError);
    f("dakksLogNumber", dakksLogNumber);
    f("dakksRequirements", dakksRequirements);
    f("dakksSpecifications", dakksSpecifications);
    f("reProducibilityLogNumber", reProducibilityLogNumber);
    f("sdReproducibilityFrom", sdReproducibilityFrom);
    f("sdReproducibilityTo", sdReproducibilityTo);
    f("sdCalibration", sdCalibration);
    f("metrologicalRemarks", metrologicalRemarks);
}

// The template's body is visible only in this file, so each visitor type has to be instantiated
// here; a further type used elsewhere would compile but fail to link.
template void MetrologicalProtocol::metrologicalKeys<record::JsonReader>(record::JsonReader &);
template void MetrologicalProtocol::metrologicalKeys<record::JsonWriter>(record::JsonWriter &);
template void MetrologicalProtocol::metrologicalKeys<record::KindProbe>(record::KindProbe &);

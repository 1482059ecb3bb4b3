#include "domain/model/rq/FaultDetection.h"

template <class IO>
void FaultDetection::io(IO &f)
{
    f("faultDetectionID", faultDetectionID);
    f("failureDetectionDate", failureDetectionDate);
    f("equipmentDecommisioned", equipmentDecommisioned);
    f("failureDetectedBy", failureDetectedBy);
    f("failureDetectedBySignature", failureDetectedBySignature);
    f("failureRemarks", failureRemarks);
    f("repairDate", repairDate);
    f("performedBy", performedBy);
    f("signature", signature);
    f("equipmentRepaired", equipmentRepaired);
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
TULVO_RECORD_IO(FaultDetection)

#include "domain/model/mq/MaintenanceLog.h"

template <class IO>
void MaintenanceLog::io(IO &f)
{
    f("maintenanceLogID", maintenanceLogID);
    f("maintenanceDate", maintenanceDate);
    f("performedBy", performedBy);
    f("signature", signature);
    f("equipmentCleaned", equipmentCleaned);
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

TULVO_RECORD_IO(MaintenanceLog)

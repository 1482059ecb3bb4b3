#pragma once

#include "domain/model/common/MetrologicalProtocol.h"

// The protocol of one maintenance (MQ step 3). Answers hold the option text
// shown; dates are in server form, "1753-01-01T00:00:00" standing for none.
struct MaintenanceLog : JsonRecord<MaintenanceLog>, MetrologicalProtocol {
    std::optional<qint64> maintenanceLogID = 0;
    std::optional<QString> maintenanceDate;
    std::optional<QString> performedBy;
    std::optional<QString> signature;  // PNG image of the pad, Base64
    std::optional<QString> equipmentCleaned;

    template <class IO>
    void io(IO &f);
};

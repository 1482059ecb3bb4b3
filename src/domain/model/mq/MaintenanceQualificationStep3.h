#pragma once

#include "domain/model/mq/MaintenanceLog.h"

// MQ step 3, maintenance protocol. The screen keeps its protocol as a
// MaintenanceLog while the user edits it; offline it decodes its form map and
// assigns that record to `maintenanceLog` unchanged.
struct MaintenanceQualificationStep3 : JsonRecord<MaintenanceQualificationStep3> {
    std::optional<bool> isSavedForLater = false;  // a new step; fromJson leaves an absent flag empty
    std::optional<qint64> logBookID;
    std::optional<qint64> maintenanceQualificationID;
    std::optional<MaintenanceLog> maintenanceLog;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

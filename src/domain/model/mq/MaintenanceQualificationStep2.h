#pragma once

#include "domain/model/common/JsonRecord.h"

// MQ step 2, maintenance frequency.
struct MaintenanceQualificationStep2 : JsonRecord<MaintenanceQualificationStep2> {
    std::optional<bool> isSavedForLater = false;  // a new step; fromJson leaves an absent flag empty
    std::optional<qint64> logBookID;
    std::optional<qint64> maintenanceQualificationID;
    // Option text shown: monthly, yearly, custom or not required, in the user's language.
    std::optional<QString> mqStep2MaintenanceInterval;
    // Days of a custom interval. Text here, though the maintenance interval record keeps an integer.
    std::optional<QString> mqStep2IntervalDays;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

#pragma once

#include "domain/model/dashboard/FilteredList.h"

// One logbook row of the dashboard's list, as the grid tests and the control
// gallery show it.
inline FilteredList sampleLogbookRow(const QString &number, const QString &status, const QString &language = "en",
                                     bool maintenanceDue = false, bool sample = false)
{
    FilteredList row;
    row.logBookID = number.right(2).toLongLong();
    row.logBookNumber = number;
    row.manufacturer = QStringLiteral("Brivane");
    row.equipmentType = QStringLiteral("Analytical balance");
    row.companyName = QStringLiteral("Lab Services Ltd");
    row.executedBy = QStringLiteral("Anna Berg");
    row.executedDate = QStringLiteral("05-03-2024");
    row.logBookStatus = status;
    row.language = language;
    row.isMaintenanceReminderAvailable = maintenanceDue;
    row.isSampleLogBook = sample;
    row.isDefault = false;
    return row;
}

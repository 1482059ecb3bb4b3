#pragma once

// The dates of a maintenance or repair protocol: the day it was performed
// (not after today) and the next maintenance (today up to the same calendar
// day five years ahead; one year ahead after a repair). One rule per date gives both the check of the typed text
// and the bounds of its picker. Dates are in screen form "dd-MM-yyyy"; days
// are compared by calendar day against DateTimeHelper::now().

#include "servicelayer/logbook/LogbookDateRules.h"

#include <QDate>
#include <QString>
#include <optional>

enum class MaintenanceDate { Performed, Next, NextWithinYear };

class MaintenanceDateRules {
public:
    static constexpr int nextMaintenanceYears = 5;
    static constexpr int nextAfterRepairYears = 1;

    // The days a date may take: [earliest, latest] (earliest invalid: no lower
    // bound for the check; the picker then starts at 1 January 1940).
    struct Range {
        QDate earliest;
        QDate latest;
    };
    static Range range(MaintenanceDate which);

    // The localisation key of the failure, or nothing when the text passes:
    // emptyKey for the empty text, "LBLInvalidDateFormat" for a text that is no
    // calendar date, the date's range message for a day outside its range.
    static std::optional<QString> errorKey(MaintenanceDate which, const QString &text, const char *emptyKey);

    // The picker: its range, starting on the entered day when that passes, else today.
    static DatePickerBounds picker(MaintenanceDate which, const QString &text);
};

#pragma once

// The dashboard's list while working offline: every logbook kept in the local
// store, highest identifier first, all on one page. Each stored row becomes a
// list row of its own with the columns the dashboard shows.

#include "domain/model/dashboard/DashboardView.h"
#include "servicelayer/data/LogBookData.h"

#include <QCoro/QCoroTask>

class OfflineDashboardList {
public:
    // The list row of one stored logbook: identifier and number of the row,
    // maker, type, company, officer and language of its logbook record, its
    // creation date as the date shown, and its status: "In-Progress" while the
    // progress record's tulvoStatus is 1 or absent, "Completed" at 3, else empty.
    static FilteredList row(const FilteredList &stored);

    // The rows wrapped as a list page with their number as the total.
    static DashboardView view(const std::vector<FilteredList> &stored);

    // Reads the local store; the view counts the stored logbooks it could not read.
    static QCoro::Task<DashboardView> load();
};

#include "OfflineDashboardList.h"

FilteredList OfflineDashboardList::row(const FilteredList &stored)
{
    FilteredList row;
    row.logBookID = stored.logBookID;
    row.logBookNumber = stored.logBookNumber;
    if (stored.logBookStartOff) {
        const LogBookDetails &logBook = *stored.logBookStartOff;
        row.manufacturer = logBook.manufacturer;
        row.equipmentType = logBook.equipmentType;
        row.companyName = logBook.companyName;
        row.executedBy = logBook.qualificationOfficer;
        row.language = logBook.language;
    }
    row.executedDate = stored.createdOn;
    const std::optional<qint64> tulvoStatus =
        stored.qualificationStatus ? stored.qualificationStatus->tulvoStatus : std::nullopt;
    if (!tulvoStatus || *tulvoStatus == 1)
        row.logBookStatus = QStringLiteral("In-Progress");
    else if (*tulvoStatus == 3)
        row.logBookStatus = QStringLiteral("Completed");
    else
        row.logBookStatus = QString();
    row.isMaintenanceReminderAvailable = false;
    row.isSampleLogBook = false;
    row.isDefault = false;
    row.isSelected = false;
    return row;
}

DashboardView OfflineDashboardList::view(const std::vector<FilteredList> &stored)
{
    std::vector<FilteredList> rows;
    rows.reserve(stored.size());
    for (const FilteredList &s : stored)
        rows.push_back(row(s));
    Data data;
    data.totalRecords = qint64(rows.size());
    data.filteredList = std::move(rows);
    DashboardView view;
    view.data = std::move(data);
    return view;
}

QCoro::Task<DashboardView> OfflineDashboardList::load()
{
    const OfflineLogbookList stored = co_await LogBookData().getShownLogbookList();
    DashboardView list = view(stored.data.value_or(std::vector<FilteredList>()));
    list.unreadableOfflineRows = stored.skippedRows;
    co_return list;
}

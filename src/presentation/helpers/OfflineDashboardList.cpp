/*
 * Builds the offline dashboard from stored logbooks, either all at once from records already
 * decoded or lazily from raw database rows. In the lazy case load() decodes the first page and
 * hands the remaining rows over undecoded; they are decoded when the grid indexes them or when
 * readUpTo() extends the range. Rows that cannot be decoded are logged, and readUpTo() takes them
 * out of the shown order and counts them.
 */
#include "OfflineDashboardList.h"

#include "servicelayer/security/Crypto.h"

#include <algorithm>
#include <memory>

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
    // An absent progress record counts the same as an absent tulvoStatus, so both read
    // "In-Progress"; a value such as 2 leaves the text empty.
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
    SqlRows stored = co_await LogBookData().getStoredLogbookRows();
    auto rows = std::make_shared<OfflineListRows>(std::move(stored));
    // Decoded before the totals are taken, so that unreadable rows of the first page are already
    // dropped and counted.
    rows->readUpTo(OfflineListRows::firstPage);
    Data data;
    data.totalRecords = qint64(rows->size());
    data.filteredList = std::vector<FilteredList>();
    DashboardView list;
    list.data = std::move(data);
    // Read before the next line moves the pointer away.
    list.unreadableOfflineRows = rows->unreadable();
    list.offlineRows = std::move(rows);
    co_return list;
}

// _rows and _broken are indexed by stored position, while _order maps a shown position to a stored
// one. Erasing from _order alone therefore hides a row without disturbing the cached rows of the
// others.
OfflineListRows::OfflineListRows(SqlRows stored)
    : _stored(std::move(stored)), _rows(size_t(_stored.size())), _broken(size_t(_stored.size()), false)
{
    _order.reserve(size_t(_stored.size()));
    for (int i = 0; i < int(_stored.size()); ++i)
        _order.push_back(i);
}

FilteredList &OfflineListRows::operator[](int index)
{
    const int stored = _order.at(size_t(index));
    std::optional<FilteredList> &row = _rows[size_t(stored)];
    if (!row) {
        try {
            row = OfflineDashboardList::row(LogBookData::shownLogbookRow(_stored.at(stored)));
        } catch (...) {
            // Asked for while the grid draws: nothing may be removed now.
            LogBookData::logUnreadableRow(_stored.at(stored));
            // Leaves the removal to the next readUpTo(). The placeholder is cached like a decoded
            // row, so repeated drawing neither decodes nor logs the row again.
            _broken[size_t(stored)] = true;
            FilteredList placeholder;
            placeholder.logBookID = _stored.at(stored).value(QStringLiteral("logBookID")).toLongLong();
            row = OfflineDashboardList::row(placeholder);
            row->logBookStatus = QString();
        }
    }
    return *row;
}

// Returns true when rows were removed, which shifts the positions after them. With stored rows 0,
// 1 and 2 and row 1 unreadable, readUpTo(2) leaves the order 0, 2, adds one to _unreadable and
// returns true.
bool OfflineListRows::readUpTo(int end)
{
    bool leftOut = false;
    // Rows that were decoded out of turn and found unreadable go first.
    for (int i = 0; i < int(_order.size());) {
        if (_broken[size_t(_order[size_t(i)])]) {
            _order.erase(_order.begin() + i);
            ++_unreadable;
            leftOut = true;
            if (i < _readUpTo)
                --_readUpTo;
        } else {
            ++i;
        }
    }
    while (_readUpTo < std::min(end, size())) {
        const int stored = _order[size_t(_readUpTo)];
        std::optional<FilteredList> &row = _rows[size_t(stored)];
        if (!row) {
            try {
                row = OfflineDashboardList::row(LogBookData::shownLogbookRow(_stored.at(stored)));
            } catch (const LocalDataKeyMissingError &) {
                throw;  // not one damaged row: nothing local can be read
            } catch (...) {
                LogBookData::logUnreadableRow(_stored.at(stored));
                _order.erase(_order.begin() + _readUpTo);
                ++_unreadable;
                leftOut = true;
                // _readUpTo stays put because the erase has moved the next row into this position.
                continue;
            }
        }
        ++_readUpTo;
    }
    return leftOut;
}

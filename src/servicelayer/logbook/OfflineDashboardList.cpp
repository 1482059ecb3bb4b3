#include "OfflineDashboardList.h"

#include "servicelayer/security/Crypto.h"

#include <algorithm>
#include <QHash>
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
    auto rows = std::make_shared<OfflineListRows>(co_await LogBookData().getStoredLogbookKeys());
    rows->readUpTo(OfflineListRows::firstPage);
    Data data;
    data.totalRecords = qint64(rows->size());
    data.filteredList = std::vector<FilteredList>();
    DashboardView list;
    list.data = std::move(data);
    list.unreadableOfflineRows = rows->unreadable();
    list.offlineRows = std::move(rows);
    co_return list;
}

namespace {

// Rows read from the store in one statement.
constexpr int readBatch = 100;

// A row that shows only its identifier (it cannot be read, or is gone).
FilteredList placeholderRow(qint64 logBookID)
{
    FilteredList stored;
    stored.logBookID = logBookID;
    FilteredList row = OfflineDashboardList::row(stored);
    row.logBookStatus = QString();
    return row;
}

} // namespace

OfflineListRows::OfflineListRows(QList<LogBookData::StoredKey> keys)
    : _keys(std::move(keys)), _rows(size_t(_keys.size())), _found(size_t(_keys.size()), Found::Unknown)
{
    _order.reserve(size_t(_keys.size()));
    for (int i = 0; i < int(_keys.size()); ++i)
        _order.push_back(i);
}

FilteredList &OfflineListRows::operator[](int index)
{
    const int stored = _order.at(size_t(index));
    std::unique_ptr<FilteredList> &row = _rows[size_t(stored)];
    if (row)
        return *row;
    SqlRows read;
    try {
        read = LogBookData::storedLogbookRows({_keys.at(stored).rowId});
    } catch (...) {
        // The store cannot be read now (asked for while the grid draws): the
        // row shows its identifier and is read again when next asked for.
        _unavailable = placeholderRow(_keys.at(stored).logBookID);
        return _unavailable;
    }
    if (read.isEmpty()) {
        _found[size_t(stored)] = Found::Gone;
        row = std::make_unique<FilteredList>(placeholderRow(_keys.at(stored).logBookID));
        return *row;
    }
    try {
        row = std::make_unique<FilteredList>(OfflineDashboardList::row(LogBookData::shownLogbookRow(read.first())));
    } catch (...) {
        // Asked for while the grid draws: nothing may be removed now.
        LogBookData::logUnreadableRow(read.first());
        _found[size_t(stored)] = Found::Unreadable;
        row = std::make_unique<FilteredList>(placeholderRow(_keys.at(stored).logBookID));
    }
    return *row;
}

void OfflineListRows::decode(int from, int to)
{
    std::vector<int> pending;
    for (int i = from; i < to; ++i) {
        const int stored = _order[size_t(i)];
        if (!_rows[size_t(stored)] && _found[size_t(stored)] == Found::Unknown)
            pending.push_back(stored);
    }
    for (size_t first = 0; first < pending.size(); first += readBatch) {
        const size_t last = std::min(pending.size(), first + readBatch);
        QList<qint64> keys;
        for (size_t i = first; i < last; ++i)
            keys.append(_keys.at(pending[i]).rowId);
        // The cipher text lives only until its rows are decoded.
        const SqlRows read = LogBookData::storedLogbookRows(keys);
        QHash<qint64, const SqlRow *> byKey;
        for (const SqlRow &row : read)
            byKey.insert(row.value(QStringLiteral("id")).toLongLong(), &row);
        for (size_t i = first; i < last; ++i) {
            const int stored = pending[i];
            const SqlRow *row = byKey.value(_keys.at(stored).rowId);
            if (!row) {
                _found[size_t(stored)] = Found::Gone;
                continue;
            }
            try {
                _rows[size_t(stored)] =
                    std::make_unique<FilteredList>(OfflineDashboardList::row(LogBookData::shownLogbookRow(*row)));
            } catch (const LocalDataKeyMissingError &) {
                throw;  // not one damaged row: nothing local can be read
            } catch (...) {
                LogBookData::logUnreadableRow(*row);
                _found[size_t(stored)] = Found::Unreadable;
            }
        }
    }
}

bool OfflineListRows::readUpTo(int end)
{
    bool leftOut = false;
    // Rows found unreadable or gone out of turn go first.
    for (int i = 0; i < int(_order.size());) {
        const Found found = _found[size_t(_order[size_t(i)])];
        if (found != Found::Unknown) {
            _order.erase(_order.begin() + i);
            if (found == Found::Unreadable)
                ++_unreadable;
            leftOut = true;
            if (i < _readUpTo)
                --_readUpTo;
        } else {
            ++i;
        }
    }
    while (_readUpTo < std::min(end, size())) {
        decode(_readUpTo, std::min(end, size()));
        // Rows left out bring later ones into the range: decoded on the next turn.
        while (_readUpTo < std::min(end, size())) {
            const int stored = _order[size_t(_readUpTo)];
            const Found found = _found[size_t(stored)];
            if (found == Found::Unknown && !_rows[size_t(stored)])
                break;
            if (found != Found::Unknown) {
                _order.erase(_order.begin() + _readUpTo);
                if (found == Found::Unreadable)
                    ++_unreadable;
                leftOut = true;
                continue;
            }
            ++_readUpTo;
        }
    }
    return leftOut;
}

#pragma once

// The dashboard's list while working offline: every logbook kept in the local
// store, highest identifier first, all on one page. Each stored row becomes a
// list row of its own with the columns the dashboard shows.
//
// Only the rows' keys are read when the list loads; a row is read from the
// store, decrypted and decoded when the list first needs it (the rows on
// screen and the next page), and its cipher text is dropped once decoded:
// reading and decoding every record is most of the cost of the list, and the
// grid shows a screenful.

#include "domain/model/dashboard/DashboardView.h"
#include "servicelayer/data/LogBookData.h"

#include <QCoro/QCoroTask>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

// The offline list rows, decoded as they are needed. A row that cannot be read
// is left out when the reading reaches it and counted, so the unreadable count
// covers every stored row once the whole list has been reached (scrolled
// through, or readAll).
class OfflineListRows {
public:
    // The rows decoded when the list is loaded: more than a screenful.
    static constexpr int firstPage = 50;

    // keys: the stored rows' keys in list order (LogBookData::getStoredLogbookKeys).
    explicit OfflineListRows(QList<LogBookData::StoredKey> keys = {});

    // The rows not known to be unreadable.
    int size() const { return int(_order.size()); }
    // The list row at index, read and decoded on first use. A row found
    // unreadable here, before readUpTo reached it, shows only its identifier
    // until the next readUpTo leaves it out.
    FilteredList &operator[](int index);

    // Decodes the rows before end, in list order, leaving out (logging and
    // counting) those that cannot be read, and leaving out uncounted those no
    // longer stored; true when it left any out. Throws
    // LocalDataKeyMissingError: then no row can be read.
    bool readUpTo(int end);
    bool readAll() { return readUpTo(std::numeric_limits<int>::max()); }
    bool isAllRead() const { return _readUpTo >= size(); }
    // The rows at the top of the list decoded by readUpTo so far.
    int decodedRows() const { return _readUpTo; }

    // Stored rows left out so far.
    int unreadable() const { return _unreadable; }

private:
    enum class Found : unsigned char { Unknown, Unreadable, Gone };

    // Reads and decodes the stored rows of _order[from, to) not decoded yet.
    void decode(int from, int to);

    QList<LogBookData::StoredKey> _keys;               // per stored row
    std::vector<std::unique_ptr<FilteredList>> _rows;  // per stored row, once decoded
    std::vector<Found> _found;                         // per stored row: what operator[] or decode found wrong
    std::vector<int> _order;                           // stored rows not left out, in list order
    int _readUpTo = 0;                                 // rows of _order before it are decoded and readable
    int _unreadable = 0;
    FilteredList _unavailable;  // what operator[] shows of a row while the store cannot be read
};

class OfflineDashboardList {
public:
    // The list row of one stored logbook: identifier and number of the row,
    // maker, type, company, officer and language of its logbook record, its
    // creation date as the date shown, and its status: "In-Progress" while the
    // progress record's tulvoStatus is 1 or absent, "Completed" at 3, else empty.
    static FilteredList row(const FilteredList &stored);

    // The rows wrapped as a list page with their number as the total.
    static DashboardView view(const std::vector<FilteredList> &stored);

    // Reads the local store: the view carries the rows (offlineRows, its first
    // page decoded), their number as the total and the unreadable rows found
    // so far.
    static QCoro::Task<DashboardView> load();
};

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
#include <QHash>
#include <array>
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
    // until the next readUpTo leaves it out. The rows are kept compact (their
    // identifier, number and shared texts) and made whole when asked for: the
    // reference stays valid until shownRows other rows have been asked for
    // (the grid reads a row while it draws it, the callers copy).
    FilteredList &operator[](int index);
    // The whole rows kept for operator[]: several screenfuls.
    static constexpr int shownRows = 256;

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

    // A decoded row as kept: everything the list row holds besides what
    // every offline row holds alike. The repeated texts (maker, type,
    // company, officer, date, status, language) are indices into _texts:
    // tens of thousands of rows hold a few distinct values there.
    struct KeptRow {
        static constexpr int sharedTexts = 7;
        std::optional<qint64> logBookID;
        std::optional<QString> logBookNumber;
        std::array<qint32, sharedTexts> texts{};  // index into _texts, or -1 when absent
    };

    // The list row of a stored row read whole (its records decrypted and
    // decoded); throws when it cannot be read.
    FilteredList rowReadWhole(const SqlRow &stored);
    // The list row kept derived for a stored row; nothing when it cannot be
    // decrypted or decoded (the stored row is then read whole).
    std::optional<FilteredList> rowFromListRow(qint64 logBookID, const QByteArray &stored);
    // The row as kept, and whole again.
    std::unique_ptr<KeptRow> kept(const FilteredList &row);
    FilteredList whole(const KeptRow &row) const;
    // The whole row of stored row stored, made from what is kept for it.
    FilteredList &shown(int stored);

    QList<LogBookData::StoredKey> _keys;          // per stored row
    std::vector<std::unique_ptr<KeptRow>> _rows;  // per stored row, once decoded
    std::vector<Found> _found;                    // per stored row: what operator[] or decode found wrong
    std::vector<int> _order;                      // stored rows not left out, in list order
    int _readUpTo = 0;                            // rows of _order before it are decoded and readable
    int _unreadable = 0;
    FilteredList _unavailable;  // what operator[] shows of a row while the store cannot be read
    QHash<QString, qint32> _textIndex;  // the repeated texts read so far, and where in _texts
    QList<QString> _texts;
    // The whole rows operator[] handed out last, reused in turn.
    std::vector<FilteredList> _shown;
    std::vector<int> _shownOwner;  // per entry of _shown: its stored row, or -1
    QHash<int, int> _shownAt;      // stored row -> entry of _shown
    int _nextShown = 0;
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
    // so far. Derives the list rows missing first (deriveListRows).
    static QCoro::Task<DashboardView> load();

    // Derives and stores the list row of every stored row that has none (taken
    // offline, or whose shown columns changed, since the last loading; every
    // row of a file written before the list rows existed), so that the list
    // decrypts and decodes a small text per row instead of its records. A row
    // that cannot be read is stored as such and read whole by the list, which
    // then counts it. Returns how many rows were derived. Throws
    // LocalDataKeyMissingError, and the store's failures.
    static int deriveListRows();

    // A list row as kept derived: the shown texts as a JSON object, and back.
    static Json shownFields(const FilteredList &row);
    static FilteredList rowFromShownFields(qint64 logBookID, const Json &shown);
};

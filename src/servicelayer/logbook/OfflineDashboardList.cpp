/*
 * Builds the offline dashboard from logbooks in the local database and reads them page by page.
 * load() first derives a small encrypted list row for each record that lacks one, then creates an
 * OfflineListRows over the stored keys and reads the first page. That class decodes from list rows
 * where it can and from whole records otherwise, keeps the result in a compact form with shared
 * texts, and rebuilds a full FilteredList when the grid asks for one. Its _order maps grid
 * positions to stored indices, and readUpTo is where rows that cannot be shown leave it.
 */
#include "OfflineDashboardList.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/security/Crypto.h"

#include <algorithm>
#include <iterator>
#include <QHash>
#include <memory>

// Without start data the manufacturer, equipment type, company, officer and language stay unset.
// placeholderRow, rowFromShownFields and whole() pass in a record holding just the identifier to
// get the constant flags, then replace the texts they need.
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
    // A record without a qualification status counts as in progress, the same as status 1. A
    // status other than 1 or 3 gives an empty text, which differs from an unset one.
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

// Unlike load(), this converts every record at once and sets neither offlineRows nor the
// unreadable count.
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
    // A failure here costs speed, not rows: records without a list row take the longer path
    // through the whole record. A missing key is passed on, since that path could not decrypt
    // either.
    try {
        deriveListRows();
    } catch (const LocalDataKeyMissingError &) {
        throw;  // nothing local can be read
    } catch (...) {
        // The rows without a list row are read whole meanwhile.
        Errorlog::capture(QStringLiteral("OfflineDashboardList"), QStringLiteral("deriveListRows"),
                          QStringLiteral("offlinedashboardlist"), Errorlog::currentErrorText(), QString());
    }
    auto rows = std::make_shared<OfflineListRows>(co_await LogBookData().getStoredLogbookKeys());
    rows->readUpTo(OfflineListRows::firstPage);
    Data data;
    // Counted after the first page is read, because readUpTo may have taken rows out by then.
    data.totalRecords = qint64(rows->size());
    data.filteredList = std::vector<FilteredList>();
    DashboardView list;
    list.data = std::move(data);
    // Has to be read before rows is moved from on the next line. It covers the rows left out so
    // far; later calls of readUpTo can raise the count.
    list.unreadableOfflineRows = rows->unreadable();
    list.offlineRows = std::move(rows);
    co_return list;
}

namespace {

// Rows read from the store in one statement.
constexpr int readBatch = 100;

// The texts a list row shows, under FilteredList's own keys.
struct ShownText {
    const char *key;
    std::optional<QString> FilteredList::*member;
};
// One table drives writing, reading, packing and unpacking a row. kept() and whole() walk it in
// the same order to match texts with slots, so a new entry also needs KeptRow::sharedTexts raised
// by one. List rows stored earlier lack the new key and read back as unset.
constexpr ShownText shownTexts[] = {
    {"logBookNumber", &FilteredList::logBookNumber}, {"manufacturer", &FilteredList::manufacturer},
    {"equipmentType", &FilteredList::equipmentType}, {"companyName", &FilteredList::companyName},
    {"executedBy", &FilteredList::executedBy},       {"executedDate", &FilteredList::executedDate},
    {"logBookStatus", &FilteredList::logBookStatus}, {"language", &FilteredList::language},
};

// A row that shows only its identifier (it cannot be read, or is gone).
FilteredList placeholderRow(qint64 logBookID)
{
    FilteredList stored;
    stored.logBookID = logBookID;
    FilteredList row = OfflineDashboardList::row(stored);
    // row() would call a record without a qualification status "In-Progress"; nothing is known
    // about this one, so the text is cleared.
    row.logBookStatus = QString();
    return row;
}

} // namespace

// Unset texts are left out and empty ones are written, so the two remain distinct when
// rowFromShownFields reads them back.
Json OfflineDashboardList::shownFields(const FilteredList &row)
{
    Json shown = Json::object();
    for (const ShownText &text : shownTexts) {
        if (const std::optional<QString> &value = row.*text.member)
            shown[text.key] = value->toStdString();
    }
    return shown;
}

FilteredList OfflineDashboardList::rowFromShownFields(qint64 logBookID, const Json &shown)
{
    FilteredList stored;
    stored.logBookID = logBookID;
    FilteredList row = OfflineDashboardList::row(stored);
    for (const ShownText &text : shownTexts) {
        const auto found = shown.find(text.key);
        if (found != shown.end() && !found->is_string())
            throw LocalStoreError(QStringLiteral("a list row's %1 is no text").arg(QLatin1String(text.key)));
        // Assigning nothing for a missing key matters for logBookStatus, which row() has just set
        // to "In-Progress".
        row.*text.member = found == shown.end()
            ? std::nullopt
            : std::optional<QString>(QString::fromStdString(found->get_ref<const std::string &>()));
    }
    return row;
}

// Works through the missing keys in batches, for example 250 keys as 100, 100 and 50. The result
// counts the rows handed to the store, including the null ones entered for records that could not
// be converted.
int OfflineDashboardList::deriveListRows()
{
    const QList<qint64> missing = LogBookData::keysWithoutListRow();
    QList<std::pair<qint64, QVariant>> derived;
    derived.reserve(missing.size());
    for (qsizetype first = 0; first < missing.size(); first += readBatch) {
        // The records of a batch live only until its rows are derived.
        for (const SqlRow &stored : LogBookData::storedLogbookRows(missing.mid(first, readBatch))) {
            const qint64 key = stored.value(QStringLiteral("id")).toLongLong();
            try {
                derived.append({key, localstore::encryptedJson(shownFields(row(LogBookData::shownLogbookRow(stored))))});
            } catch (const LocalDataKeyMissingError &) {
                throw;  // not one damaged row: nothing local can be read
            } catch (...) {
                // Read whole by the list, which logs and counts it.
                derived.append({key, QVariant()});
            }
        }
    }
    // Stored in one call after the last batch, so an exception that leaves the loop means no list
    // row from this run is written.
    LogBookData::storeListRows(derived);
    return int(derived.size());
}

// The sizes come from the member _keys, not from the moved parameter, so _keys must be declared
// before _rows and _found. Those three stay parallel and keep their length; only _order shrinks,
// and its values index into them.
OfflineListRows::OfflineListRows(QList<LogBookData::StoredKey> keys)
    : _keys(std::move(keys)), _rows(size_t(_keys.size())), _found(size_t(_keys.size()), Found::Unknown)
{
    _order.reserve(size_t(_keys.size()));
    for (int i = 0; i < int(_keys.size()); ++i)
        _order.push_back(i);
}

// Reads a single row on demand when decode has not reached it yet. The returned reference points
// into the small cache of shown() or to _unavailable, so it must not be held while other rows are
// asked for. Changes made through it are lost once its entry is rebuilt from the kept row. An
// index outside _order throws.
FilteredList &OfflineListRows::operator[](int index)
{
    const int stored = _order.at(size_t(index));
    // A reference to the slot itself, so each assignment to row below fills _rows and the next
    // call returns at once.
    std::unique_ptr<KeptRow> &row = _rows[size_t(stored)];
    if (row)
        return shown(stored);
    const LogBookData::StoredKey key = _keys.at(stored);
    SqlRows read;
    try {
        const QHash<qint64, QByteArray> derived = LogBookData::storedListRows({key.rowId});
        // A null value is the mark deriveListRows leaves for a record it could not convert; it is
        // treated like an absent list row.
        if (const auto found = derived.constFind(key.rowId); found != derived.cend() && !found->isNull()) {
            if (std::optional<FilteredList> fromList = rowFromListRow(key.logBookID, *found)) {
                row = kept(*fromList);
                return shown(stored);
            }
        }
        read = LogBookData::storedLogbookRows({key.rowId});
    } catch (...) {
        // The store cannot be read now (asked for while the grid draws): the
        // row shows its identifier and is read again when next asked for.
        _unavailable = placeholderRow(key.logBookID);
        return _unavailable;
    }
    if (read.isEmpty()) {
        // The mark takes effect at the next readUpTo, which drops the row; until then the kept
        // placeholder holds its position in the grid.
        _found[size_t(stored)] = Found::Gone;
        row = kept(placeholderRow(key.logBookID));
        return shown(stored);
    }
    try {
        row = kept(rowReadWhole(read.first()));
    } catch (...) {
        // Asked for while the grid draws: nothing may be removed now.
        LogBookData::logUnreadableRow(read.first());
        _found[size_t(stored)] = Found::Unreadable;
        row = kept(placeholderRow(key.logBookID));
    }
    return shown(stored);
}

// A ring of shownRows rebuilt rows. A hit returns the existing entry without renewing it, so the
// entry built longest ago is replaced first, however recently it was used. The kept row for this
// index must exist before the call.
FilteredList &OfflineListRows::shown(int stored)
{
    if (const auto at = _shownAt.constFind(stored); at != _shownAt.cend())
        return _shown[size_t(*at)];
    if (_shown.empty()) {
        _shown.resize(size_t(shownRows));
        _shownOwner.assign(size_t(shownRows), -1);
    }
    const int entry = _nextShown;
    _nextShown = (_nextShown + 1) % shownRows;
    // An owner of -1 means the entry was never used. Otherwise the former owner's mapping must go,
    // or a later lookup would return this row's content for that logbook.
    if (_shownOwner[size_t(entry)] >= 0)
        _shownAt.remove(_shownOwner[size_t(entry)]);
    _shownOwner[size_t(entry)] = stored;
    _shownAt.insert(stored, entry);
    _shown[size_t(entry)] = whole(*_rows[size_t(stored)]);
    return _shown[size_t(entry)];
}

FilteredList OfflineListRows::rowReadWhole(const SqlRow &stored)
{
    return OfflineDashboardList::row(LogBookData::shownLogbookRow(stored));
}

// Returns nothing for a list row that cannot be decrypted or has an unexpected shape, which sends
// the caller to the whole record. A missing key is rethrown, because the whole record would need
// it too.
std::optional<FilteredList> OfflineListRows::rowFromListRow(qint64 logBookID, const QByteArray &stored)
{
    try {
        return OfflineDashboardList::rowFromShownFields(
            logBookID, localstore::decryptedStoredObject(stored, QStringLiteral("a list row"),
                                                         DBHelper::listRowTableName()));
    } catch (const LocalDataKeyMissingError &) {
        throw;
    } catch (...) {
        return std::nullopt;
    }
}

// Packs a row by replacing its repeated texts with indices into _texts. If the first row adds "en"
// at index 5, every later row with "en" stores 5 as well, and -1 stands for an unset text. Kept
// rows refer to these positions, so _texts may be appended to but not reordered or shortened.
std::unique_ptr<OfflineListRows::KeptRow> OfflineListRows::kept(const FilteredList &row)
{
    static_assert(std::size(shownTexts) == KeptRow::sharedTexts + 1, "the number and the shared texts");
    auto keptRow = std::make_unique<KeptRow>();
    keptRow->logBookID = row.logBookID;
    keptRow->logBookNumber = row.logBookNumber;
    int next = 0;
    for (const ShownText &text : shownTexts) {
        if (text.member == &FilteredList::logBookNumber)
            continue;  // each logbook has its own number
        const std::optional<QString> &value = row.*text.member;
        qint32 index = -1;
        if (value) {
            auto found = _textIndex.constFind(*value);
            if (found == _textIndex.cend()) {
                found = _textIndex.insert(*value, qint32(_texts.size()));
                _texts.append(*value);
            }
            index = *found;
        }
        // Slots follow the table without the number: manufacturer is 0, executedDate is 4 and
        // language is 6.
        keptRow->texts[size_t(next++)] = index;
    }
    return keptRow;
}

// The reverse of kept(). Each shown text is assigned even when unset, so the "In-Progress" that
// row() starts with does not survive for a row that had no status.
FilteredList OfflineListRows::whole(const KeptRow &keptRow) const
{
    FilteredList stored;
    stored.logBookID = keptRow.logBookID;
    FilteredList row = OfflineDashboardList::row(stored);
    row.logBookNumber = keptRow.logBookNumber;
    int next = 0;
    for (const ShownText &text : shownTexts) {
        if (text.member == &FilteredList::logBookNumber)
            continue;
        const qint32 index = keptRow.texts[size_t(next++)];
        row.*text.member = index < 0 ? std::nullopt : std::optional<QString>(_texts.at(index));
    }
    return row;
}

// Settles the positions from up to, but not including, to: each gets a kept row or a mark in
// _found. _order is left alone, so positions stay valid during the call and removal is up to
// readUpTo. An exception leaves the rows finished so far in place, and a repeated call continues
// with the rest.
void OfflineListRows::decode(int from, int to)
{
    std::vector<int> pending;
    for (int i = from; i < to; ++i) {
        const int stored = _order[size_t(i)];
        // Rows that operator[] has already read or marked are not fetched again.
        if (!_rows[size_t(stored)] && _found[size_t(stored)] == Found::Unknown)
            pending.push_back(stored);
    }
    for (size_t first = 0; first < pending.size(); first += readBatch) {
        const size_t last = std::min(pending.size(), first + readBatch);
        QList<qint64> keys;
        for (size_t i = first; i < last; ++i)
            keys.append(_keys.at(pending[i]).rowId);
        // Most rows come from their list rows; the others are read whole.
        const QHash<qint64, QByteArray> derived = LogBookData::storedListRows(keys);
        // Inside this loop the name hides the member function whole().
        std::vector<int> whole;
        QList<qint64> wholeKeys;
        for (size_t i = first; i < last; ++i) {
            const int stored = pending[i];
            const LogBookData::StoredKey key = _keys.at(stored);
            if (const auto found = derived.constFind(key.rowId); found != derived.cend() && !found->isNull()) {
                if (std::optional<FilteredList> fromList = rowFromListRow(key.logBookID, *found)) {
                    _rows[size_t(stored)] = kept(*fromList);
                    continue;
                }
            }
            whole.push_back(stored);
            wholeKeys.append(key.rowId);
        }
        if (whole.empty())
            continue;
        // The cipher text lives only until its rows are decoded.
        const SqlRows read = LogBookData::storedLogbookRows(wholeKeys);
        // Rows are matched by id, so the order in which the store returns them does not matter.
        // The pointers lead into read, which must stay unchanged while the map is in use.
        QHash<qint64, const SqlRow *> byKey;
        for (const SqlRow &row : read)
            byKey.insert(row.value(QStringLiteral("id")).toLongLong(), &row);
        for (const int stored : whole) {
            const SqlRow *row = byKey.value(_keys.at(stored).rowId);
            if (!row) {
                // Gone means the record vanished after the keys were listed; unlike Unreadable it
                // is neither logged nor counted.
                _found[size_t(stored)] = Found::Gone;
                continue;
            }
            try {
                _rows[size_t(stored)] = kept(rowReadWhole(*row));
            } catch (const LocalDataKeyMissingError &) {
                throw;  // not one damaged row: nothing local can be read
            } catch (...) {
                LogBookData::logUnreadableRow(*row);
                _found[size_t(stored)] = Found::Unreadable;
            }
        }
    }
}

// Extends the read part of the list to end positions, or to the end of the list if that comes
// first. Positions below _readUpTo hold decoded rows that can be shown. A true result means rows
// were removed and later ones moved up, so positions taken before the call may now name other
// logbooks.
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
            // Removing a row before the mark shifts the read part by one, so the mark moves with
            // it.
            if (i < _readUpTo)
                --_readUpTo;
        } else {
            ++i;
        }
    }
    // With end 100 and 250 rows of which two in the first hundred are gone, the first turn decodes
    // 0 to 99 and stops at position 98, where an undecoded row has moved up; the second turn
    // decodes 98 and 99. size() is asked again each time because the list may shrink below end.
    while (_readUpTo < std::min(end, size())) {
        decode(_readUpTo, std::min(end, size()));
        // Rows left out bring later ones into the range: decoded on the next turn.
        while (_readUpTo < std::min(end, size())) {
            const int stored = _order[size_t(_readUpTo)];
            const Found found = _found[size_t(stored)];
            // Neither marked nor kept: this row moved up from beyond the decoded range, so the
            // outer loop has to decode again.
            if (found == Found::Unknown && !_rows[size_t(stored)])
                break;
            if (found != Found::Unknown) {
                _order.erase(_order.begin() + _readUpTo);
                if (found == Found::Unreadable)
                    ++_unreadable;
                leftOut = true;
                // The mark stays put, because the next row now stands at this position and has to
                // be checked as well.
                continue;
            }
            ++_readUpTo;
        }
    }
    return leftOut;
}

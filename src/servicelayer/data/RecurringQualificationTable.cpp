/*
 * Reads and writes the rows of one recurring qualification kind, with SQL put together from the
 * table and column names that of() copies out of the registry. A record is encrypted on its way
 * into its column and decrypted only by loadStored, while the list works from the plain columns.
 * Both inserts share insertSql and insertParams, and the one with common values sends everything
 * as a single transaction. A new qualification's identifier comes from nextID and must be set in
 * the row before inserting.
 */
#include "servicelayer/data/RecurringQualificationTable.h"

#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"

#include <algorithm>
#include <stdexcept>

using namespace localstore;

namespace {

// An unset value becomes a null QVariant, which is bound as SQL NULL, so the column stays empty
// instead of holding 0.
QVariant optionalValue(const std::optional<qint64> &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant optionalValue(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

RecurringQualificationTable RecurringQualificationTable::of(QualificationType type)
{
    const qualificationtype::Entry &entry = qualificationtype::entry(type);
    // Checked before the names are copied, so a kind of the DQ to QR chain ends in an exception
    // and never in statements built from an entry without a table.
    if (!entry.isRecurring())
        throw std::logic_error("a chain qualification has no table of its own");
    return {.code = QString::fromLatin1(entry.code),
            .table = QString::fromLatin1(entry.table),
            .idColumn = QString::fromLatin1(entry.idKey),
            .numberColumn = QString::fromLatin1(entry.numberKey),
            .recordColumn = QString::fromLatin1(entry.column)};
}

// The flag as the table keeps it; a record without it cannot be stored.
qint64 RecurringQualificationTable::savedForLaterColumn(const std::optional<bool> &flag) const
{
    if (!flag)
        throw LocalStoreError(QStringLiteral("the %1 has no saved-for-later flag").arg(code));
    return *flag ? 1 : 0;
}

// The order follows the row id, so newest means inserted last, whatever createdOn says. Table and
// column names go into the text because SQL placeholders can stand only for values; the logbook's
// identifier is bound.
QCoro::Task<std::vector<Json>> RecurringQualificationTable::listRows(QString logBookID) const
{
    // createdOn is selected as createdDate so the list shows the real creation date.
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT logBookID, logbookNumber, isSavedForLater, stepStatus, stepNo, %1, %2, "
                       "executorFullName, language, createdOn AS createdDate FROM %3 WHERE logBookID = ? "
                       "ORDER BY id DESC")
            .arg(idColumn, numberColumn, table),
        sqlParams(logBookIdParam(logBookID)));
    std::vector<Json> list;
    list.reserve(rows.size());
    for (const SqlRow &row : rows)
        list.push_back(rowToJson(row));
    co_return list;
}

QCoro::Task<std::optional<Json>> RecurringQualificationTable::loadStored(QString logBookID, qint64 id) const
{
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT isSavedForLater, stepStatus, stepNo, %1 FROM %2 WHERE logBookID = ? AND %3 = ?")
            .arg(recordColumn, table, idColumn),
        sqlParams(logBookIdParam(logBookID), id));
    // The text names what was looked for, such as "MQ 3 of logbook 42", for the failure when no
    // row matches.
    const SqlRow &row = firstRow(rows, QStringLiteral("%1 %2 of logbook %3").arg(code).arg(id).arg(logBookID));
    // Asked before decrypting: a row without a record is a normal answer, unlike a missing row,
    // and leaves nothing to decrypt.
    if (isEmptyColumn(row, recordColumn))
        co_return std::nullopt;
    co_return decryptedObject(row, recordColumn);
}

QString RecurringQualificationTable::insertSql() const
{
    // The column order is a contract with insertParams: fourteen columns, fourteen placeholders,
    // fourteen values. A column added here needs its value at the same position there.
    return QStringLiteral("INSERT INTO %1 (logBookID, logbookNumber, %2, isSavedForLater, stepStatus, stepNo, %3, %4, "
                          "createdBy, createdOn, modifiedBy, modifiedOn, executorFullName, language) "
                          "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
        .arg(table, recordColumn, idColumn, numberColumn);
}

QVariantList RecurringQualificationTable::insertParams(const NewRow &row, const QString &userId,
                                                       const QString &time) const
{
    // User and time are each bound twice, so a new row starts with its modification equal to its
    // creation. A record without the saved-for-later flag throws here, before any statement runs.
    return sqlParams(optionalValue(row.logBookID), optionalValue(row.logbookNumber), encryptedJson(row.record),
                     savedForLaterColumn(row.isSavedForLater), optionalValue(row.stepStatus),
                     optionalValue(row.stepNo), optionalValue(row.id), optionalValue(row.number), userId, time,
                     userId, time, optionalValue(row.executorFullName), optionalValue(row.language));
}

QCoro::Task<TulvoResponse> RecurringQualificationTable::insert(NewRow row) const
{
    const QString userId = co_await appUserId();
    const QString time = now();
    TulvoResponse response;
    response.data = co_await DBHelper::insertQuery(insertSql(), insertParams(row, userId, time));
    co_return response;
}

QCoro::Task<TulvoResponse> RecurringQualificationTable::insertWithCommonValues(NewRow row, CommonValues commonValues,
                                                                               bool addsCommonValues) const
{
    const QVariant logBookID = optionalValue(row.logBookID);
    // Looks for the identifier within this logbook only; another logbook may hold the same one.
    const SqlRows held = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT id FROM %1 WHERE logBookID = ? AND %2 = ?").arg(table, idColumn),
        sqlParams(logBookID, optionalValue(row.id)));
    if (!held.isEmpty())
        throw LocalStoreError(QStringLiteral("logbook %1 already holds %2 %3")
                                  .arg(logBookID.toString(), code)
                                  .arg(row.id.value_or(0)));
    const QString userId = co_await appUserId();
    const QString time = now();
    // The row's insert must stay first in the batch, because its result is read below as the new
    // row's id.
    QList<SqlCommand> batch{{insertSql(), insertParams(row, userId, time)}};
    if (addsCommonValues) {
        batch.append(co_await LogBookData::addCommonValuesCommand(std::move(commonValues)));
    } else {
        // The counter's row must exist: without it the qualification would
        // carry a reference no stored counter backs.
        SqlCommand update = LogBookData::updateCommonValuesCommand(commonValues);
        update.requiredChanges = 1;
        batch.append(std::move(update));
    }
    const QList<SqlCommandResult> results = co_await DBHelper::executeInTransaction(std::move(batch));
    TulvoResponse response;
    // The first result belongs to the qualification's insert; the common values' result is not
    // reported.
    response.data = results.isEmpty() ? Json() : Json(results.first().lastInsertId);
    co_return response;
}

// Modifier and modification date come from the record itself, not from the current user and clock
// as in an insert. The WHERE clause needs both logbook and identifier, and data is 0 when no row
// has them.
QCoro::Task<TulvoResponse> RecurringQualificationTable::update(Update values) const
{
    TulvoResponse response;
    response.data = co_await DBHelper::updateRawQuery(
        QStringLiteral("UPDATE %1 SET %2 = ?, isSavedForLater = ?, stepStatus = ?, stepNo = ?, modifiedBy = ?, "
                       "modifiedOn = ? WHERE logBookID = ? AND %3 = ?")
            .arg(table, recordColumn, idColumn),
        sqlParams(encryptedJson(values.record), savedForLaterColumn(values.isSavedForLater),
                  optionalValue(values.stepStatus), optionalValue(values.stepNo), optionalValue(values.modifiedBy),
                  optionalValue(values.modifiedDate), optionalValue(values.logBookID), optionalValue(values.id)));
    co_return response;
}

QCoro::Task<qint64> RecurringQualificationTable::nextID(QString logBookID, qint64 largestListedID) const
{
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT MAX(%1) AS largest FROM %2 WHERE logBookID = ?").arg(idColumn, table),
        sqlParams(logBookIdParam(logBookID)));
    // MAX over no rows still answers one row holding NULL, which converts to 0, so a logbook with
    // nothing stored or listed starts at 1.
    const qint64 largestStored = rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("largest")).toLongLong();
    // With 4 the largest stored and 7 the largest listed the answer is 8. Nothing is reserved: a
    // second call before the insert gives the same number.
    co_return std::max(largestStored, largestListedID) + 1;
}

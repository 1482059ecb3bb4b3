#include "servicelayer/data/RQData.h"

#include "presentation/helpers/DBHelper.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"

#include <algorithm>

using namespace localstore;

namespace {

// The flag as the table keeps it; a record without it cannot be stored.
qint64 savedForLaterColumn(const std::optional<bool> &flag)
{
    if (!flag)
        throw LocalStoreError(QStringLiteral("the RQ has no saved-for-later flag"));
    return *flag ? 1 : 0;
}

QVariant optionalValue(const std::optional<qint64> &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant optionalValue(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

QCoro::Task<RQList> RQData::getRQList(QString logBookID)
{
    // createdOn is selected as createdDate so the list shows the real creation date.
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT repairQualificationID, logBookID, logbookNumber, isSavedForLater, stepStatus, stepNo, repairQualificationNumber, executorFullName, language, createdOn AS createdDate FROM TulvoRQLogBookDetails WHERE logBookID = ? ORDER BY id DESC"),
        sqlParams(logBookIdParam(logBookID)));
    std::vector<RQListDetails> list;
    list.reserve(rows.size());
    for (const SqlRow &row : rows)
        list.push_back(RQListDetails::fromJson(rowToJson(row)));
    RQList response;
    response.data = std::move(list);
    co_return response;
}

namespace {

QCoro::Task<std::optional<Json>> loadStored(QString logBookID, qint64 id)
{
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT isSavedForLater, stepStatus, stepNo, repairQualificationID, rq FROM TulvoRQLogBookDetails WHERE logBookID = ? AND repairQualificationID = ?"),
        sqlParams(logBookIdParam(logBookID), id));
    const SqlRow &row = firstRow(rows, QStringLiteral("RQ %1 of logbook %2").arg(id).arg(logBookID));
    if (isEmptyColumn(row, QStringLiteral("rq")))
        co_return std::nullopt;
    co_return decryptedObject(row, QStringLiteral("rq"));
}

} // namespace

QCoro::Task<RQView> RQData::getRQDetails(QString logBookID, qint64 repairQualificationID)
{
    const std::optional<Json> stored = co_await loadStored(logBookID, repairQualificationID);
    RQView response;
    if (stored)
        response.data = RQDetails::fromJson(*stored);
    co_return response;
}

QCoro::Task<TulvoResponse> RQData::getRQDetailsForEdit(QString logBookID, qint64 repairQualificationID)
{
    const std::optional<Json> stored = co_await loadStored(logBookID, repairQualificationID);
    TulvoResponse response;
    if (stored)
        response.data = *stored;
    co_return response;
}

namespace {

const QString insertRQSql = QStringLiteral(
    "INSERT INTO TulvoRQLogBookDetails (logBookID, logbookNumber, rq, isSavedForLater, stepStatus, "
    "stepNo, repairQualificationID, repairQualificationNumber, createdBy, createdOn, modifiedBy, "
    "modifiedOn, executorFullName, language) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");

QVariantList insertRQParams(const RQListDetails &listRow, const RQDetails &record, const QString &userId,
                            const QString &time)
{
    return sqlParams(optionalValue(listRow.logBookID), optionalValue(listRow.logbookNumber),
                     encryptedJson(record.toJson()), savedForLaterColumn(listRow.isSavedForLater),
                     optionalValue(listRow.stepStatus), optionalValue(listRow.stepNo),
                     optionalValue(listRow.repairQualificationID), optionalValue(listRow.repairQualificationNumber),
                     userId, time, userId, time, optionalValue(listRow.executorFullName),
                     optionalValue(listRow.language));
}

} // namespace

QCoro::Task<TulvoResponse> RQData::insertRQData(RQListDetails listRow, RQDetails record)
{
    const QString userId = co_await appUserId();
    const QString time = now();
    TulvoResponse response;
    response.data = co_await DBHelper::insertQuery(insertRQSql, insertRQParams(listRow, record, userId, time));
    co_return response;
}

QCoro::Task<TulvoResponse> RQData::insertRQWithCommonValues(RQListDetails listRow, RQDetails record,
                                                            CommonValues commonValues)
{
    const QVariant logBookID = optionalValue(listRow.logBookID);
    const SqlRows held = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT id FROM TulvoRQLogBookDetails WHERE logBookID = ? AND repairQualificationID = ?"),
        sqlParams(logBookID, optionalValue(listRow.repairQualificationID)));
    if (!held.isEmpty())
        throw LocalStoreError(QStringLiteral("logbook %1 already holds RQ %2")
                                  .arg(logBookID.toString())
                                  .arg(listRow.repairQualificationID.value_or(0)));
    const QString userId = co_await appUserId();
    const QString time = now();
    // The counter's row must exist: without it the RQ would carry a reference
    // no stored counter backs.
    SqlCommand counter = LogBookData::updateCommonValuesCommand(commonValues);
    counter.requiredChanges = 1;
    QList<SqlCommand> batch{{insertRQSql, insertRQParams(listRow, record, userId, time)}, std::move(counter)};
    const QList<SqlCommandResult> results = co_await DBHelper::executeInTransaction(std::move(batch));
    TulvoResponse response;
    response.data = results.isEmpty() ? Json() : Json(results.first().lastInsertId);
    co_return response;
}

QCoro::Task<TulvoResponse> RQData::updateRQ(RQDetails record)
{
    TulvoResponse response;
    response.data = co_await DBHelper::updateRawQuery(
        QStringLiteral("UPDATE TulvoRQLogBookDetails SET rq = ?, isSavedForLater = ?, stepStatus = ?, stepNo = ?, "
                       "modifiedBy = ?, modifiedOn = ? WHERE logBookID = ? AND repairQualificationID = ?"),
        sqlParams(encryptedJson(record.toJson()), savedForLaterColumn(record.isSavedForLater), optionalValue(record.stepStatus),
         optionalValue(record.stepNo), optionalValue(record.modifiedBy), optionalValue(record.modifiedDate),
         optionalValue(record.logBookID), optionalValue(record.repairQualificationID)));
    co_return response;
}

QCoro::Task<qint64> RQData::nextRepairQualificationID(QString logBookID, qint64 largestListedID)
{
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT MAX(repairQualificationID) AS largest FROM TulvoRQLogBookDetails WHERE logBookID = ?"),
        sqlParams(logBookIdParam(logBookID)));
    const qint64 largestStored = rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("largest")).toLongLong();
    co_return std::max(largestStored, largestListedID) + 1;
}

#include "servicelayer/data/MQData.h"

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
        throw LocalStoreError(QStringLiteral("the MQ has no saved-for-later flag"));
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

QCoro::Task<MQList> MQData::getMQList(QString logBookID)
{
    // createdOn is selected as createdDate so the list shows the real creation date.
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT logBookID, logbookNumber, isSavedForLater, stepStatus, stepNo, maintenanceQualificationID, maintenanceQualificationNumber, executorFullName, language, createdOn AS createdDate FROM TulvoMQLogBookDetails WHERE logBookID = ? ORDER BY id DESC"),
        sqlParams(logBookIdParam(logBookID)));
    std::vector<MQListDetails> list;
    list.reserve(rows.size());
    for (const SqlRow &row : rows)
        list.push_back(MQListDetails::fromJson(rowToJson(row)));
    MQList response;
    response.data = std::move(list);
    co_return response;
}

namespace {

QCoro::Task<std::optional<Json>> loadStored(QString logBookID, qint64 id)
{
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT isSavedForLater, stepStatus, stepNo, mq FROM TulvoMQLogBookDetails WHERE logBookID = ? AND maintenanceQualificationID = ?"),
        sqlParams(logBookIdParam(logBookID), id));
    const SqlRow &row = firstRow(rows, QStringLiteral("MQ %1 of logbook %2").arg(id).arg(logBookID));
    if (isEmptyColumn(row, QStringLiteral("mq")))
        co_return std::nullopt;
    co_return decryptedObject(row, QStringLiteral("mq"));
}

} // namespace

QCoro::Task<MQView> MQData::getMQDetails(QString logBookID, qint64 maintenanceQualificationID)
{
    const std::optional<Json> stored = co_await loadStored(logBookID, maintenanceQualificationID);
    MQView response;
    if (stored)
        response.data = MQDetails::fromJson(*stored);
    co_return response;
}

QCoro::Task<TulvoResponse> MQData::getMQDetailsForEdit(QString logBookID, qint64 maintenanceQualificationID)
{
    const std::optional<Json> stored = co_await loadStored(logBookID, maintenanceQualificationID);
    TulvoResponse response;
    if (stored)
        response.data = *stored;
    co_return response;
}

QCoro::Task<TulvoResponse> MQData::insertMQData(MQListDetails listRow, MQDetails record)
{
    const QString userId = co_await appUserId();
    const QString time = now();
    TulvoResponse response;
    response.data = co_await DBHelper::insertQuery(
        QStringLiteral("INSERT INTO TulvoMQLogBookDetails (logBookID, logbookNumber, mq, isSavedForLater, stepStatus, "
                       "stepNo, maintenanceQualificationID, maintenanceQualificationNumber, createdBy, createdOn, modifiedBy, "
                       "modifiedOn, executorFullName, language) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        sqlParams(optionalValue(listRow.logBookID), optionalValue(listRow.logbookNumber), encryptedJson(record.toJson()),
         savedForLaterColumn(listRow.isSavedForLater), optionalValue(listRow.stepStatus),
         optionalValue(listRow.stepNo), optionalValue(listRow.maintenanceQualificationID),
         optionalValue(listRow.maintenanceQualificationNumber), userId, time, userId, time,
         optionalValue(listRow.executorFullName), optionalValue(listRow.language)));
    co_return response;
}

namespace {

const QString insertMQSql = QStringLiteral(
    "INSERT INTO TulvoMQLogBookDetails (logBookID, logbookNumber, mq, isSavedForLater, stepStatus, "
    "stepNo, maintenanceQualificationID, maintenanceQualificationNumber, createdBy, createdOn, modifiedBy, "
    "modifiedOn, executorFullName, language) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");

QVariantList insertMQParams(const MQListDetails &listRow, const MQDetails &record, const QString &userId,
                            const QString &time)
{
    return sqlParams(optionalValue(listRow.logBookID), optionalValue(listRow.logbookNumber),
                     encryptedJson(record.toJson()), savedForLaterColumn(listRow.isSavedForLater),
                     optionalValue(listRow.stepStatus), optionalValue(listRow.stepNo),
                     optionalValue(listRow.maintenanceQualificationID),
                     optionalValue(listRow.maintenanceQualificationNumber), userId, time, userId, time,
                     optionalValue(listRow.executorFullName), optionalValue(listRow.language));
}

} // namespace

QCoro::Task<TulvoResponse> MQData::insertMQWithCommonValues(MQListDetails listRow, MQDetails record,
                                                            CommonValues commonValues, bool addsCommonValues)
{
    const QVariant logBookID = optionalValue(listRow.logBookID);
    const SqlRows held = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT id FROM TulvoMQLogBookDetails WHERE logBookID = ? AND maintenanceQualificationID = ?"),
        sqlParams(logBookID, optionalValue(listRow.maintenanceQualificationID)));
    if (!held.isEmpty())
        throw LocalStoreError(QStringLiteral("logbook %1 already holds MQ %2")
                                  .arg(logBookID.toString())
                                  .arg(listRow.maintenanceQualificationID.value_or(0)));
    const QString userId = co_await appUserId();
    const QString time = now();
    QList<SqlCommand> batch{{insertMQSql, insertMQParams(listRow, record, userId, time)}};
    if (addsCommonValues) {
        batch.append(co_await LogBookData::addCommonValuesCommand(std::move(commonValues)));
    } else {
        SqlCommand update = LogBookData::updateCommonValuesCommand(commonValues);
        update.requiredChanges = 1;
        batch.append(std::move(update));
    }
    const QList<SqlCommandResult> results = co_await DBHelper::executeInTransaction(std::move(batch));
    TulvoResponse response;
    response.data = results.isEmpty() ? Json() : Json(results.first().lastInsertId);
    co_return response;
}

QCoro::Task<TulvoResponse> MQData::updateMQ(MQDetails record)
{
    TulvoResponse response;
    response.data = co_await DBHelper::updateRawQuery(
        QStringLiteral("UPDATE TulvoMQLogBookDetails SET mq = ?, isSavedForLater = ?, stepStatus = ?, stepNo = ?, "
                       "modifiedBy = ?, modifiedOn = ? WHERE logBookID = ? AND maintenanceQualificationID = ?"),
        sqlParams(encryptedJson(record.toJson()), savedForLaterColumn(record.isSavedForLater), optionalValue(record.stepStatus),
         optionalValue(record.stepNo), optionalValue(record.modifiedBy), optionalValue(record.modifiedDate),
         optionalValue(record.logBookID), optionalValue(record.maintenanceQualificationID)));
    co_return response;
}

QCoro::Task<qint64> MQData::nextMaintenanceQualificationID(QString logBookID, qint64 largestListedID)
{
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT MAX(maintenanceQualificationID) AS largest FROM TulvoMQLogBookDetails WHERE logBookID = ?"),
        sqlParams(logBookIdParam(logBookID)));
    const qint64 largestStored = rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("largest")).toLongLong();
    co_return std::max(largestStored, largestListedID) + 1;
}

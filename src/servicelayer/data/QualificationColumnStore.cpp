/*
 * Loads and saves one qualification's record in its own column of the logbook's row. A save reads
 * the progress record, advances it in memory and then runs the record's write and the progress
 * write in one transaction. The two ways of saving differ when the logbook has no row:
 * writeAndAdvance answers nothing, writeWithCommonValues throws. The statements are built once per
 * store, from a column name fixed by the qualification's type.
 */
#include "servicelayer/data/QualificationColumnStore.h"

#include "servicelayer/data/LogBookData.h"

#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LocalRecordCodec.h"

namespace {

QVariant modifierValue(const std::optional<QString> &value, bool blankWhenMissing)
{
    if (value && !value->isEmpty())
        return *value;
    if (blankWhenMissing)
        return QString(QLatin1String(""));
    // A text that is present but empty stays as given; a missing one becomes a null value.
    return value ? QVariant(*value) : QVariant();
}

} // namespace

QLatin1String qualificationColumnName(QualificationType type)
{
    const qualificationtype::Entry &entry = qualificationtype::entry(type);
    // Constructing a store runs this check, so one for MQ or RQ cannot be created.
    if (!entry.inChain())
        throw std::logic_error("the logbook row holds no record of this qualification kind");
    return QLatin1String(entry.column);
}

StepProgress chainStepProgress(qint64 stepNo, qint64 lastStep)
{
    // With ten steps, 4 gives step 4 in progress, 10 gives step 10 completed, and 0 or 11 gives
    // step 0 in progress.
    if (stepNo >= 1 && stepNo < lastStep)
        return {stepNo, 1};
    if (stepNo == lastStep)
        return {lastStep, 4};
    return {0, 1};
}

// A column name cannot be bound as a parameter, so it is put into the text here; the values stay
// placeholders.
QualificationColumnStore::QualificationColumnStore(QualificationType type)
    : m_type(type),
      m_selectSql(QStringLiteral("SELECT %1 FROM TulvoLogBook WHERE logBookID = ?").arg(qualificationColumnName(type))),
      m_updateSql(QStringLiteral("UPDATE TulvoLogBook SET %1 = ?, modifiedBy = ?, modifiedOn = ? WHERE logBookID = ?")
                      .arg(qualificationColumnName(type)))
{
}

QCoro::Task<Json> QualificationColumnStore::loadRecordJson(QString logBookID)
{
    // The record's column alone, read as stored: the row's other records are
    // not read, and its text reaches the cipher without a QString between.
    const std::optional<QByteArray> stored =
        co_await DBHelper::getStoredText(m_selectSql, sqlParams(logBookIdParam(logBookID)));
    co_return localstore::decryptedStoredObject(stored, QStringLiteral("logbook %1").arg(logBookID),
                                                qualificationColumnName(m_type));
}

SqlCommand QualificationColumnStore::writeCommand(const Json &recordJson, std::optional<qint64> logBookID,
                                                 const Executor &executor, bool blankMissingModifier) const
{
    // The values follow the order of the placeholders in m_updateSql. A missing logbook identifier
    // is bound as null, and a comparison with null matches no row.
    return {m_updateSql,
            sqlParams(localstore::encryptedJson(recordJson), modifierValue(executor.executedBy, blankMissingModifier),
                      modifierValue(executor.executedDate, blankMissingModifier),
                      logBookID ? QVariant(*logBookID) : QVariant())};
}

QCoro::Task<std::optional<TulvoResponse>> QualificationColumnStore::writeAndAdvance(
    Json recordJson, std::optional<qint64> logBookID, std::optional<Executor> executor,
    QualificationStatusUpdate update, bool blankMissingModifier)
{
    if (!executor)
        throw LocalStoreError(QStringLiteral("the record has no executor"));
    // A missing identifier becomes an empty text, which is not a whole number and so finds no
    // logbook.
    const QString logBookText = logBookID ? QString::number(*logBookID) : QString();
    // The progress record is read and advanced before anything is written, so
    // that the record and its progress land together or not at all. Its read
    // also tells whether the logbook has a row.
    const std::optional<LogBookStatusDetails> current = co_await m_statusData.findQualificationStatus(logBookText);
    if (!current)
        co_return std::nullopt;
    LogBookStatusDetails status = *current;
    QualificationStatusData::applyUpdate(status, qualificationtype::id(m_type), update);
    SqlCommand recordWrite = writeCommand(recordJson, logBookID, *executor, blankMissingModifier);
    // The row can vanish between the read above and this write; then no row changes, the
    // transaction fails and the answer is the same as for a missing logbook.
    recordWrite.requiredChanges = 1;
    QList<SqlCommand> batch;
    batch.append(recordWrite);
    batch.append(QualificationStatusData::writeCommand(status, logBookText));
    QList<SqlCommandResult> results;
    try {
        results = co_await DBHelper::executeInTransaction(batch);
    } catch (const UnexpectedChangesError &) {
        co_return std::nullopt;
    }
    TulvoResponse response;
    // Results come in batch order, so the last belongs to the progress write.
    response.data = results.last().changes;
    co_return response;
}

QCoro::Task<TulvoResponse> QualificationColumnStore::writeWithCommonValues(Json recordJson,
                                                                         std::optional<qint64> logBookID,
                                                                         std::optional<Executor> executor,
                                                                         QualificationStatusUpdate update,
                                                                         CommonValues commonValues)
{
    if (!executor)
        throw LocalStoreError(QStringLiteral("the record has no executor"));
    const QString logBookText = logBookID ? QString::number(*logBookID) : QString();
    const LogBookStatus current = co_await m_statusData.getQualificationStatus(logBookText);
    LogBookStatusDetails status = current.data.value_or(LogBookStatusDetails{});
    QualificationStatusData::applyUpdate(status, qualificationtype::id(m_type), update);

    // Everything is prepared before the transaction opens; each statement must change its one row.
    QList<SqlCommand> commands{LogBookData::updateCommonValuesCommand(commonValues),
                               writeCommand(recordJson, logBookID, *executor),
                               QualificationStatusData::writeCommand(status, logBookText)};
    // A count other than one in a single statement undoes all three, and the error reaches the
    // caller.
    for (SqlCommand &command : commands)
        command.requiredChanges = 1;
    co_await DBHelper::executeInTransaction(std::move(commands));
    TulvoResponse response;
    // A fixed 1, as getting here means each statement changed its row.
    response.data = 1;
    co_return response;
}

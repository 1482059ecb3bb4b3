#include "servicelayer/data/IQData.h"

#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"

QCoro::Task<std::optional<TulvoResponse>> IQData::updateIQ(IQDetails record, bool isSavedDraft, qint64 stepNo)
{
    const StepProgress progress = chainStepProgress(stepNo, lastStep);
    co_return co_await writeAndAdvance(
        record.toJson(), record.logBookID, record.executor, qualificationTypeID,
        {.status = progress.status, .stepNo = progress.stepNo, .isSavedDraft = isSavedDraft});
}

QCoro::Task<std::optional<TulvoResponse>> IQData::completeIQ(IQDetails record)
{
    record.installationQualificationStatus = 3;
    co_return co_await updateIQ(std::move(record), false, lastStep);
}

QCoro::Task<TulvoResponse> IQData::updateIQWithCommonValues(IQDetails record, bool isSavedDraft, qint64 stepNo,
                                                            CommonValues commonValues)
{
    if (!record.executor)
        throw LocalStoreError(QStringLiteral("the record has no executor"));
    const QString logBookID = record.logBookID ? QString::number(*record.logBookID) : QString();
    const LogBookStatus current = co_await m_statusData.getQualificationStatus(logBookID);
    LogBookStatusDetails status = current.data.value_or(LogBookStatusDetails{});
    const StepProgress progress = chainStepProgress(stepNo, lastStep);
    QualificaionStatusData::applyUpdate(status, qualificationTypeID,
                                        {.status = progress.status, .stepNo = progress.stepNo, .isSavedDraft = isSavedDraft});

    // Everything is prepared before the transaction opens; each statement must change its one row.
    QList<SqlCommand> commands{LogBookData::updateCommonValuesCommand(commonValues),
                               writeCommand(record.toJson(), record.logBookID, *record.executor),
                               QualificaionStatusData::writeCommand(status, logBookID)};
    for (SqlCommand &command : commands)
        command.requiredChanges = 1;
    co_await DBHelper::executeInTransaction(std::move(commands));
    TulvoResponse response;
    response.data = 1;
    co_return response;
}

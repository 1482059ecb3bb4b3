#include "servicelayer/data/DQData.h"

QCoro::Task<std::optional<TulvoResponse>> DQData::updateDQ(DQDetails record, bool isSavedDraft, qint64 stepNo)
{
    const StepProgress progress = chainStepProgress(stepNo, lastStep);
    co_return co_await writeAndAdvance(
        record.toJson(), record.logBookID, record.executor, qualificationTypeID,
        {.status = progress.status, .stepNo = progress.stepNo, .isSavedDraft = isSavedDraft, .tulvoStatus = 1});
}

QCoro::Task<std::optional<TulvoResponse>> DQData::createDQ(DQDetails record, qint64 dqStatus)
{
    co_return co_await writeAndAdvance(record.toJson(), record.logBookID, record.executor, qualificationTypeID,
                                       {.status = dqStatus, .stepNo = 0, .isSavedDraft = false});
}

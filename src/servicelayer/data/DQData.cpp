/*
 * Turns a typed DQ record and a step number into writes on its logbook's row. Each save converts
 * the step into a chain status through chainStepProgress and hands the record's JSON, logbook and
 * executor to the inherited store. The common values travel in the same call where they must be
 * written together with the record.
 */
#include "servicelayer/data/DQData.h"

#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"

QCoro::Task<std::optional<TulvoResponse>> DQData::updateDQ(DQDetails record, bool isSavedDraft, qint64 stepNo)
{
    const StepProgress progress = chainStepProgress(stepNo, lastStep());
    co_return co_await writeAndAdvance(
        record.toJson(), record.logBookID, record.executor,
        {.status = progress.status, .stepNo = progress.stepNo, .isSavedDraft = isSavedDraft, .tulvoStatus = 1});
}

QCoro::Task<TulvoResponse> DQData::updateDQWithCommonValues(DQDetails record, bool isSavedDraft, qint64 stepNo,
                                                            CommonValues commonValues)
{
    const StepProgress progress = chainStepProgress(stepNo, lastStep());
    return writeWithCommonValues(record.toJson(), record.logBookID, record.executor,
                                 {.status = progress.status,
                                  .stepNo = progress.stepNo,
                                  .isSavedDraft = isSavedDraft,
                                  .tulvoStatus = 1},
                                 std::move(commonValues));
}

QCoro::Task<std::optional<TulvoResponse>> DQData::createDQ(DQDetails record, qint64 dqStatus)
{
    // The status is taken as the caller gives it instead of being worked out from a step, since a
    // skipped DQ (0) and a started one (1) both stand at step 0.
    co_return co_await writeAndAdvance(record.toJson(), record.logBookID, record.executor,
                                       {.status = dqStatus, .stepNo = 0, .isSavedDraft = false});
}

QCoro::Task<TulvoResponse> DQData::completeDQ(DQDetails record, CommonValues commonValues)
{
    co_return co_await updateDQWithCommonValues(std::move(record), false, lastStep(), std::move(commonValues));
}

/*
 * Saves an OQ record by turning the step number into a progress state and handing record and
 * progress to the base store, either alone or with the common values in the same transaction.
 */
#include "servicelayer/data/OQData.h"

#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"

QCoro::Task<std::optional<TulvoResponse>> OQData::updateOQ(OQDetails record, bool isSavedDraft, qint64 stepNo)
{
    const StepProgress progress = chainStepProgress(stepNo, lastStep());
    co_return co_await writeAndAdvance(
        record.toJson(), record.logBookID, record.executor,
        {.status = progress.status, .stepNo = progress.stepNo, .isSavedDraft = isSavedDraft});
}

QCoro::Task<TulvoResponse> OQData::updateOQWithCommonValues(OQDetails record, bool isSavedDraft, qint64 stepNo,
                                                            CommonValues commonValues)
{
    const StepProgress progress = chainStepProgress(stepNo, lastStep());
    // The base coroutine takes its arguments by value, so it can outlive this function's
    // parameters.
    return writeWithCommonValues(record.toJson(), record.logBookID, record.executor,
                                 {.status = progress.status, .stepNo = progress.stepNo, .isSavedDraft = isSavedDraft},
                                 std::move(commonValues));
}

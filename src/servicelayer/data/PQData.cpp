/*
 * Saves a PQ record with its progress entry; the completing save also writes the common values in
 * the same transaction.
 */
#include "servicelayer/data/PQData.h"

QCoro::Task<std::optional<TulvoResponse>> PQData::updatePQ(PQDetails record, bool isSavedDraft, qint64 stepNo)
{
    // A step outside the range, such as 3, is stored as step 0 in progress.
    const StepProgress progress = chainStepProgress(stepNo, lastStep());
    co_return co_await writeAndAdvance(
        record.toJson(), record.logBookID, record.executor,
        {.status = progress.status, .stepNo = progress.stepNo, .isSavedDraft = isSavedDraft});
}

QCoro::Task<TulvoResponse> PQData::completePQ(PQDetails record, CommonValues commonValues)
{
    // The last step as both arguments gives step 2 with status 4, which moves the current
    // qualification on to RC.
    const StepProgress progress = chainStepProgress(lastStep(), lastStep());
    co_return co_await writeWithCommonValues(record.toJson(), record.logBookID, record.executor,
                                             {.status = progress.status,
                                              .stepNo = progress.stepNo,
                                              .isSavedDraft = false,
                                              .tulvoStatus = 1},
                                             std::move(commonValues));
}

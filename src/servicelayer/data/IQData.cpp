/*
 * Saves an IQ record to its logbook's row along with the matching progress entry, deriving the
 * status from the step through chainStepProgress. Completion is an ordinary save at the last step,
 * and one variant writes the logbook's common values too.
 */
#include "servicelayer/data/IQData.h"

#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"

QCoro::Task<std::optional<TulvoResponse>> IQData::updateIQ(IQDetails record, bool isSavedDraft, qint64 stepNo)
{
    const StepProgress progress = chainStepProgress(stepNo, lastStep());
    co_return co_await writeAndAdvance(
        record.toJson(), record.logBookID, record.executor,
        {.status = progress.status, .stepNo = progress.stepNo, .isSavedDraft = isSavedDraft});
}

QCoro::Task<std::optional<TulvoResponse>> IQData::completeIQ(IQDetails record)
{
    // Set before updateIQ turns the record into JSON, so the stored text carries it. The record is
    // this call's own copy.
    record.installationQualificationStatus = 3;
    co_return co_await updateIQ(std::move(record), false, lastStep());
}

QCoro::Task<TulvoResponse> IQData::updateIQWithCommonValues(IQDetails record, bool isSavedDraft, qint64 stepNo,
                                                            CommonValues commonValues)
{
    const StepProgress progress = chainStepProgress(stepNo, lastStep());
    return writeWithCommonValues(record.toJson(), record.logBookID, record.executor,
                                 {.status = progress.status, .stepNo = progress.stepNo, .isSavedDraft = isSavedDraft},
                                 std::move(commonValues));
}

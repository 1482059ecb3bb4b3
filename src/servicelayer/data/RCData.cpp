/*
 * Saves a logbook's routine check offline, handing the base store the record together with the
 * progress update that goes with it.
 */
#include "servicelayer/data/RCData.h"

QCoro::Task<std::optional<TulvoResponse>> RCData::updateRC(RCDetails record, qint64 stepNo)
{
    // A record at routineCheckStatus 3 reports progress status 4, whatever stepNo is.
    const qint64 status = record.routineCheckStatus == 3 ? 4 : 1;
    co_return co_await writeAndAdvance(record.toJson(), record.logBookID, record.executor,
                                       {.status = status, .stepNo = stepNo, .isSavedDraft = false});
}

QCoro::Task<TulvoResponse> RCData::completeRC(RCDetails record, CommonValues commonValues)
{
    // Set before toJson, so the stored record itself says complete.
    record.routineCheckStatus = 3;
    const qint64 stepNo = lastStep();
    co_return co_await writeWithCommonValues(record.toJson(), record.logBookID, record.executor,
                                             {.status = 4, .stepNo = stepNo, .isSavedDraft = false, .tulvoStatus = 1},
                                             std::move(commonValues));
}

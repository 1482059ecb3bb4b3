/*
 * Saves the report with its progress entry, writing one status for both the report and the whole
 * logbook: step 2 gives 3, other steps 1.
 */
#include "servicelayer/data/QRData.h"

QCoro::Task<std::optional<TulvoResponse>> QRData::updateQR(QualificationReportDetails record, qint64 stepNo)
{
    const qint64 status = stepNo == lastStep() ? 3 : 1;
    co_return co_await writeAndAdvance(record.toJson(), record.logBookID, record.executor,
                                       {.status = status, .stepNo = stepNo, .isSavedDraft = false,
                                        .tulvoStatus = status},
                                       /*blankMissingModifier=*/true);
}

#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/rc/RCView.h"
#include "servicelayer/data/QualificationColumnStore.h"

// The offline routine checks of a logbook: the RCDetails, encrypted, in the
// "rc" column of the logbook's row. The RC is complete when its record says
// so (routineCheckStatus 3), whatever the step.
class RCData : public QualificationRecordStore<RCDetails, RCView> {
public:
    RCData() : QualificationRecordStore(QualificationType::RC) {}

    // Fails when the logbook has no row or the RC was never saved offline.
    QCoro::Task<RCView> getRCDetails(QString logBookID) { return loadView(std::move(logBookID)); }

    QCoro::Task<std::optional<TulvoResponse>> updateRC(RCDetails record, qint64 stepNo);

    // Completes the RC offline (its acceptance): the record (status 3), the
    // logbook's progress record (RC completed at step 2, chain at QR) and the
    // logbook's common values (with the RC's reviewer) are written in one
    // transaction; when any of them cannot be written, none is changed and
    // the call fails. data: 1.
    QCoro::Task<TulvoResponse> completeRC(RCDetails record, CommonValues commonValues);
};

#pragma once

#include "domain/model/rc/RCView.h"
#include "servicelayer/data/QualificationColumnStore.h"

// The offline routine checks of a logbook: the RCDetails, encrypted, in the
// "rc" column of the logbook's row. The RC is complete when its record says
// so (routineCheckStatus 3), whatever the step.
class RCData : public QualificationRecordStore<RCDetails, RCView> {
public:
    static constexpr qint64 qualificationTypeID = 1005;

    RCData() : QualificationRecordStore(QualificationColumn::rc) {}

    // Fails when the logbook has no row or the RC was never saved offline.
    QCoro::Task<RCView> getRCDetails(QString logBookID) { return loadView(std::move(logBookID)); }

    QCoro::Task<std::optional<TulvoResponse>> updateRC(RCDetails record, qint64 stepNo);
};

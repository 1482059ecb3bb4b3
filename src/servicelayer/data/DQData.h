#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/dq/DQView.h"
#include "servicelayer/data/QualificationColumnStore.h"

// The offline design qualification of a logbook: its DQDetails, encrypted, in the
// "dq" column of the logbook's row; saving step 6 completes it.
class DQData : public QualificationRecordStore<DQDetails, DQView> {
public:
    DQData() : QualificationRecordStore(QualificationType::DQ) {}

    // Fails when the logbook has no row or the DQ was never saved offline.
    QCoro::Task<DQView> getDQDetails(QString logBookID) { return loadView(std::move(logBookID)); }
    // The stored JSON object as it stands (edit mode).
    QCoro::Task<TulvoResponse> getDQDetailsForEdit(QString logBookID) { return loadMap(std::move(logBookID)); }

    // Writes the record; when exactly its logbook's row changed, sets the DQ
    // entry of the progress record and answers that write's result, else nothing.
    QCoro::Task<std::optional<TulvoResponse>> updateDQ(DQDetails record, bool isSavedDraft, qint64 stepNo);

    // updateDQ together with the logbook's common values (step 2 keeps the
    // minimum sample weight and the platform there): the common values, the
    // record and the progress record are written in one transaction; when any
    // of them cannot be written, none is changed and the call fails. data: 1.
    QCoro::Task<TulvoResponse> updateDQWithCommonValues(DQDetails record, bool isSavedDraft, qint64 stepNo,
                                                        CommonValues commonValues);

    // Completes the DQ offline (its acceptance): the record (status 3), the
    // logbook's progress record (DQ completed at step 6, chain at IQ) and the
    // logbook's common values (with the DQ's reviewer) are written in one
    // transaction; when any of them cannot be written, none is changed and
    // the call fails. data: 1, the progress rows changed.
    QCoro::Task<TulvoResponse> completeDQ(DQDetails record, CommonValues commonValues);

    // Starts (status 1) or skips (status 0) the DQ offline: writes the new
    // record and sets the DQ entry at step 0; a skipped DQ moves the chain to IQ.
    QCoro::Task<std::optional<TulvoResponse>> createDQ(DQDetails record, qint64 dqStatus);
};

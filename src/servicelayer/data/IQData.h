#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/iq/IQDetails.h"
#include "servicelayer/data/QualificationColumnStore.h"

// The offline installation qualification of a logbook: its IQDetails, encrypted, in the
// "iq" column of the logbook's row; saving step 11 completes it.
class IQData : public QualificationRecordStore<IQDetails, IQView> {
public:
    IQData() : QualificationRecordStore(QualificationType::IQ) {}

    // Fails when the logbook has no row or the IQ was never saved offline.
    QCoro::Task<IQView> getIQDetails(QString logBookID) { return loadView(std::move(logBookID)); }
    // The stored JSON object as it stands (edit mode).
    QCoro::Task<TulvoResponse> getIQDetailsForEdit(QString logBookID) { return loadMap(std::move(logBookID)); }

    // Writes the record; when exactly its logbook's row changed, sets the IQ
    // entry of the progress record and answers that write's result, else nothing.
    QCoro::Task<std::optional<TulvoResponse>> updateIQ(IQDetails record, bool isSavedDraft, qint64 stepNo);
    // Completes the IQ offline (its step 11): the record as completed (status
    // 3) and the IQ entry of the progress record (completed at step 11, the
    // chain moved on to the OQ) in one transaction. Nothing, and nothing
    // written, when the logbook's row was not changed.
    QCoro::Task<std::optional<TulvoResponse>> completeIQ(IQDetails record);
    // The logbook's common values, the record and the IQ entry of the progress
    // record in one transaction: all are written or none. Fails when the record
    // has no executor or a write does not change its one row.
    QCoro::Task<TulvoResponse> updateIQWithCommonValues(IQDetails record, bool isSavedDraft, qint64 stepNo,
                                                        CommonValues commonValues);
};

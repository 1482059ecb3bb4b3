#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/oq/OQView.h"
#include "servicelayer/data/QualificationColumnStore.h"

// The offline operational qualification of a logbook: its OQDetails, encrypted, in the
// "oq" column of the logbook's row; saving step 10 completes it.
class OQData : public QualificationRecordStore<OQDetails, OQView> {
public:
    OQData() : QualificationRecordStore(QualificationType::OQ) {}

    // Fails when the logbook has no row or the OQ was never saved offline.
    QCoro::Task<OQView> getOQDetails(QString logBookID) { return loadView(std::move(logBookID)); }
    // The stored JSON object as it stands (edit mode).
    QCoro::Task<TulvoResponse> getOQDetailsForEdit(QString logBookID) { return loadMap(std::move(logBookID)); }

    // Writes the record; when exactly its logbook's row changed, sets the OQ
    // entry of the progress record and answers that write's result, else nothing.
    QCoro::Task<std::optional<TulvoResponse>> updateOQ(OQDetails record, bool isSavedDraft, qint64 stepNo);
    // updateOQ together with the logbook's common values, in one transaction:
    // all three rows change, or none. Fails when one of them is not changed.
    QCoro::Task<TulvoResponse> updateOQWithCommonValues(OQDetails record, bool isSavedDraft, qint64 stepNo,
                                                        CommonValues commonValues);
};

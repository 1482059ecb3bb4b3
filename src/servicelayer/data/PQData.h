#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/pq/PQView.h"
#include "servicelayer/data/QualificationColumnStore.h"

// The offline performance qualification of a logbook: its PQDetails, encrypted, in the
// "pq" column of the logbook's row; saving step 2 completes it.
class PQData : public QualificationRecordStore<PQDetails, PQView> {
public:
    PQData() : QualificationRecordStore(QualificationType::PQ) {}

    // Fails when the logbook has no row or the PQ was never saved offline.
    QCoro::Task<PQView> getPQDetails(QString logBookID) { return loadView(std::move(logBookID)); }
    // The stored JSON object as it stands (edit mode).
    QCoro::Task<TulvoResponse> getPQDetailsForEdit(QString logBookID) { return loadMap(std::move(logBookID)); }

    // Writes the record; when exactly its logbook's row changed, sets the PQ
    // entry of the progress record and answers that write's result, else nothing.
    QCoro::Task<std::optional<TulvoResponse>> updatePQ(PQDetails record, bool isSavedDraft, qint64 stepNo);

    // Completes the PQ offline (its acceptance): the record (status 3), the
    // logbook's progress record (PQ completed at step 2, chain at RC) and the
    // logbook's common values (with the PQ's reviewer) are written in one
    // transaction; when any of them cannot be written, none is changed and
    // the call fails. data: 1.
    QCoro::Task<TulvoResponse> completePQ(PQDetails record, CommonValues commonValues);
};

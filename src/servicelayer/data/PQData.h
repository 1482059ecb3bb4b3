#pragma once

#include "domain/model/pq/PQView.h"
#include "servicelayer/data/QualificationColumnStore.h"

// The offline performance qualification of a logbook: its PQDetails, encrypted, in the
// "pq" column of the logbook's row; saving step 2 completes it.
class PQData : public QualificationRecordStore<PQDetails, PQView> {
public:
    static constexpr qint64 qualificationTypeID = 1004;
    static constexpr qint64 lastStep = 2;

    PQData() : QualificationRecordStore(QualificationColumn::pq) {}

    // Fails when the logbook has no row or the PQ was never saved offline.
    QCoro::Task<PQView> getPQDetails(QString logBookID) { return loadView(std::move(logBookID)); }
    // The stored JSON object as it stands (edit mode).
    QCoro::Task<TulvoResponse> getPQDetailsForEdit(QString logBookID) { return loadMap(std::move(logBookID)); }

    // Writes the record; when exactly its logbook's row changed, sets the PQ
    // entry of the progress record and answers that write's result, else nothing.
    QCoro::Task<std::optional<TulvoResponse>> updatePQ(PQDetails record, bool isSavedDraft, qint64 stepNo);
};

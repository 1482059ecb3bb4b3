#pragma once

#include "domain/model/qr/QualificationReportDetails.h"
#include "servicelayer/data/QualificationColumnStore.h"

// A stored qualification report in the shape of every store's answer.
struct StoredQRView : TypedResponse<StoredQRView, QualificationReportDetails> {};

// The offline qualification report of a logbook: its record, encrypted, in the
// "qr" column of the logbook's row. Step 2 completes it (status 3) and with it
// the logbook's whole chain (tulvoStatus 3).
class QRData : public QualificationRecordStore<QualificationReportDetails, StoredQRView> {
public:
    QRData() : QualificationRecordStore(QualificationType::QR) {}

    // Fails when the logbook has no row or the QR was never saved offline.
    QCoro::Task<StoredQRView> getQRDetails(QString logBookID) { return loadView(std::move(logBookID)); }
    // The stored JSON object as it stands (edit mode).
    QCoro::Task<TulvoResponse> getQRDetailsForEdit(QString logBookID) { return loadMap(std::move(logBookID)); }

    // The report's executor is created empty at step 1: its missing values are
    // written as empty texts.
    QCoro::Task<std::optional<TulvoResponse>> updateQR(QualificationReportDetails record, qint64 stepNo);
};

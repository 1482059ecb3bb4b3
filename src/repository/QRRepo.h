#pragma once

#include "domain/model/common/TulvoResponse.h"
#include "domain/model/qr/QualificationReportDetails.h"

#include "servicelayer/networking/RequestKey.h"

#include <QCoro/QCoroTask>

// The qualification report's server operations. Bodies are built by the
// callers and sent unchanged; nothing is caught here.
class QRRepo {
public:
    // POST (not PUT) api/v1/QR/Step1, with "userId".
    QCoro::Task<TulvoResponse> updateQRStep1(Json body, RequestKey key);
    // POST api/v1/QR. Builds its result: a response whose only value is data,
    // a QualificationReportDetails whose qualificationReportStep1 is the
    // answer's data (or an empty step record, isSavedForLater false, when the
    // answer carries none); the answer's other values are dropped.
    QCoro::Task<TulvoResponse> getQR(Json detailsRequest);
    // GET api/v1/LogBook/Report/<logbook>/<lang>: the status of the whole chain.
    QCoro::Task<QualificationReportDetails> getQualificationReportDetails(qint64 logBookID);
    // POST api/v1/QR/Maintenance.
    QCoro::Task<TulvoResponse> updateScheduleMaintenance(Json body, RequestKey key);
    // POST api/v1/QR/Sync: a report recorded offline.
    QCoro::Task<TulvoResponse> syncQR(Json body, RequestKey key);
};

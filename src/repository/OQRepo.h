#pragma once

#include "domain/model/common/TulvoResponse.h"
#include "domain/model/iq/Deviations.h"
#include "domain/model/oq/OQView.h"

#include "servicelayer/networking/RequestKey.h"

#include <QCoro/QCoroTask>

// The operational qualification's server operations. Bodies are built by
// the callers and sent unchanged; nothing is caught here.
class OQRepo {
public:
    // POST api/v1/OQ/Step1; data: the new OQ's identifier.
    QCoro::Task<TulvoResponse> createOQStep1(Json body, RequestKey key);
    // PUT api/v1/OQ/Step2 to Step10, one operation per step.
    QCoro::Task<TulvoResponse> updateOQStep2(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateOQStep3(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateOQStep4(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateOQStep5(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateOQStep6(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateOQStep7(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateOQStep8(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateOQStep9(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateOQStep10(Json body, RequestKey key);
    // POST api/v1/OQ.
    QCoro::Task<OQView> getOQ(Json detailsRequest);
    // GET api/v1/OQ/Deviations/<logbook>/<oq>/<lang>.
    QCoro::Task<GetAssessmentDeviation> getDeviation(qint64 logBookID, qint64 operationQualificationID);
    // POST api/v1/OQ/Sync: an OQ recorded offline.
    QCoro::Task<TulvoResponse> syncOQ(Json body, RequestKey key);
};

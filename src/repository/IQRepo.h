#pragma once

#include "domain/model/common/TulvoResponse.h"
#include "domain/model/iq/Deviations.h"
#include "domain/model/iq/IQDetails.h"

#include "servicelayer/networking/RequestKey.h"

#include <QCoro/QCoroTask>

// The installation qualification's server operations. Bodies are built by
// the callers and sent unchanged; the server knows a step by its path.
// Nothing is caught here.
class IQRepo {
public:
    // POST api/v1/IQ/Step1 (no IQ identifier yet); data: the new IQ's identifier.
    QCoro::Task<TulvoResponse> createIQStep1(Json body, RequestKey key);
    // PUT api/v1/IQ/Step2 to Step11, one operation per step.
    QCoro::Task<TulvoResponse> updateIQStep2(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateIQStep3(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateIQStep4(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateIQStep5(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateIQStep6(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateIQStep7(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateIQStep8(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateIQStep9(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateIQStep10(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateIQStep11(Json body, RequestKey key);
    // POST api/v1/IQ.
    QCoro::Task<IQView> getIQ(Json detailsRequest);
    // GET api/v1/IQ/Deviations/<logbook>/<iq>/<lang>.
    QCoro::Task<GetAssessmentDeviation> getDeviation(qint64 logBookID, qint64 installationQualificationID);
    // POST api/v1/IQ/Sync: an IQ recorded offline.
    QCoro::Task<TulvoResponse> syncIQ(Json body, RequestKey key);
};

#pragma once

#include "domain/model/common/TulvoResponse.h"
#include "domain/model/dq/DQView.h"

#include "servicelayer/networking/RequestKey.h"

#include <QCoro/QCoroTask>

// The design qualification's server operations. Bodies are built by the
// callers and sent unchanged; nothing is caught here.
class DQRepo {
public:
    // POST api/v1/DQ with "logBookID", "designQualificationStatus" (1 start,
    // 0 skip) and "language"; data: the new DQ's identifier.
    QCoro::Task<TulvoResponse> createDQ(Json body, RequestKey key);
    // PUT api/v1/DQ/Step1 to Step5, one operation per step.
    QCoro::Task<TulvoResponse> updateDQStep1(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateDQStep2(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateDQStep3(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateDQStep4(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateDQStep5(Json body, RequestKey key);
    // POST api/v1/DQ/Details.
    QCoro::Task<DQView> getDQDetails(Json detailsRequest);
    // POST api/v1/DQ/Sync: a DQ recorded offline; data present and not 0 when taken.
    QCoro::Task<TulvoResponse> syncDQ(Json body, RequestKey key);
};

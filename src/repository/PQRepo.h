#pragma once

#include "domain/model/common/TulvoResponse.h"
#include "domain/model/pq/PQView.h"

#include "servicelayer/networking/RequestKey.h"

#include <QCoro/QCoroTask>

// The performance qualification's server operations. Bodies are built by
// the callers and sent unchanged; nothing is caught here.
class PQRepo {
public:
    // POST (not PUT) api/v1/PQ/Step1, with "userId".
    QCoro::Task<TulvoResponse> updatePQStep1(Json body, RequestKey key);
    // POST api/v1/PQ.
    QCoro::Task<PQView> getPQ(Json detailsRequest);
    // POST api/v1/PQ/Sync: a PQ recorded offline.
    QCoro::Task<TulvoResponse> syncPQ(Json body, RequestKey key);
};

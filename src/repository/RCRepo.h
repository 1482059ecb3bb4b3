#pragma once

#include "domain/model/common/TulvoResponse.h"
#include "domain/model/rc/RCView.h"

#include "servicelayer/networking/RequestKey.h"

#include <QCoro/QCoroTask>

// The routine checks' server operations. Bodies are built by the callers
// and sent unchanged; nothing is caught here.
class RCRepo {
public:
    // POST api/v1/RC (no step in the path), with "userId".
    QCoro::Task<TulvoResponse> updateRCStep1(Json body, RequestKey key);
    // POST api/v1/RC/Details.
    QCoro::Task<RCView> getRC(Json detailsRequest);
    // POST api/v1/RC/Sync: the routine checks recorded offline.
    QCoro::Task<TulvoResponse> syncRC(Json body, RequestKey key);
};

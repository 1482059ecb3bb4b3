#pragma once

#include "domain/model/common/TulvoResponse.h"
#include "domain/model/rq/RQList.h"
#include "domain/model/rq/RQView.h"

#include "servicelayer/networking/RequestKey.h"

#include <QCoro/QCoroTask>

// The repair qualifications' server operations. Bodies are built by the
// callers and sent unchanged; nothing is caught here.
class RQRepo {
public:
    // GET api/v1/RQ/<logbook>/<lang>.
    QCoro::Task<RQList> getRQList(qint64 logBookID);
    // POST api/v1/RQ/Step1; data: an object with the new "repairQualificationID".
    QCoro::Task<TulvoResponse> createRQStep1(Json body, RequestKey key);
    // PUT api/v1/RQ/Step2.
    QCoro::Task<TulvoResponse> updateRQStep2(Json body, RequestKey key);
    // POST api/v1/RQ.
    QCoro::Task<RQView> getRQ(Json detailsRequest);
    // POST api/v1/RQ/Sync: an RQ recorded offline.
    QCoro::Task<TulvoResponse> syncRQ(Json body, RequestKey key);
};

#pragma once

#include "domain/model/common/TulvoResponse.h"
#include "domain/model/mq/MQDetails.h"
#include "domain/model/mq/MQListDetails.h"

#include "servicelayer/networking/RequestKey.h"

#include <QCoro/QCoroTask>

// The maintenance qualifications' server operations. Bodies are built by
// the callers and sent unchanged; nothing is caught here.
class MQRepo {
public:
    // GET api/v1/MQ/<logbook>/<lang>.
    QCoro::Task<MQList> getMQList(qint64 logBookID);
    // POST api/v1/MQ/Step1; data: an object with the new "maintenanceQualificationID".
    QCoro::Task<TulvoResponse> createMQStep1(Json body, RequestKey key);
    // PUT api/v1/MQ/Step2 to Step3, one operation per step.
    QCoro::Task<TulvoResponse> updateMQStep2(Json body, RequestKey key);
    QCoro::Task<TulvoResponse> updateMQStep3(Json body, RequestKey key);
    // POST api/v1/MQ.
    QCoro::Task<MQView> getMQ(Json detailsRequest);
    // POST api/v1/MQ/Sync: an MQ recorded offline.
    QCoro::Task<TulvoResponse> syncMQ(Json body, RequestKey key);
};

#pragma once

// Work finished offline and waiting for its upload, as the MQ and RQ steps
// leave it in the local store: the list row (completed, on its last step) and
// the record. Shared by the upload tests and the upload benchmark.

#include "servicelayer/data/MQData.h"
#include "servicelayer/data/RQData.h"
#include "support/AwaitTask.h"

#include <nlohmann/json.hpp>

namespace offlineuploads {

// A record of the logbook's, from its JSON text.
inline nlohmann::ordered_json logbookRecord(qint64 logBookID, const char *json)
{
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(json);
    record["logBookID"] = logBookID;
    return record;
}

inline void storeCompletedMQ(qint64 logBookID, qint64 mqID, const nlohmann::ordered_json &record,
                             const QString &logbookNumber = QStringLiteral("LB-1"))
{
    MQListDetails row;
    row.logBookID = logBookID;
    row.logbookNumber = logbookNumber;
    row.isSavedForLater = false;
    row.stepStatus = 3;
    row.stepNo = 3;
    row.maintenanceQualificationID = mqID;
    awaitTask(MQData().insert(row, MQDetails::fromJson(record)));
}

inline void storeCompletedRQ(qint64 logBookID, qint64 rqID, const nlohmann::ordered_json &record,
                             const QString &logbookNumber = QStringLiteral("LB-1"))
{
    RQListDetails row;
    row.logBookID = logBookID;
    row.logbookNumber = logbookNumber;
    row.isSavedForLater = false;
    row.stepStatus = 3;
    row.stepNo = 2;
    row.repairQualificationID = rqID;
    awaitTask(RQData().insert(row, RQDetails::fromJson(record)));
}

} // namespace offlineuploads

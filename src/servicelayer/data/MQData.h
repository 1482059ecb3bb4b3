#pragma once

// The maintenance qualifications (MQ) a logbook records offline: rows of
// TulvoMQLogBookDetails, the whole MQDetails encrypted in "mq", a row found by
// its maintenanceQualificationID.

#include "domain/model/mq/MQDetails.h"
#include "domain/model/mq/MQListDetails.h"
#include "servicelayer/data/RecurringQualificationData.h"

struct MQKind {
    using Record = MQDetails;
    using ListRow = MQListDetails;
    using List = MQList;
    using View = MQView;
    static const RecurringQualificationTable &table();
    static std::optional<qint64> rowID(const MQListDetails &row) { return row.maintenanceQualificationID; }
    static std::optional<QString> rowNumber(const MQListDetails &row) { return row.maintenanceQualificationNumber; }
    static std::optional<qint64> recordID(const MQDetails &record) { return record.maintenanceQualificationID; }
};

using MQData = RecurringQualificationData<MQKind>;

#pragma once

// The repair qualifications (RQ) a logbook records offline: rows of
// TulvoRQLogBookDetails, the whole RQDetails encrypted in "rq", a row found by
// its repairQualificationID. A new RQ's reference counter updates the stored
// common values, never adds them: they must be stored already.

#include "domain/model/rq/RQList.h"
#include "domain/model/rq/RQView.h"
#include "servicelayer/data/RecurringQualificationData.h"

struct RQKind {
    using Record = RQDetails;
    using ListRow = RQListDetails;
    using List = RQList;
    using View = RQView;
    static const RecurringQualificationTable &table();
    static std::optional<qint64> rowID(const RQListDetails &row) { return row.repairQualificationID; }
    static std::optional<QString> rowNumber(const RQListDetails &row) { return row.repairQualificationNumber; }
    static std::optional<qint64> recordID(const RQDetails &record) { return record.repairQualificationID; }
};

using RQData = RecurringQualificationData<RQKind>;

#include "servicelayer/data/RQData.h"

#include "servicelayer/data/RecurringQualificationTable.h"

namespace {

const RecurringQualificationTable &rqTable()
{
    static const RecurringQualificationTable table{.code = QStringLiteral("RQ"),
                                                   .table = QStringLiteral("TulvoRQLogBookDetails"),
                                                   .idColumn = QStringLiteral("repairQualificationID"),
                                                   .numberColumn = QStringLiteral("repairQualificationNumber"),
                                                   .recordColumn = QStringLiteral("rq")};
    return table;
}

RecurringQualificationTable::NewRow newRow(const RQListDetails &listRow, const RQDetails &record)
{
    return RecurringQualificationTable::newRow(listRow, record.toJson(), listRow.repairQualificationID,
                                               listRow.repairQualificationNumber);
}

} // namespace

QCoro::Task<RQList> RQData::getRQList(QString logBookID)
{
    const std::vector<Json> rows = co_await rqTable().listRows(logBookID);
    RQList response;
    response.data = RecurringQualificationTable::rowsAs<RQListDetails>(rows);
    co_return response;
}

QCoro::Task<RQView> RQData::getRQDetails(QString logBookID, qint64 repairQualificationID)
{
    const std::optional<Json> stored = co_await rqTable().loadStored(logBookID, repairQualificationID);
    RQView response;
    if (stored)
        response.data = RQDetails::fromJson(*stored);
    co_return response;
}

QCoro::Task<TulvoResponse> RQData::getRQDetailsForEdit(QString logBookID, qint64 repairQualificationID)
{
    const std::optional<Json> stored = co_await rqTable().loadStored(logBookID, repairQualificationID);
    TulvoResponse response;
    if (stored)
        response.data = *stored;
    co_return response;
}

QCoro::Task<TulvoResponse> RQData::insertRQData(RQListDetails listRow, RQDetails record)
{
    return rqTable().insert(newRow(listRow, record));
}

QCoro::Task<TulvoResponse> RQData::insertRQWithCommonValues(RQListDetails listRow, RQDetails record,
                                                            CommonValues commonValues)
{
    // The stored common values are updated, never added: the RQ's reference
    // counter must already be stored.
    return rqTable().insertWithCommonValues(newRow(listRow, record), std::move(commonValues), false);
}

QCoro::Task<TulvoResponse> RQData::updateRQ(RQDetails record)
{
    return rqTable().update(RecurringQualificationTable::updateOf(record, record.repairQualificationID));
}

QCoro::Task<qint64> RQData::nextRepairQualificationID(QString logBookID, qint64 largestListedID)
{
    return rqTable().nextID(logBookID, largestListedID);
}

#include "servicelayer/data/MQData.h"

#include "servicelayer/data/RecurringQualificationTable.h"

namespace {

const RecurringQualificationTable &mqTable()
{
    static const RecurringQualificationTable table{.code = QStringLiteral("MQ"),
                                                   .table = QStringLiteral("TulvoMQLogBookDetails"),
                                                   .idColumn = QStringLiteral("maintenanceQualificationID"),
                                                   .numberColumn = QStringLiteral("maintenanceQualificationNumber"),
                                                   .recordColumn = QStringLiteral("mq")};
    return table;
}

RecurringQualificationTable::NewRow newRow(const MQListDetails &listRow, const MQDetails &record)
{
    return RecurringQualificationTable::newRow(listRow, record.toJson(), listRow.maintenanceQualificationID,
                                               listRow.maintenanceQualificationNumber);
}

} // namespace

QCoro::Task<MQList> MQData::getMQList(QString logBookID)
{
    const std::vector<Json> rows = co_await mqTable().listRows(logBookID);
    MQList response;
    response.data = RecurringQualificationTable::rowsAs<MQListDetails>(rows);
    co_return response;
}

QCoro::Task<MQView> MQData::getMQDetails(QString logBookID, qint64 maintenanceQualificationID)
{
    const std::optional<Json> stored = co_await mqTable().loadStored(logBookID, maintenanceQualificationID);
    MQView response;
    if (stored)
        response.data = MQDetails::fromJson(*stored);
    co_return response;
}

QCoro::Task<TulvoResponse> MQData::getMQDetailsForEdit(QString logBookID, qint64 maintenanceQualificationID)
{
    const std::optional<Json> stored = co_await mqTable().loadStored(logBookID, maintenanceQualificationID);
    TulvoResponse response;
    if (stored)
        response.data = *stored;
    co_return response;
}

QCoro::Task<TulvoResponse> MQData::insertMQData(MQListDetails listRow, MQDetails record)
{
    return mqTable().insert(newRow(listRow, record));
}

QCoro::Task<TulvoResponse> MQData::insertMQWithCommonValues(MQListDetails listRow, MQDetails record,
                                                            CommonValues commonValues, bool addsCommonValues)
{
    return mqTable().insertWithCommonValues(newRow(listRow, record), std::move(commonValues), addsCommonValues);
}

QCoro::Task<TulvoResponse> MQData::updateMQ(MQDetails record)
{
    return mqTable().update(RecurringQualificationTable::updateOf(record, record.maintenanceQualificationID));
}

QCoro::Task<qint64> MQData::nextMaintenanceQualificationID(QString logBookID, qint64 largestListedID)
{
    return mqTable().nextID(logBookID, largestListedID);
}

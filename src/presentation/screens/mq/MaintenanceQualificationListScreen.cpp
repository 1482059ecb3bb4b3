#include "presentation/screens/mq/MaintenanceQualificationListScreen.h"

#include "domain/model/mq/MQListDetails.h"
#include "presentation/helpers/Errorlog.h"
#include "presentation/routes/AppRoutes.h"
#include "repository/LogBookRepo.h"
#include "repository/MQRepo.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/MQData.h"

namespace mqlist {

std::vector<ListedQualification> listedMQs(const std::vector<MQListDetails> &rows)
{
    std::vector<ListedQualification> listed;
    for (const MQListDetails &row : rows)
        listed.push_back({.row = {.qualificationID = row.maintenanceQualificationID.value_or(0),
                                  .logBookID = row.logBookID,
                                  .number = row.maintenanceQualificationNumber.value_or(QString()),
                                  .stepNo = row.stepNo,
                                  .stepStatus = row.stepStatus,
                                  .isSavedForLater = row.isSavedForLater},
                          .record = std::make_shared<MQListDetails>(row)});
    return listed;
}

QCoro::Task<std::optional<std::vector<ListedQualification>>> loadMQRows(QString logBookID, bool offline)
{
    MQList list;
    if (offline)
        list = co_await MQData().getMQList(logBookID);
    else
        list = co_await MQRepo().getMQList(logBookID.toLongLong());
    if (!list.data)
        co_return std::nullopt;
    co_return listedMQs(*list.data);
}

// The logbook's common values, kept in the local store: read there, else
// from the server (and stored); online with the schedule just loaded. Offline
// a failed server read leaves them empty.
QCoro::Task<CommonValues> mqCommonValues(QString logBookID, bool offline, MaintenanceInterval schedule)
{
    LogBookData store;
    const TulvoResponse stored = co_await store.getCommonValues(logBookID);
    if (stored.data.is_object()) {
        CommonValues values = CommonValues::fromJson(stored.data);
        if (!offline) {
            values.maintainanceInterval = schedule;
            co_await store.updateCommonValues(values);
        }
        co_return values;
    }
    std::optional<TulvoResponse> answer;
    try {
        answer = co_await LogBookRepo().getCommonValues(logBookID);
    } catch (...) {
        if (!offline)
            throw;
        Errorlog::capture(QStringLiteral("maintenancequalificationlist screen"), QStringLiteral("_getCommonValues"),
                          QStringLiteral("mqlistview"), Errorlog::currentErrorText(), QString());
        co_return CommonValues();
    }
    if (!answer || !answer->data.is_object())
        co_return CommonValues();
    CommonValues values = CommonValues::fromJson(answer->data);
    values.maintainanceInterval = schedule;
    values.logBookID = logBookID.toLongLong();
    co_await store.addCommonValues(values);
    co_return values;
}

QualificationListDescription makeMQList()
{
    QualificationListDescription d;
    d.kind = Qualification::MQ;
    d.typeID = 1006;
    d.routeName = MaintenanceQualificationListRoute::name();
    d.title = "LogBook.LBLMaintenancequalification";
    d.performLabel = "mq.LBLPerformmaintenancequalification";
    d.emptyLabel = "LBLNomqrecords";
    d.numberMarker = QStringLiteral("_MQ");
    d.lastStep = 3;
    const auto column = [](const char *title, double width) {
        GridColumn c{title};
        c.config->columnWidth = width;
        return c;
    };
    d.columns = {column("mq.LBLQualificationnumber", 180), column("qr.LBLReviewedandpassed", 150),
                 column("LBLCreateddate", 0), column("LBLQualificationstatus", 0)};
    d.columnKeys = {"maintenanceQualificationNumber", "executorFullName", "createdDate", "stepStatus"};
    d.screenLabel = QStringLiteral("maintenancequalificationlist screen");
    d.widgetLabel = QStringLiteral("maintenancequalificationlist widget");
    d.source = QStringLiteral("mqlistview");
    d.load = [](QString logBookID, bool offline) -> QCoro::Task<QualificationListLoad> {
        QualificationListLoad load;
        load.rows = co_await loadMQRows(logBookID, offline);
        MaintenanceInterval schedule;
        if (!offline)
            schedule = co_await LogBookRepo().getMaintenanceFrequency(logBookID);
        load.commonValues = co_await mqCommonValues(logBookID, offline, schedule);
        co_return load;
    };
    d.reloadRows = &loadMQRows;
    d.newIdentifier = [](QString logBookID, bool offline, qint64 listedRows,
                         qint64 largestListedID) -> QCoro::Task<qint64> {
        if (!offline)
            co_return listedRows + 1;
        co_return co_await MQData().nextMaintenanceQualificationID(logBookID, largestListedID);
    };
    d.createRoute = [](qint64 id, const CommonValues &commonValues) -> PageRouteInfo {
        MQServiceProviderStep1RouteArgs args{.values = {.qualificationID = id,
                                                        .stepNo = 1,
                                                        .qualificationNo = QString::number(id)}};
        args.commonValues = commonValues;
        return MQServiceProviderStep1Route(args);
    };
    return d;
}

} // namespace mqlist

const QualificationListDescription &maintenanceQualificationList()
{
    static const QualificationListDescription list = mqlist::makeMQList();
    return list;
}

MaintenanceQualificationListScreen::MaintenanceQualificationListScreen(QWidget *parent)
    : QualificationListScreen(maintenanceQualificationList(), parent)
{
}

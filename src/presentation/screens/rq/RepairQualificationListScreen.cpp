#include "presentation/screens/rq/RepairQualificationListScreen.h"

#include "domain/model/rq/RQListDetails.h"
#include "presentation/routes/AppRoutes.h"
#include "repository/LogBookRepo.h"
#include "repository/RQRepo.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/RQData.h"

namespace rqlist {

std::vector<ListedQualification> listedRQs(const std::vector<RQListDetails> &rows)
{
    std::vector<ListedQualification> listed;
    for (const RQListDetails &row : rows)
        listed.push_back({.row = {.qualificationID = row.repairQualificationID.value_or(0),
                                  .logBookID = row.logBookID,
                                  .number = row.repairQualificationNumber.value_or(QString()),
                                  .stepNo = row.stepNo,
                                  .stepStatus = row.stepStatus,
                                  .isSavedForLater = row.isSavedForLater},
                          .record = std::make_shared<RQListDetails>(row)});
    return listed;
}

QCoro::Task<std::optional<std::vector<ListedQualification>>> loadRQRows(QString logBookID, bool offline)
{
    RQList list;
    if (offline)
        list = co_await RQData().getRQList(logBookID);
    else
        list = co_await RQRepo().getRQList(logBookID.toLongLong());
    if (!list.data)
        co_return std::nullopt;
    co_return listedRQs(*list.data);
}

// Online only: the logbook's common values stay in the local store as they
// are; when none are stored they are fetched and stored. A failed request
// fails the load.
QCoro::Task<> keepRQCommonValues(QString logBookID)
{
    LogBookData store;
    const TulvoResponse stored = co_await store.getCommonValues(logBookID);
    if (stored.data.is_object())
        co_return;
    const std::optional<TulvoResponse> answer = co_await LogBookRepo().getCommonValues(logBookID);
    if (!answer || !answer->data.is_object())
        co_return;
    CommonValues values = CommonValues::fromJson(answer->data);
    values.logBookID = logBookID.toLongLong();
    co_await store.addCommonValues(values);
}

QualificationListDescription makeRQList()
{
    QualificationListDescription d;
    d.kind = Qualification::RQ;
    d.typeID = 1007;
    d.routeName = RepairQualificationListRoute::name();
    d.title = "LogBook.LBLRepairqualification";
    d.performLabel = "rq.LBLPerformrepairqualification";
    d.emptyLabel = "LBLNorqrecords";
    d.numberMarker = QStringLiteral("_RQ");
    d.lastStep = 2;
    const auto column = [](const char *title, double width) {
        GridColumn c{title};
        c.config->columnWidth = width;
        return c;
    };
    d.columns = {column("mq.LBLQualificationnumber", 180), column("qr.LBLReviewedandpassed", 150),
                 column("LBLCreateddate", 0), column("LBLQualificationstatus", 0)};
    d.columnKeys = {"repairQualificationNumber", "executorFullName", "createdDate", "stepStatus"};
    d.screenLabel = QStringLiteral("repairqualificationlist screen");
    d.widgetLabel = QStringLiteral("repairqualificationlist widget");
    d.source = QStringLiteral("rqlistview");
    d.load = [](QString logBookID, bool offline) -> QCoro::Task<QualificationListLoad> {
        QualificationListLoad load;
        load.rows = co_await loadRQRows(logBookID, offline);
        if (!offline)
            co_await keepRQCommonValues(logBookID);
        co_return load;
    };
    d.reloadRows = &loadRQRows;
    d.newIdentifier = [](QString logBookID, bool offline, qint64 listedRows,
                         qint64 largestListedID) -> QCoro::Task<qint64> {
        if (!offline)
            co_return listedRows + 1;
        co_return co_await RQData().nextRepairQualificationID(logBookID, largestListedID);
    };
    d.createRoute = [](qint64 id, const CommonValues &) -> PageRouteInfo {
        const StepRouteValues values{.qualificationID = id, .stepNo = 1, .qualificationNo = QString::number(id)};
        return RQProtocolsoffailuresandrepairStep1Route(values);
    };
    return d;
}

} // namespace rqlist

const QualificationListDescription &repairQualificationList()
{
    static const QualificationListDescription list = rqlist::makeRQList();
    return list;
}

RepairQualificationListScreen::RepairQualificationListScreen(QWidget *parent)
    : QualificationListScreen(repairQualificationList(), parent)
{
}

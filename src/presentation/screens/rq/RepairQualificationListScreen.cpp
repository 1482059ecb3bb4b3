/*
 * Supplies the shared list screen with what is particular to RQs: their rows, the identifier of a
 * new one and the route that opens it. A load reads the rows and, when online, also sees to it
 * that the logbook's common values are stored, which creating an RQ offline depends on. A reload
 * reads the rows alone. For a new RQ, newIdentifier picks the number and createRoute turns it into
 * the route of step 1.
 */
#include "presentation/screens/rq/RepairQualificationListScreen.h"

#include "domain/model/common/QualificationType.h"
#include "domain/model/rq/RQListDetails.h"
#include "presentation/routes/StepRouteTable.h"
#include "presentation/screens/common/RecurringQualificationList.h"
#include "repository/LogBookRepo.h"
#include "repository/RQRepo.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/RQData.h"

namespace rqlist {

QCoro::Task<std::optional<std::vector<ListedQualification>>> loadRQRows(QString logBookID, bool offline)
{
    RQList list;
    if (offline)
        list = co_await RQData().list(logBookID);
    else
        list = co_await RQRepo().getRQList(logBookID.toLongLong());
    // Absent data gives no value at all, while a logbook without RQs gives an empty list; the
    // caller can tell the two apart.
    if (!list.data)
        co_return std::nullopt;
    co_return recurringlist::listedRows(*list.data, &RQListDetails::repairQualificationID,
                                        &RQListDetails::repairQualificationNumber);
}

// Online only: the logbook's common values stay in the local store as they
// are; when none are stored they are fetched and stored. A failed request
// fails the load.
QCoro::Task<> keepRQCommonValues(QString logBookID)
{
    LogBookData store;
    const TulvoResponse stored = co_await store.getCommonValues(logBookID);
    // Stored values are not replaced: createRQOffline() raises the reference counter in them, and
    // fetched values could set it back.
    if (stored.data.is_object())
        co_return;
    const std::optional<TulvoResponse> answer = co_await LogBookRepo().getCommonValues(logBookID);
    // Without a usable answer nothing is stored and the load goes on with the rows it has.
    if (!answer || !answer->data.is_object())
        co_return;
    CommonValues values = CommonValues::fromJson(answer->data);
    // Set from the argument after parsing, so the values are stored under the logbook that was
    // asked for.
    values.logBookID = logBookID.toLongLong();
    co_await store.addCommonValues(values);
}

QualificationListDescription makeRQList()
{
    QualificationListDescription d =
        recurringlist::listDescription({.kind = QualificationType::RQ,
                                        .routeName = RepairQualificationListRoute::name(),
                                        .performLabel = "rq.LBLPerformrepairqualification",
                                        .emptyLabel = "LBLNorqrecords",
                                        .screenLabel = QStringLiteral("repairqualificationlist screen"),
                                        .widgetLabel = QStringLiteral("repairqualificationlist widget"),
                                        .source = QStringLiteral("rqlistview"),
                                        .loadMethod = QStringLiteral("_getRQList")});
    d.load = [](QString logBookID, bool offline) -> QCoro::Task<QualificationListLoad> {
        QualificationListLoad load;
        load.rows = co_await loadRQRows(logBookID, offline);
        if (!offline)
            co_await keepRQCommonValues(logBookID);
        co_return load;
    };
    d.reloadRows = &loadRQRows;
    // Online the number is the count of listed rows plus one: three rows give 4. It only serves
    // until the save, as step 1 then takes the identifier from the server's answer. Offline the
    // number comes from the local store, which is also told the largest identifier in the list.
    d.newIdentifier = [](QString logBookID, bool offline, qint64 listedRows,
                         qint64 largestListedID) -> QCoro::Task<qint64> {
        if (!offline)
            co_return listedRows + 1;
        co_return co_await RQData().nextID(logBookID, largestListedID);
    };
    // The identifier doubles as the shown number: 4 gives qualificationID 4 and qualificationNo
    // "4", which step 1 puts into its title. The common values are not needed for an RQ.
    d.createRoute = [](qint64 id, const CommonValues &) -> PageRouteInfo {
        const StepRouteValues values{.qualificationID = id, .stepNo = 1, .qualificationNo = QString::number(id)};
        return stepRoute(QualificationType::RQ, 1, values);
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

/*
 * Describes the MQ list to the shared list screen: how its rows are loaded, how a new MQ gets its
 * identifier and which route opens its step 1. A load reads the rows, then, when online, the
 * maintenance schedule, and last the common values, which take that schedule in. The common values
 * then travel through createRoute to step 1, where they prefill the address.
 */
#include "presentation/screens/mq/MaintenanceQualificationListScreen.h"

#include "domain/model/common/QualificationType.h"
#include "domain/model/mq/MQListDetails.h"
#include "presentation/routes/StepRouteTable.h"
#include "presentation/screens/common/RecurringQualificationList.h"
#include "repository/LogBookRepo.h"
#include "repository/MQRepo.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/MQData.h"

namespace mqlist {

QCoro::Task<std::optional<std::vector<ListedQualification>>> loadMQRows(QString logBookID, bool offline)
{
    MQList list;
    if (offline)
        list = co_await MQData().list(logBookID);
    else
        list = co_await MQRepo().getMQList(logBookID.toLongLong());
    // Keeps a list without data apart from one that is present but has no rows.
    if (!list.data)
        co_return std::nullopt;
    co_return recurringlist::listedRows(*list.data, &MQListDetails::maintenanceQualificationID,
                                        &MQListDetails::maintenanceQualificationNumber);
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
        // Offline the schedule passed in is only a default-made value, so it must not overwrite
        // the stored one.
        if (!offline) {
            values.maintenanceInterval = schedule;
            co_await store.updateCommonValues(values);
        }
        co_return values;
    }
    std::optional<TulvoResponse> answer;
    try {
        answer = co_await LogBookRepo().getCommonValues(logBookID);
    } catch (...) {
        // Online the error goes on to the caller and the load fails; offline it is logged and the
        // rows already read can still be shown.
        if (!offline)
            throw;
        Errorlog::capture(QStringLiteral("maintenancequalificationlist screen"), QStringLiteral("_getCommonValues"),
                          QStringLiteral("mqlistview"), Errorlog::currentErrorText(), QString());
        co_return CommonValues();
    }
    // Nothing is stored in this case, so these empty values cannot pass for the logbook's own at
    // the next load.
    if (!answer || !answer->data.is_object())
        co_return CommonValues();
    CommonValues values = CommonValues::fromJson(answer->data);
    values.maintenanceInterval = schedule;
    // Taken from the argument, whatever the answer held: creating an MQ offline ignores route
    // values that have no logBookID.
    values.logBookID = logBookID.toLongLong();
    co_await store.addCommonValues(values);
    co_return values;
}

QualificationListDescription makeMQList()
{
    QualificationListDescription d =
        recurringlist::listDescription({.kind = QualificationType::MQ,
                                        .routeName = MaintenanceQualificationListRoute::name(),
                                        .performLabel = "mq.LBLPerformmaintenancequalification",
                                        .emptyLabel = "LBLNomqrecords",
                                        .screenLabel = QStringLiteral("maintenancequalificationlist screen"),
                                        .widgetLabel = QStringLiteral("maintenancequalificationlist widget"),
                                        .source = QStringLiteral("mqlistview"),
                                        .loadMethod = QStringLiteral("getMQList")});
    d.load = [](QString logBookID, bool offline) -> QCoro::Task<QualificationListLoad> {
        QualificationListLoad load;
        load.rows = co_await loadMQRows(logBookID, offline);
        MaintenanceInterval schedule;
        if (!offline)
            schedule = co_await LogBookRepo().getMaintenanceFrequency(logBookID);
        load.commonValues = co_await mqCommonValues(logBookID, offline, schedule);
        co_return load;
    };
    // A reload fetches the rows alone and leaves schedule and common values as they were loaded.
    d.reloadRows = &loadMQRows;
    d.newIdentifier = [](QString logBookID, bool offline, qint64 listedRows,
                         qint64 largestListedID) -> QCoro::Task<qint64> {
        // Online the number is provisional: with 4 listed rows the route carries 5, until the
        // identifier in the answer to the step 1 save replaces it. Offline the result becomes the
        // local MQ's own identifier, so it comes from the store, which is also told the largest
        // listed one.
        if (!offline)
            co_return listedRows + 1;
        co_return co_await MQData().nextID(logBookID, largestListedID);
    };
    d.createRoute = [](qint64 id, const CommonValues &commonValues) -> PageRouteInfo {
        // One number fills both fields: 5 gives the identifier 5 and the text "5", from which an
        // MQ created offline gets its qualification number.
        return stepRoute(QualificationType::MQ, 1,
                         {.qualificationID = id, .stepNo = 1, .qualificationNo = QString::number(id)}, commonValues);
    };
    return d;
}

} // namespace mqlist

const QualificationListDescription &maintenanceQualificationList()
{
    // Built at the first call and kept until the program ends, so the reference handed to the
    // screen stays valid.
    static const QualificationListDescription list = mqlist::makeMQList();
    return list;
}

MaintenanceQualificationListScreen::MaintenanceQualificationListScreen(QWidget *parent)
    : QualificationListScreen(maintenanceQualificationList(), parent)
{
}

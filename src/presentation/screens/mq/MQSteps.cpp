#include "presentation/screens/mq/MQSteps.h"

#include "domain/model/common/QualificationType.h"
#include "domain/model/mq/MQDetails.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/RecurringQualificationSteps.h"
#include "presentation/screens/common/StepScreenOf.h"
#include "presentation/screens/mq/MQMaintenanceFrequencyStep2Widget.h"
#include "presentation/screens/mq/MQMaintenanceProtocolStep3Widget.h"
#include "presentation/screens/mq/MQServiceProviderStep1Screen.h"
#include "repository/MQRepo.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/MQData.h"
#include "servicelayer/steps/NewOfflineRecord.h"
#include "servicelayer/steps/StepRules.h"

namespace {

// The MQ steps in order (at the end of this file).
const std::vector<const StepDescription *> &mqStepList();

} // namespace

namespace mqsteps {

// A function, not a constant: the step descriptions may be built before
// this file's constants are (a list of them made before main() would read an
// empty key).
QString mqIDKey()
{
    return QString::fromLatin1(qualificationtype::entry(QualificationType::MQ).idKey);
}

QualificationSteps makeMQSteps()
{
    QualificationSteps q = qualificationSteps(QualificationType::MQ);
    q.listRoute = [] { return PageRouteInfo(MaintenanceQualificationListRoute()); };
    q.routeArgs = &steparglayouts::mq;
    q.steps = &mqStepList;
    return q;
}

// The common values whose MQ reference counter a new offline MQ raises, and
// whether they are added (the logbook has none stored yet). Nothing when
// neither the store nor the route has any: the MQ then carries no reference.
struct MQReferenceSource {
    CommonValues values;
    bool adds = false;
};

QCoro::Task<std::optional<MQReferenceSource>> mqReferenceSource(QString logBookID,
                                                                 std::optional<CommonValues> routeValues)
{
    const TulvoResponse stored = co_await LogBookData().getCommonValues(logBookID);
    const bool routeUsable = routeValues && routeValues->logBookID;
    if (!stored.data.is_object()) {
        if (!routeUsable)
            co_return std::nullopt;
        co_return MQReferenceSource{.values = *routeValues, .adds = true};
    }
    const auto interval = stored.data.find("maintainanceInterval");
    const bool hasInterval = interval != stored.data.end() && !interval->is_null();
    CommonValues storedValues = CommonValues::fromJson(stored.data);
    if (hasInterval || !routeUsable)
        co_return MQReferenceSource{.values = std::move(storedValues)};
    // The route's values replace stored ones that lack the schedule; the
    // counter never goes back below the stored one (the route's values were
    // read when the list opened, before MQs created since).
    CommonValues values = *routeValues;
    values.mqReferenceID = std::max(values.mqReferenceID.value_or(0), storedValues.mqReferenceID.value_or(0));
    co_return MQReferenceSource{.values = std::move(values)};
}

// Step 1 offline: a new local MQ under the route's identifier and number,
// holding step 1, written with the logbook's raised MQ reference counter in
// one transaction. The next step gets the route's identifier.
QCoro::Task<std::optional<TulvoResponse>> createMQOffline(Json body, QString logBookID, QString userID,
                                                          StepCreateContext context)
{
    const qint64 mqID = context.route.qualificationID;
    const qint64 logBook = recurringsteps::newOfflineLogBook(logBookID, mqID, QualificationType::MQ);

    const QString executor = co_await recurringsteps::executorFullName(userID);
    const NewOfflineRecord stamp = co_await NewOfflineRecord::withLanguage(logBookID, userID);

    auto row = recurringsteps::newListRow<MQListDetails>(logBook, context.logBookNumber, executor, stamp);
    row.maintenanceQualificationID = mqID;
    row.maintenanceQualificationNumber =
        recurringsteps::qualificationNumber(context.logBookNumber, QualificationType::MQ, context.route.qualificationNo);

    MaintenanceQualificationStep1 step = MaintenanceQualificationStep1::fromJson(body);
    step.maintenanceQualificationID = mqID;
    auto record = recurringsteps::newRecord<MQDetails>(logBook, stamp);
    record.maintenanceQualificationID = mqID;
    record.maintenanceQualificationStatus = 1;

    std::optional<MQReferenceSource> reference = co_await mqReferenceSource(logBookID, context.commonValues);
    TulvoResponse stored;
    if (reference) {
        const qint64 next = reference->values.mqReferenceID.value_or(0) + 1;
        reference->values.mqReferenceID = next;
        step.mqReferenceID = next;
        record.maintenanceQualificationStep1 = step;
        stored = co_await MQData().insertWithCommonValues(std::move(row), std::move(record),
                                                          std::move(reference->values), reference->adds);
    } else {
        record.maintenanceQualificationStep1 = step;
        CommonValues none;
        stored = co_await MQData().insertWithCommonValues(std::move(row), std::move(record), std::move(none), false);
    }
    co_return NewOfflineRecord::createdAnswer(stored, mqIDKey(), mqID);
}

} // namespace mqsteps

const QualificationSteps &mqSteps()
{
    static const QualificationSteps steps = mqsteps::makeMQSteps();
    return steps;
}

const StepDescription &mqServiceProviderStep1()
{
    static const StepDescription step = [] {
        StepDescription d = describeStep<MaintenanceQualificationStep1>(
            mqSteps(),
            {1, QStringLiteral("MQServiceProviderStep1Route"), "mq.LBLServiceprovider",
             // The route brings the common values when the list starts a new MQ.
             [](const StepDescription &, const PageRouteInfo &route) -> QWidget * {
                 const std::optional<StepRouteArgs> args = stepRouteArgs(route);
                 return new MQServiceProviderStep1Screen(stepRouteValues(route),
                                                         args ? args->commonValues : std::nullopt);
             },
             &steparglayouts::mqStep1},
            {.screen = "serviceprovider screen", .view = "serviceprovider widget", .source = "serviceproviderstep1"},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await MQRepo().createMQStep1(std::move(body), std::move(key));
        },
            {.logBookIDAsText = true,
             .stampsModification = false,
             .showSaveForLater = false,
             .checkStyle = StepCheckStyle::Pointer,
             .sendsIdentifier = false,
             .sendsSavedForLater = false,
             .bodyLeadingKeys = {"logBookID", "userID", "mqStep1PersonName", "mqStep1Address", "mqStep1PostalCode",
                                 "mqStep1City", "mqStep1Country", "mqStep1PhoneNumber", "mqStep1Fax",
                                 "mqStep1Email", "mqStep1MaintenanceAvailable", "language"},
             .bodyOnlyKeys = {"userID", "isSavedForLater"}});
        // Only a whole positive identifier names the new MQ: the route's
        // number could name another one.
        d.readOnlineAnswer = [](const Json &data, const StepRouteValues &) {
            return StepRules::createdIdentifier(data, mqsteps::mqIDKey());
        };
        d.createOffline = mqsteps::createMQOffline;
        return d;
    }();
    return step;
}

const StepDescription &mqMaintenanceFrequencyStep2()
{
    static const StepDescription step = describeStep<MaintenanceQualificationStep2>(
        mqSteps(),
        {2, QStringLiteral("MQMaintenanceFrequencyStep2Route"), "mq.LBLMaintenancefrequency",
         stepPage<MQMaintenanceFrequencyStep2Widget>()},
        {.screen = "maintenancefrequency screen",
         .view = "maintenancefrequency widget",
         .source = "maintenancefrequencystep2"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await MQRepo().updateMQStep2(std::move(body), std::move(key));
        },
        {.logBookIDAsText = true,
         .checkStyle = StepCheckStyle::Flags,
         .bodyLeadingKeys = {"logBookID", "maintenanceQualificationID", "userID", "mqStep2MaintenanceInterval",
                             "mqStep2IntervalDays", "language", "isSavedForLater"},
         .bodyOnlyKeys = {"userID"}});
    return step;
}

const StepDescription &mqMaintenanceProtocolStep3()
{
    static const StepDescription step = describeStep<MaintenanceQualificationStep3>(
        mqSteps(),
        {3, QStringLiteral("MQMaintenanceProtocolStep3Route"), "mq.LBLMaintenanceprotocol",
         stepPage<MQMaintenanceProtocolStep3Widget>()},
        {.screen = "maintenanceprotocol screen",
         .view = "maintenanceprotocol widget",
         .source = "maintenanceprotocolstep3"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await MQRepo().updateMQStep3(std::move(body), std::move(key));
        },
        {.logBookIDAsText = true,
         .showSaveForLater = true,
         .checkStyle = StepCheckStyle::Pointer,
         .bodyLeadingKeys = {"logBookID", "maintenanceQualificationID", "userID", "maintenanceLog", "language",
                             "isSavedForLater"},
         .bodyOnlyKeys = {"userID"}});
    return step;
}

namespace {

// The MQ steps in order: the program registers their routes and pages, and
// builds the MQ stepper, from this list.
const std::vector<const StepDescription *> &mqStepList()
{
    static const std::vector<const StepDescription *> list{
        &mqServiceProviderStep1(), &mqMaintenanceFrequencyStep2(), &mqMaintenanceProtocolStep3()};
    return list;
}

} // namespace

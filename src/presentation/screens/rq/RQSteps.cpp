/*
 * Describes the RQ to the step-screen frame as data and callbacks. rqSteps() holds what both steps
 * share, and each step function adds its page, its request and the rules of its body. Online, step
 * 1 creates the RQ through RQRepo and step 2 updates it; offline, createRQOffline() builds step
 * 1's record from the stored common values. The descriptions are function-local statics, built at
 * the first call and handed out by reference, so their order of construction follows the calls.
 */
#include "presentation/screens/rq/RQSteps.h"

#include "domain/model/common/QualificationType.h"
#include "domain/model/rq/RQDetails.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/RecurringQualificationSteps.h"
#include "presentation/screens/common/StepScreenOf.h"
#include "presentation/screens/rq/RQFinalDecommissioningStep2Widget.h"
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Screen.h"
#include "repository/RQRepo.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/RQData.h"
#include "servicelayer/steps/NewOfflineRecord.h"
#include "servicelayer/steps/StepRules.h"

namespace {

// The RQ steps in order (at the end of this file).
const std::vector<const StepDescription *> &rqStepList();

} // namespace

namespace rqsteps {

// A function, not a constant: the step descriptions may be built before
// this file's constants are (a list of them made before main() would read an
// empty key).
QString rqIDKey()
{
    return QString::fromLatin1(qualificationtype::entry(QualificationType::RQ).idKey);
}

QualificationSteps makeRQSteps()
{
    QualificationSteps q = qualificationSteps(QualificationType::RQ);
    q.listRoute = [] { return PageRouteInfo(RepairQualificationListRoute()); };
    q.routeArgs = &steparglayouts::rq;
    // Stored as a function and not called here: the list builds both steps, and each of them calls
    // rqSteps(). Calling it now would enter the initialization of that static a second time while
    // it is still running.
    q.steps = &rqStepList;
    return q;
}

// Gathers everything first and writes once at the end, so leaving early for lack of common values
// stores nothing. The arguments are taken by value because the coroutine still uses them after it
// was suspended.
QCoro::Task<std::optional<TulvoResponse>> createRQOffline(Json body, QString logBookID, QString userID,
                                                          StepCreateContext context)
{
    // The identifier was chosen before step 1 opened: offline the RQ list takes it from
    // RQData().nextID() and puts it into the route. Row, step, record and answer all carry this
    // one number.
    const qint64 rqID = context.route.qualificationID;
    const qint64 logBook = recurringsteps::newOfflineLogBook(logBookID, rqID, QualificationType::RQ);
    // The RQ list keeps the common values stored while online; without them
    // there is no reference counter to raise and no RQ is made.
    const TulvoResponse storedValues = co_await LogBookData().getCommonValues(logBookID);
    if (!storedValues.data.is_object())
        co_return std::nullopt;
    CommonValues values = CommonValues::fromJson(storedValues.data);

    const QString executor = co_await recurringsteps::executorFullName(userID);
    // One stamp for both the list row and the record, so the two agree.
    const NewOfflineRecord stamp = co_await NewOfflineRecord::withLanguage(logBookID, userID);

    auto row = recurringsteps::newListRow<RQListDetails>(logBook, context.logBookNumber, executor, stamp);
    row.repairQualificationID = rqID;
    row.repairQualificationNumber =
        recurringsteps::qualificationNumber(context.logBookNumber, QualificationType::RQ, context.route.qualificationNo);

    // A counter that was never set counts as 0, so the first RQ gets reference 1; a stored 4 gives
    // 5. The raised number goes into the common values and into the step alike.
    const qint64 reference = values.rqReferenceID.value_or(0) + 1;
    values.rqReferenceID = reference;
    RepairQualificationStep1 step = RepairQualificationStep1::fromJson(body);
    // Set after fromJson(), so that the route's identifier and the raised reference replace
    // whatever the body held for them.
    step.repairQualificationID = rqID;
    step.rqReferenceID = reference;
    auto record = recurringsteps::newRecord<RQDetails>(logBook, stamp);
    record.repairQualificationID = rqID;
    record.repairQualificationStatus = 1;
    record.repairQualificationStep1 = step;

    // Row, record and raised counter are handed over together, so that a reference is not used
    // without its counter being raised. All three are moved from here and must not be read
    // afterwards.
    const TulvoResponse stored =
        co_await RQData().insertWithCommonValues(std::move(row), std::move(record), std::move(values));
    // The answer names the RQ under the same key that readOnlineAnswer looks up in an online
    // answer.
    co_return NewOfflineRecord::createdAnswer(stored, rqIDKey(), rqID);
}

} // namespace rqsteps

const QualificationSteps &rqSteps()
{
    static const QualificationSteps steps = rqsteps::makeRQSteps();
    return steps;
}

const StepDescription &rqProtocolsoffailuresandrepairStep1()
{
    // Built in a lambda that is called at once, because two callbacks are still added after
    // describeStep() and the finished description is const.
    static const StepDescription step = [] {
        StepDescription d = describeStep<RepairQualificationStep1>(
            rqSteps(),
            {1, QStringLiteral("RQProtocolsoffailuresandrepairStep1Route"), "rq.LBLProtocolsoffailuresandrepairs",
             [](const StepDescription &, const PageRouteInfo &route) -> QWidget * {
                 // Step 1 needs a screen class of its own for its read-only rule; step 2 makes do
                 // with the generic stepPage().
                 return new RQProtocolsoffailuresandrepairStep1Screen(stepRouteValues(route));
             }},
            {.screen = "protocolsoffailuresandrepairs screen",
             .view = "protocolsoffailuresandrepairs widget",
             .source = "protocolsoffailuresandrepairstep1"},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            // The lambda captures nothing: body and key are parameters by value and live in the
            // coroutine until the request is done.
            co_return co_await RQRepo().createRQStep1(std::move(body), std::move(key));
        },
            {.logBookIDAsText = true,
             .stampsModification = false,
             .showSaveForLater = false,
             .checkStyle = StepCheckStyle::Pointer,
             .sendsIdentifier = false,
             .sendsSavedForLater = false,
             .bodyLeadingKeys = {"logBookID", "userID", "faultDetection", "language"},
             .bodyOnlyKeys = {"userID", "isSavedForLater"}});
        // Only a whole positive identifier names the new RQ: the route's
        // number could name another one.
        d.readOnlineAnswer = [](const Json &data, const StepRouteValues &) {
            return StepRules::createdIdentifier(data, rqsteps::rqIDKey());
        };
        d.createOffline = rqsteps::createRQOffline;
        return d;
    }();
    return step;
}

// Step 2 works on an RQ that exists already, so its body leads with repairQualificationID among
// its keys and its request is an update. Unlike step 1 it offers saving for later, and it sets no
// createOffline of its own.
const StepDescription &rqFinalDecommissioningStep2()
{
    static const StepDescription step = describeStep<RepairQualificationStep2>(
        rqSteps(),
        {2, QStringLiteral("RQFinalDecommissioningStep2Route"), "rq.LBLFinaldecommissioningofbalanceweighingsystem",
         stepPage<RQFinalDecommissioningStep2Widget>()},
        {.screen = "finaldecommissioning screen",
         .view = "finaldecommissioning widget",
         .source = "finaldecommissionstep2",
         .methods = {{"_backRQ2", "backRQ2"}, {"_saveLaterRQ2", "_saveLaterRQ1"}}},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await RQRepo().updateRQStep2(std::move(body), std::move(key));
        },
        {.logBookIDAsText = true,
         .showSaveForLater = true,
         .announcesBackup = false,
         .headerTitle = QStringLiteral("rq.LBLRepairqualification"),
         .readOnlyFromRoute = true,
         .checkStyle = StepCheckStyle::Flags,
         .bodyLeadingKeys = {"logBookID", "repairQualificationID", "userID", "dateOfFinalDecommissioning",
                             "equipmentScrappedProperly", "responsiblePersonName", "remarks", "language",
                             "isSavedForLater"},
         .bodyOnlyKeys = {"userID"}});
    return step;
}

namespace {

// The RQ steps in order: the program registers their routes and pages, and
// builds the RQ stepper, from this list.
const std::vector<const StepDescription *> &rqStepList()
{
    // The position follows the step number: index 0 is step 1, index 1 is step 2. The first call
    // builds both descriptions.
    static const std::vector<const StepDescription *> list{
        &rqProtocolsoffailuresandrepairStep1(), &rqFinalDecommissioningStep2()};
    return list;
}

} // namespace

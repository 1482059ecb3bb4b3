#include "presentation/screens/rc/RCSteps.h"

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/QualificationType.h"
#include "domain/model/rc/RCDetails.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/AcceptanceStepScreen.h"
#include "presentation/screens/common/StepScreenOf.h"
#include "presentation/screens/rc/RCRoutineChecksByUserStep1Widget.h"
#include "presentation/startup/Localisation.h"
#include "repository/RCRepo.h"
#include "servicelayer/data/RCData.h"
#include "servicelayer/steps/NewOfflineRecord.h"
#include "servicelayer/steps/StepRules.h"

namespace {

// The RC steps in order (at the end of this file).
const std::vector<const StepDescription *> &rcStepList();

} // namespace

namespace rcsteps {

// A function, not a constant: the step descriptions may be built before
// this file's constants are (a list of them made before main() would read an
// empty key).
QString rcIDKey()
{
    return QString::fromLatin1(qualificationtype::entry(QualificationType::RC).idKey);
}

QualificationSteps makeRCSteps()
{
    QualificationSteps q = qualificationSteps(QualificationType::RC);
    q.routeArgs = &steparglayouts::rc;
    q.steps = &rcStepList;
    return q;
}

// Step 1 online: the server creates the RC and answers its identifier, as a
// map or as a bare number. Data without a positive identifier count as none,
// unless the route already names the RC.
Json readCreatedRC(const Json &data, const StepRouteValues &route)
{
    const Json id = StepRules::createdIdentifier(data, rcIDKey());
    if (id.is_null() && !data.is_null() && route.qualificationID > 0)
        return Json{{rcIDKey().toStdString(), route.qualificationID}};
    return id;
}

// Step 1 offline: a new local RC replaces whatever the logbook held. A Yes
// waits for its review (status 1); No and N/A complete it at once (status 3,
// the logbook moves on to the QR). The next step gets the local record's
// identifier, 0.
QCoro::Task<std::optional<TulvoResponse>> createRCOffline(Json body, QString logBookID, QString userID)
{
    RoutineCheck step = RoutineCheck::fromJson(body);
    step.routineCheckID = 0;
    const bool isYes = YesNo::isYes(step.testSequence.value_or(QString()));
    RCDetails record;
    record.routineCheckStep1 = step;
    record.routineCheckStatus = isYes ? 1 : 3;
    record.isReviewerCall = isYes;
    record.isSavedForLater = false;
    record.routineCheckID = 0;
    (co_await NewOfflineRecord::withLanguage(logBookID, userID)).stamp(record);
    const std::optional<TulvoResponse> stored = co_await RCData().updateRC(std::move(record), 1);
    co_return NewOfflineRecord::createdAnswer(stored, rcIDKey());
}

} // namespace rcsteps

const QualificationSteps &rcSteps()
{
    static const QualificationSteps steps = rcsteps::makeRCSteps();
    return steps;
}

const StepDescription &rcRoutineChecksByUserStep1()
{
    static const StepDescription step = [] {
        StepDescription d = describeStep<RoutineCheck>(
            rcSteps(),
            {1, QStringLiteral("RCRoutineChecksByUserStep1Route"), "pq.LBLRoutineChecksByUser",
             stepPage<RCRoutineChecksByUserStep1Widget>()},
            {.screen = "routinechecksbyuserscreen",
             .view = "routinechecksbyuser widget",
             .source = "routinecheckbyuserstep1",
             .methods = {{"_getRCDetails", "_getRCDetails"}, {"_saveRC1", "_saveRC"}, {"_nextRC1", "_nextRC2"}}},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await RCRepo().updateRCStep1(std::move(body), std::move(key));
        },
            {.showBack = false,
             .showSaveForLater = false,
             .hasEditMode = false,
             .checkStyle = StepCheckStyle::Pointer,
             .sendsSavedForLater = false,
             .bodyLeadingKeys = {"logBookID", "routineCheckID", "testSequence", "routineTests", "instructions",
                                 "testInterval", "routineIntervalDays", "userDefinedTestDocumentName",
                                 "userDefinedTestDocumentID", "routineCheckRemarks", "language", "testWeights",
                                 "userId"},
             .bodyOnlyKeys = {"userId"}});
        d.readOnlineAnswer = rcsteps::readCreatedRC;
        d.createOffline = rcsteps::createRCOffline;
        return d;
    }();
    return step;
}

// The acceptance has no step record: read-only it loads the RC, editable the
// logged-in user and the PQ's reviewer, and its Submit sends the review.
const StepDescription &rcAcceptanceStep2()
{
    static const StepDescription step = acceptanceStepDescription(
        {.qualification = &rcSteps(),
         .number = 2,
         .routeName = QStringLiteral("RCAcceptanceStep2Route"),
         .stepperTitle = "pq.LBLAcceptanceofRC",
         .acceptance = rcAcceptance,
         .labels = {.screen = "acceptance step2 Screen",
                    .view = "acceptanceofrc widget",
                    .source = "acceptanceofrcstep2"},
         .reviewerOf = qualificationtype::id(QualificationType::PQ)});
    return step;
}

const AcceptanceStep &rcAcceptance()
{
    static const AcceptanceStep acceptance = AcceptanceStep::withReviewTexts(
        &rcAcceptanceStep2(), QStringLiteral("pq.LBLRoutinechecksuccess1"),
        QStringLiteral("pq.LBLPerformancequalificationsuccess2"),
        // Offline the RC is completed and the logbook moves on to the QR.
        AcceptanceStep::completingLocalRecord(
            rcSteps(), [](Json record, CommonValues values) -> QCoro::Task<std::optional<TulvoResponse>> {
                co_return co_await RCData().completeRC(RCDetails::fromJson(record), std::move(values));
            }));
    return acceptance;
}

namespace {

// The RC steps in order: the program registers their routes and pages, and
// builds the RC stepper, from this list.
const std::vector<const StepDescription *> &rcStepList()
{
    static const std::vector<const StepDescription *> list{&rcRoutineChecksByUserStep1(), &rcAcceptanceStep2()};
    return list;
}

} // namespace

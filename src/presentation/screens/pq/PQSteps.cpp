#include "presentation/screens/pq/PQSteps.h"

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/QualificationType.h"
#include "domain/model/pq/PQDetails.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/AcceptanceStepScreen.h"
#include "presentation/screens/common/StepScreenOf.h"
#include "presentation/screens/pq/PQBasicFunctionsStep1Widget.h"
#include "repository/PQRepo.h"
#include "servicelayer/data/PQData.h"
#include "servicelayer/steps/NewOfflineRecord.h"
#include "servicelayer/steps/StepRules.h"

namespace {

// The PQ steps in order (at the end of this file).
const std::vector<const StepDescription *> &pqStepList();

} // namespace

namespace pqsteps {

// A function, not a constant: the step descriptions may be built before
// this file's constants are (a list of them made before main() would read an
// empty key).
QString pqIDKey()
{
    return QString::fromLatin1(qualificationtype::entry(QualificationType::PQ).idKey);
}

QualificationSteps makePQSteps()
{
    QualificationSteps q = qualificationSteps(QualificationType::PQ);
    q.routeArgs = &steparglayouts::pq;
    q.steps = &pqStepList;
    return q;
}

// Step 1 online: the server creates the PQ and answers its identifier, as a
// map or as a bare number. Data without a positive identifier count as none,
// unless the route already names the PQ, which step 2 then gets.
Json readCreatedPQ(const Json &data, const StepRouteValues &route)
{
    const Json id = StepRules::createdIdentifier(data, pqIDKey());
    if (id.is_null() && !data.is_null() && route.qualificationID > 0)
        return Json{{pqIDKey().toStdString(), route.qualificationID}};
    return id;
}

// Step 1 offline: a new local PQ holding only step 1 replaces whatever the
// logbook held. The next step gets the local record's identifier, 0.
QCoro::Task<std::optional<TulvoResponse>> createPQOffline(Json body, QString logBookID, QString userID)
{
    PerformanceQualificationStep1 step = PerformanceQualificationStep1::fromJson(body);
    step.performanceQualificationID = 0;
    step.isSavedForLater = false;
    PQDetails record;
    record.isSavedForLater = false;
    record.performanceQualificationStep1 = step;
    record.performanceQualificationStatus = 1;
    record.performanceQualificationID = 0;
    (co_await NewOfflineRecord::withLanguage(logBookID, userID)).stamp(record);
    const std::optional<TulvoResponse> stored = co_await PQData().updatePQ(std::move(record), false, 1);
    co_return NewOfflineRecord::createdAnswer(stored, pqIDKey());
}

} // namespace pqsteps

const QualificationSteps &pqSteps()
{
    static const QualificationSteps steps = pqsteps::makePQSteps();
    return steps;
}

const StepDescription &pqBasicFunctionsStep1()
{
    static const StepDescription step = [] {
        StepDescription d = describeStep<PerformanceQualificationStep1>(
            pqSteps(),
            {1, QStringLiteral("PQBasicFunctionsStep1Route"), "pq.LBLBasicFunctions",
             stepPage<PQBasicFunctionsStep1Widget>()},
            {.screen = "basicfunctions step1 screen", .view = "basicfunction widget", .source = "basicfunctionsstep1"},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await PQRepo().updatePQStep1(std::move(body), std::move(key));
        },
            {.showBack = false,
             .showSaveForLater = false,
             .checkStyle = StepCheckStyle::Flags,
             .bodyLeadingKeys = {"logBookID", "performanceQualificationID", "pqStep1WeighingBalance",
                                 "pqStep1BalanceConditions", "descriptionOfBalance", "descriptionOfCondition",
                                 "pqStep1Remarks", "language", "userId", "isSavedForLater"},
             .bodyOnlyKeys = {"userId"}});
        d.readOnlineAnswer = pqsteps::readCreatedPQ;
        d.createOffline = pqsteps::createPQOffline;
        return d;
    }();
    return step;
}

// The acceptance has no step record: read-only it loads the PQ, editable the
// logged-in user and the OQ's reviewer, and its Submit sends the review.
const StepDescription &pqAcceptanceStep2()
{
    static const StepDescription step = acceptanceStepDescription(
        {.qualification = &pqSteps(),
         .number = 2,
         .routeName = QStringLiteral("PQAcceptanceStep2Route"),
         .stepperTitle = "pq.LBLAcceptanceofPQ",
         .acceptance = pqAcceptance,
         .labels = {.screen = "acceptance step2 Screen",
                    .view = "acceptanceofpq widget",
                    .source = "acceptanceofpqstep2"},
         .reviewerOf = qualificationtype::id(QualificationType::OQ)});
    return step;
}

const AcceptanceStep &pqAcceptance()
{
    static const AcceptanceStep acceptance = AcceptanceStep::withReviewTexts(
        &pqAcceptanceStep2(), QStringLiteral("pq.LBLPerformancequalificationsuccess1"),
        QStringLiteral("pq.LBLPerformancequalificationsuccess2"),
        // Offline the PQ is completed and the logbook moves on to the RC.
        AcceptanceStep::completingLocalRecord(
            pqSteps(), [](Json record, CommonValues values) -> QCoro::Task<std::optional<TulvoResponse>> {
                co_return co_await PQData().completePQ(PQDetails::fromJson(record), std::move(values));
            }));
    return acceptance;
}

namespace {

// The PQ steps in order: the program registers their routes and pages, and
// builds the PQ stepper, from this list.
const std::vector<const StepDescription *> &pqStepList()
{
    static const std::vector<const StepDescription *> list{&pqBasicFunctionsStep1(), &pqAcceptanceStep2()};
    return list;
}

} // namespace

/*
 * Describes the six DQ steps to the step-screen frame and supplies the offline saving that steps 2
 * and 6 need beyond the shared handling. Each description is a function-local static, built on
 * first use and handed out by reference, so its address stays valid while the program runs. The
 * descriptions, the qualification and the acceptance refer to one another, and some of these links
 * are functions instead of values so that building one does not start another that is still being
 * built.
 */
#include "presentation/screens/dq/DQSteps.h"

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/dq/DQDetails.h"
#include "presentation/screens/common/AcceptanceStepScreen.h"
#include "presentation/screens/common/StepScreenOf.h"
#include "presentation/screens/dq/DQBalanceWeighingSystemStep2Widget.h"
#include "presentation/screens/dq/DQDecisionForBalanceStep5Widget.h"
#include "presentation/screens/dq/DQDescriptionStep1Widget.h"
#include "presentation/screens/dq/DQDocumentationStep3Widget.h"
#include "presentation/screens/dq/DQServicePerformanceStep4Widget.h"
#include "repository/DQRepo.h"
#include "servicelayer/data/DQData.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/steps/StepRules.h"

#include <stdexcept>

namespace {

// The DQ steps in order (at the end of this file).
const std::vector<const StepDescription *> &dqStepList();

} // namespace

namespace {

QualificationSteps makeDQSteps()
{
    QualificationSteps q = qualificationSteps(QualificationType::DQ);
    // Both members take addresses of functions. Calling dqStepList here would build the step
    // descriptions, which call dqSteps again while its static is still being initialised, and that
    // is undefined behaviour.
    q.routeArgs = &steparglayouts::dq;
    q.steps = &dqStepList;
    return q;
}

// DQ step 2 offline: the logbook's common values take the step's minimum
// sample weight, smallest net initial weight and weighing platform, and are
// written together with the DQ record. A logbook without common values
// cannot be saved offline.
QCoro::Task<std::optional<TulvoResponse>> storeWithCommonValues(Json record, Json body, QString logBookID,
                                                                bool isSavedForLater)
{
    // The stored values are the starting point, so those that this step does not set keep what
    // they hold.
    const TulvoResponse stored = co_await LogBookData().getCommonValues(logBookID);
    if (!stored.data.is_object())
        throw LocalStoreError(QStringLiteral("logbook %1 has no common values").arg(logBookID));
    CommonValues values = CommonValues::fromJson(stored.data);
    // The ID may come back as something other than an integer. The stored logBookID is then left
    // as it is, since reading a text as qint64 would throw.
    const Json id = StepRules::logBookIDValue(logBookID);
    if (id.is_number_integer())
        values.logBookID = id.get<qint64>();
    // The three values come from the body being saved, not from the record. They are assigned
    // without a check, so whatever the body parses to replaces the stored value.
    const DesignQualificationStep2 step = DesignQualificationStep2::fromJson(body);
    values.minSampleWeight = step.minSampleWeight;
    values.netInitialWeight = step.netInitialWeight;
    values.weighingPlatform = step.weighingPlatform;
    co_return co_await DQData().updateDQWithCommonValues(DQDetails::fromJson(record), isSavedForLater, 2,
                                                         std::move(values));
}

} // namespace

const QualificationSteps &dqSteps()
{
    static const QualificationSteps steps = makeDQSteps();
    return steps;
}

const StepDescription &dqDescriptionStep1()
{
    static const StepDescription step = describeStep<DesignQualificationStep1>(
        dqSteps(),
        {1, QStringLiteral("DQDescriptionStep1Route"), "LBLDescription",
         stepPage<DQDescriptionStep1Widget>(), &steparglayouts::dqStep1},
        {"description step1 screen", "description step1 widget", "descriptionstep1"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            // The lambda captures nothing, because a coroutine lambda's captures live in the
            // lambda object and not in the coroutine. Body and key are taken by value and so last
            // across the wait, and the temporary DQRepo lives until the awaited expression ends.
            // The other steps' lambdas follow the same pattern.
            co_return co_await DQRepo().updateDQStep1(std::move(body), std::move(key));
        },
        {.bodyLeadingKeys = {"description", "language", "logBookID", "designQualificationID", "isSavedForLater"}});
    return step;
}

const StepDescription &dqBalanceWeighingSystemStep2()
{
    // The lambda runs at once, so storeOffline is set before the const static is complete and
    // cannot be changed afterwards.
    static const StepDescription step = [] {
        StepDescription d = describeStep<DesignQualificationStep2>(
            dqSteps(),
            {2, QStringLiteral("DQBalanceWeighingSystemStep2Route"), "dq.LBLBalanceweighingsystem",
             stepPage<DQBalanceWeighingSystemStep2Widget>()},
            {.screen = "balanceweighingsystem step2 screen",
             .view = "balanceweighingsystem step2 widget",
             .source = "balanceweighingsystemstep2",
             .methods = {{"_getDQDetails", "didChangeDependencies"}}},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
                co_return co_await DQRepo().updateDQStep2(std::move(body), std::move(key));
            });
        d.storeOffline = storeWithCommonValues;
        return d;
    }();
    return step;
}

const StepDescription &dqDocumentationStep3()
{
    static const StepDescription step = describeStep<DesignQualificationStep3>(
        dqSteps(),
        {3, QStringLiteral("DQDocumentationStep3Route"), "dq.LBLDocumentation",
         stepPage<DQDocumentationStep3Widget>()},
        {"documentation step3 screen", "documentation step3 widget", "documentationstep3"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await DQRepo().updateDQStep3(std::move(body), std::move(key));
        },
        {.logBookIDAsText = true, .bodyLeadingKeys = {"dqDocuments", "dqOtherDocuments", "isSavedForLater"}});
    return step;
}

const StepDescription &dqServicePerformanceStep4()
{
    static const StepDescription step = describeStep<DesignQualificationStep4>(
        dqSteps(),
        {4, QStringLiteral("DQServicePerformanceStep4Route"), "dq.LBLServiceperformance",
         stepPage<DQServicePerformanceStep4Widget>()},
        {"serviceperformance step4 screen", "serviceperformance step4 widget", "serviceperformancestep4"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await DQRepo().updateDQStep4(std::move(body), std::move(key));
        });
    return step;
}

const StepDescription &dqDecisionForBalanceStep5()
{
    static const StepDescription step = describeStep<DesignQualificationStep5>(
        dqSteps(),
        {5, QStringLiteral("DQDecisonForBalanceStep5Route"), "dq.LBLDecisionbalance",
         stepPage<DQDecisionForBalanceStep5Widget>()},
        {"decisonforbalance step5 screen", "decisonforbalance step5 widget", "decisonforbalancestep5"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await DQRepo().updateDQStep5(std::move(body), std::move(key));
        },
        {.logBookIDAsText = true});
    return step;
}

// The acceptance has no step record: read-only it loads the DQ, editable the
// logged-in user, and its Submit sends the review.
const StepDescription &dqAcceptanceStep6()
{
    // The acceptance is passed as a function, not called: dqAcceptance itself needs the address of
    // this description, so a call here would come back into this static during its initialisation.
    static const StepDescription step =
        acceptanceStepDescription({.qualification = &dqSteps(),
                                   .number = 6,
                                   .routeName = QStringLiteral("DQAcceptanceStep6Route"),
                                   .stepperTitle = "dq.LBLAcceptancedesignqualification",
                                   .acceptance = dqAcceptance,
                                   .labels = {.screen = "acceptanceofdq step6 screen",
                                              .view = "acceptanceofdq step6 widget",
                                              .source = "acceptanceofdqstep6",
                                              .methods = {{"_getDQDetails", "getDQDetails"}}},
                                   .routeArgs = &steparglayouts::dqStep6});
    return step;
}

namespace {

// The offline acceptance: the local DQ completed with its reviewer and
// executor, the reviewer as the logbook's default one, the logbook moved on
// to the IQ, all in one transaction.
QCoro::Task<std::optional<TulvoResponse>> completeDQOffline(AcceptanceCompletion completion)
{
    // Without a local DQ nothing is written and the caller gets an empty result, whereas missing
    // common values further down raise an exception.
    const DQView stored = co_await DQData().getDQDetails(completion.logBookID);
    if (!stored.data)
        co_return std::nullopt;
    DQDetails record = *stored.data;
    record.reviewer = completion.reviewer;
    // An executor already stored keeps its other fields; only the names, signature and date are
    // replaced. Without one, a new executor is filled in.
    Executor executor = record.executor.value_or(Executor{});
    executor.executorFirstName = completion.officer.firstName;
    executor.executorLastName = completion.officer.lastName;
    executor.executorSignature = completion.officer.signature;
    executor.executedDate = completion.executedDate;
    record.executor = executor;
    record.modifiedDate = DateTimeHelper::toLongDateTimeForServer(QString());
    record.modifiedBy = completion.userID;
    record.designQualificationStatus = 3;

    // The common values are read and checked before completeDQ, the one write here, so the
    // exception leaves the local DQ unchanged.
    const TulvoResponse common = co_await LogBookData().getCommonValues(completion.logBookID);
    if (!common.data.is_object())
        throw std::runtime_error("the logbook has no common values");
    CommonValues values = CommonValues::fromJson(common.data);
    values.reviewer = completion.reviewer;
    co_return co_await DQData().completeDQ(std::move(record), std::move(values));
}

} // namespace

const AcceptanceStep &dqAcceptance()
{
    // Taking the step's address builds the step 6 description first if it does not exist yet. That
    // is harmless to the order, as the description only holds this function's address.
    static const AcceptanceStep acceptance{.step = &dqAcceptanceStep6(),
                                           .successFirst = QStringLiteral("dq.LBLDesignqualificationsuccess1"),
                                           .successSecond = QStringLiteral("dq.LBLDesignqualificationsuccess2"),
                                           .completeOffline = completeDQOffline};
    return acceptance;
}

namespace {

// The DQ steps in order: the program registers their routes and pages, and
// builds the DQ stepper, from this list.
const std::vector<const StepDescription *> &dqStepList()
{
    // The first call builds all six descriptions. DQStepper::titles repeats their titles in the
    // same order, so a step added, removed or moved here needs the same change there.
    static const std::vector<const StepDescription *> list{
        &dqDescriptionStep1(), &dqBalanceWeighingSystemStep2(), &dqDocumentationStep3(), &dqServicePerformanceStep4(),
        &dqDecisionForBalanceStep5(), &dqAcceptanceStep6()};
    return list;
}

} // namespace

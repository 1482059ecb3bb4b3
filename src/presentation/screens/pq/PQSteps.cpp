#include "presentation/screens/pq/PQSteps.h"

#include "domain/model/common/CommonValues.h"
#include "domain/model/pq/PQDetails.h"
#include "presentation/helpers/CommonHelper.h"
#include "presentation/helpers/DateTimeHelper.h"
#include "presentation/helpers/StepRules.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/pq/PQStepper.h"
#include "repository/PQRepo.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/PQData.h"

#include <stdexcept>

namespace pqsteps {

const QString pqIDKey = QStringLiteral("performanceQualificationID");

QualificationSteps makePQSteps()
{
    QualificationSteps q;
    q.code = QStringLiteral("PQ");
    q.typeID = PQData::qualificationTypeID;
    q.idKey = pqIDKey;
    q.statusKey = QStringLiteral("performanceQualificationStatus");
    q.stepKeyPrefix = QStringLiteral("performanceQualificationStep");
    q.lastStep = int(PQData::lastStep);
    q.headerTitle = "LogBook.LBLPerformancequalification";
    // A PQ record without its list of edited fields loads with none.
    q.requiresEditedFields = false;
    q.loadOnline = [](Json request) -> QCoro::Task<Json> {
        const PQView view = co_await PQRepo().getPQ(std::move(request));
        co_return view.data ? view.data->toJson() : Json();
    };
    q.loadOffline = [](QString logBookID, qint64) -> QCoro::Task<Json> {
        const PQView view = co_await PQData().getPQDetails(std::move(logBookID));
        co_return view.data ? view.data->toJson() : Json();
    };
    q.storeOffline = [](Json record, bool isSavedForLater,
                        qint64 stepNo) -> QCoro::Task<std::optional<TulvoResponse>> {
        co_return co_await PQData().updatePQ(PQDetails::fromJson(record), isSavedForLater, stepNo);
    };
    q.kind = Qualification::PQ;
    q.stepper = [](const StepperValues &values, QWidget *parent) -> QWidget * { return new PQStepper(values, parent); };
    return q;
}

// Step 1 online: the server creates the PQ and answers its identifier, as a
// map or as a bare number. Data without a positive identifier count as none,
// unless the route already names the PQ, which step 2 then gets.
Json readCreatedPQ(const Json &data, const StepRouteValues &route)
{
    const Json id = StepRules::createdIdentifier(data, pqIDKey);
    if (id.is_null() && !data.is_null() && route.qualificationID > 0)
        return Json{{pqIDKey.toStdString(), route.qualificationID}};
    return id;
}

// Step 1 offline: a new local PQ holding only step 1 replaces whatever the
// logbook held. The next step gets the local record's identifier, 0.
QCoro::Task<std::optional<TulvoResponse>> createPQOffline(Json body, QString logBookID, QString userID)
{
    PerformanceQualificationStep1 step = PerformanceQualificationStep1::fromJson(body);
    step.performanceQualificationID = 0;
    step.isSavedForLater = false;
    const QString now = DateTimeHelper::toLongDateTimeForServer(QString());
    PQDetails record;
    record.isSavedForLater = false;
    record.performanceQualificationStep1 = step;
    record.performanceQualificationStatus = 1;
    const Json id = StepRules::logBookIDValue(logBookID);
    if (id.is_number_integer())
        record.logBookID = id.get<qint64>();
    record.language = co_await CommonHelper::getCurrentLanguage();
    Executor executor;
    executor.executedBy = userID;
    executor.executedDate = now;
    record.executor = executor;
    record.createdBy = userID;
    record.modifiedBy = userID;
    record.createdDate = now;
    record.modifiedDate = now;
    record.performanceQualificationID = 0;
    const std::optional<TulvoResponse> stored = co_await PQData().updatePQ(std::move(record), false, 1);
    if (!stored || stored->data.is_null())
        co_return std::nullopt;
    TulvoResponse answer = *stored;
    answer.data = Json{{pqIDKey.toStdString(), 0}};
    co_return answer;
}

// The offline acceptance: the local PQ completed with its reviewer and
// executor, the reviewer as the logbook's default one, the logbook moved on
// to the RC, all in one transaction.
QCoro::Task<std::optional<TulvoResponse>> completePQOffline(AcceptanceCompletion completion)
{
    const PQView stored = co_await PQData().getPQDetails(completion.logBookID);
    if (!stored.data)
        co_return std::nullopt;
    PQDetails record = *stored.data;
    if (!record.executor)
        throw std::runtime_error("the local PQ has no executor");
    record.reviewer = completion.reviewer;
    Executor executor = *record.executor;
    executor.executorFirstName = completion.officer.firstName;
    executor.executorLastName = completion.officer.lastName;
    executor.executorSignature = completion.officer.signature;
    executor.executedDate = completion.executedDate;
    record.executor = executor;
    record.modifiedDate = DateTimeHelper::toLongDateTimeForServer(QString());
    record.modifiedBy = completion.userID;
    record.performanceQualificationStatus = 3;

    const TulvoResponse common = co_await LogBookData().getCommonValues(completion.logBookID);
    if (!common.data.is_object())
        throw std::runtime_error("the logbook has no common values");
    CommonValues values = CommonValues::fromJson(common.data);
    values.reviewer = completion.reviewer;
    co_return co_await PQData().completePQ(std::move(record), std::move(values));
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
            pqSteps(), 1, PQBasicFunctionsStep1Route::name(),
            {.screen = "basicfunctions step1 screen", .view = "basicfunction widget", .source = "basicfunctionsstep1"},
            [](Json body) -> QCoro::Task<TulvoResponse> { co_return co_await PQRepo().updatePQStep1(std::move(body)); },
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
    static const StepDescription step{
        .qualification = &pqSteps(),
        .number = 2,
        .routeName = PQAcceptanceStep2Route::name(),
        .labels = {.screen = "acceptance step2 Screen",
                   .view = "acceptanceofpq widget",
                   .source = "acceptanceofpqstep2"},
        .options = {.logBookIDAsText = true, .hasEditMode = false, .load = StepLoadStyle::Prefill},
        .saveOnline = {},
        .stepRecordFromBody = [](const Json &body) { return body; },
        .emptyStepRecord = [] { return Json::object(); },
        .prefill = [](QString logBookID, QString userID) -> QCoro::Task<Json> {
            co_return co_await AcceptanceStep::loggedInUserWithReviewer(std::move(logBookID), std::move(userID),
                                                                        1003);
        },
        .prefillMethod = QStringLiteral("_getUserDetails")};
    return step;
}

const AcceptanceStep &pqAcceptance()
{
    static const AcceptanceStep acceptance = AcceptanceStep::withReviewTexts(
        &pqAcceptanceStep2(), QStringLiteral("pq.LBLPerformancequalificationsuccess1"),
        QStringLiteral("pq.LBLPerformancequalificationsuccess2"), pqsteps::completePQOffline);
    return acceptance;
}

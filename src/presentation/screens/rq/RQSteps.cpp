#include "presentation/screens/rq/RQSteps.h"

#include "domain/model/rq/RQDetails.h"
#include "presentation/helpers/CommonHelper.h"
#include "presentation/helpers/DateTimeHelper.h"
#include "presentation/helpers/StepRules.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/rq/RQStepper.h"
#include "repository/RQRepo.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/RQData.h"

namespace rqsteps {

const QString rqIDKey = QStringLiteral("repairQualificationID");
constexpr qint64 rqTypeID = 1007;

RQProgress offlineProgress(qint64 stepNo, bool isSavedForLater)
{
    return {.status = stepNo >= 2 && !isSavedForLater ? 3 : 1, .stepNo = stepNo};
}

QString rqNumber(const QString &logBookNumber, const QString &rqNo)
{
    return logBookNumber + QStringLiteral("_RQ") + rqNo;
}

QualificationSteps makeRQSteps()
{
    QualificationSteps q;
    q.code = QStringLiteral("RQ");
    q.typeID = rqTypeID;
    q.idKey = rqIDKey;
    q.statusKey = QStringLiteral("repairQualificationStatus");
    q.stepKeyPrefix = QStringLiteral("repairQualificationStep");
    q.lastStep = 2;
    q.headerTitle = "LogBook.LBLRepairqualification";
    q.isRQ = true;
    q.editedFieldsByQualification = true;
    q.loadOnline = [](Json request) -> QCoro::Task<Json> {
        const RQView view = co_await RQRepo().getRQ(std::move(request));
        co_return view.data ? view.data->toJson() : Json();
    };
    q.loadOffline = [](QString logBookID, qint64 rqID) -> QCoro::Task<Json> {
        const RQView view = co_await RQData().getRQDetails(std::move(logBookID), rqID);
        co_return view.data ? view.data->toJson() : Json();
    };
    // Step 2: the stored record with its progress; its creation date stays.
    // The record read back writes its step status as "status" (the server's
    // key), so every write sets "stepStatus" again.
    q.storeOffline = [](Json record, bool isSavedForLater,
                        qint64 stepNo) -> QCoro::Task<std::optional<TulvoResponse>> {
        const RQProgress progress = offlineProgress(stepNo, isSavedForLater);
        record["repairQualificationStatus"] = progress.status;
        record["stepStatus"] = progress.status;
        record["stepNo"] = progress.stepNo;
        record["isSavedForLater"] = isSavedForLater;
        const TulvoResponse stored = co_await RQData().updateRQ(RQDetails::fromJson(record));
        if (!stored.data.is_number_integer() || stored.data.get<qint64>() == 0)
            co_return std::nullopt;
        co_return stored;
    };
    q.kind = Qualification::RQ;
    q.stepper = [](const StepperValues &values, QWidget *parent) -> QWidget * { return new RQStepper(values, parent); };
    return q;
}

QCoro::Task<std::optional<TulvoResponse>> createRQOffline(Json body, QString logBookID, QString userID,
                                                          StepCreateContext context)
{
    const Json logBook = StepRules::logBookIDValue(logBookID);
    if (!logBook.is_number_integer())
        throw LocalStoreError(QStringLiteral("\"%1\" is no logbook identifier").arg(logBookID));
    const qint64 rqID = context.route.qualificationID;
    if (rqID <= 0)
        throw LocalStoreError(QStringLiteral("a new RQ needs a positive identifier"));
    // The RQ list keeps the common values stored while online; without them
    // there is no reference counter to raise and no RQ is made.
    const TulvoResponse storedValues = co_await LogBookData().getCommonValues(logBookID);
    if (!storedValues.data.is_object())
        co_return std::nullopt;
    CommonValues values = CommonValues::fromJson(storedValues.data);

    QString executor;
    const User user = co_await LogBookData().getUserDetails(userID);
    if (user.data)
        executor = user.data->firstName.value_or(QString()) + QLatin1Char(' ') + user.data->lastName.value_or(QString());
    const QString language = co_await CommonHelper::getCurrentLanguage();
    const QString now = DateTimeHelper::toLongDateTimeForServer(QString());

    RQListDetails row;
    row.logBookID = logBook.get<qint64>();
    row.logbookNumber = context.logBookNumber;
    row.repairQualificationID = rqID;
    row.repairQualificationNumber = rqNumber(context.logBookNumber, context.route.qualificationNo);
    row.executorFullName = executor;
    row.isSavedForLater = false;
    row.stepStatus = 1;
    row.stepNo = 1;
    row.language = language;

    const qint64 reference = values.rqReferenceID.value_or(0) + 1;
    values.rqReferenceID = reference;
    RepairQualificationStep1 step = RepairQualificationStep1::fromJson(body);
    step.repairQualificationID = rqID;
    step.rqReferenceID = reference;
    RQDetails record;
    record.isSavedForLater = false;
    record.logBookID = row.logBookID;
    record.repairQualificationID = rqID;
    record.repairQualificationStatus = 1;
    record.language = language;
    record.createdDate = now;
    record.modifiedDate = now;
    record.createdBy = userID;
    record.modifiedBy = userID;
    record.repairQualificationStep1 = step;

    TulvoResponse stored =
        co_await RQData().insertRQWithCommonValues(std::move(row), std::move(record), std::move(values));
    if (stored.data.is_null())
        co_return std::nullopt;
    stored.data = Json{{rqIDKey.toStdString(), rqID}};
    co_return stored;
}

} // namespace rqsteps

const QualificationSteps &rqSteps()
{
    static const QualificationSteps steps = rqsteps::makeRQSteps();
    return steps;
}

const StepDescription &rqProtocolsoffailuresandrepairStep1()
{
    static const StepDescription step = [] {
        StepDescription d = describeStep<RepairQualificationStep1>(
            rqSteps(), 1, RQProtocolsoffailuresandrepairStep1Route::name(),
            {.screen = "protocolsoffailuresandrepairs screen",
             .view = "protocolsoffailuresandrepairs widget",
             .source = "protocolsoffailuresandrepairstep1"},
            [](Json body) -> QCoro::Task<TulvoResponse> { co_return co_await RQRepo().createRQStep1(std::move(body)); },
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
            return StepRules::createdIdentifier(data, rqsteps::rqIDKey);
        };
        d.createOffline = rqsteps::createRQOffline;
        return d;
    }();
    return step;
}

const StepDescription &rqFinalDecommissioningStep2()
{
    static const StepDescription step = describeStep<RepairQualificationStep2>(
        rqSteps(), 2, RQFinalDecommissioningStep2Route::name(),
        {.screen = "finaldecommissioning screen",
         .view = "finaldecommissioning widget",
         .source = "finaldecommissionstep2",
         .methods = {{"_backRQ2", "backRQ2"}, {"_saveLaterRQ2", "_saveLaterRQ1"}}},
        [](Json body) -> QCoro::Task<TulvoResponse> { co_return co_await RQRepo().updateRQStep2(std::move(body)); },
        {.logBookIDAsText = true,
         .showSaveForLater = true,
         .announcesBackup = false,
         .headerTitle = TrText("rq.LBLRepairqualification"),
         .readOnlyFromRoute = true,
         .checkStyle = StepCheckStyle::Flags,
         .bodyLeadingKeys = {"logBookID", "repairQualificationID", "userID", "dateOfFinalDecommissioning",
                             "equipmentScrappedProperly", "remarks", "language", "isSavedForLater"},
         .bodyOnlyKeys = {"userID"}});
    return step;
}

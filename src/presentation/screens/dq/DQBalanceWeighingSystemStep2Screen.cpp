/*
 * Defines the screen for DQ step 2 and the single step description that the step frame works from.
 * The description sends an online save through DQRepo and an offline save through
 * storeWithCommonValues, which merges three figures of the step into the logbook's common values
 * before it writes both. The screen passes the description and its route values to StepScreen and
 * supplies the form.
 */
#include "presentation/screens/dq/DQBalanceWeighingSystemStep2Screen.h"

#include "domain/model/common/CommonValues.h"
#include "domain/model/dq/DQDetails.h"
#include "presentation/helpers/StepRules.h"
#include "presentation/screens/dq/DQBalanceWeighingSystemStep2Widget.h"
#include "presentation/screens/dq/DQSteps.h"
#include "repository/DQRepo.h"
#include "servicelayer/data/DQData.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"

namespace {

// The offline write: the logbook's common values take the step's minimum
// sample weight, smallest net initial weight and weighing platform, and are
// written together with the DQ record. A logbook without common values
// cannot be saved offline.
QCoro::Task<std::optional<TulvoResponse>> storeWithCommonValues(Json record, Json body, QString logBookID,
                                                                bool isSavedForLater)
{
    // The parameters are taken by value, so they live in the coroutine's frame and stay valid
    // while it is suspended here.
    const TulvoResponse stored = co_await LogBookData().getCommonValues(logBookID);
    if (!stored.data.is_object())
        throw LocalStoreError(QStringLiteral("logbook %1 has no common values").arg(logBookID));
    CommonValues values = CommonValues::fromJson(stored.data);
    const Json id = StepRules::logBookIDValue(logBookID);
    // An id that is not a whole number leaves the id that came with the stored common values.
    if (id.is_number_integer())
        values.logBookID = id.get<qint64>();
    const DesignQualificationStep2 step = DesignQualificationStep2::fromJson(body);
    // The three values are assigned without a check, so a figure the step no longer holds also
    // loses its earlier value in the logbook.
    values.minSampleWeight = step.minSampleWeight;
    values.netInitialWeight = step.netInitialWeight;
    values.weighingPlatform = step.weighingPlatform;
    co_return co_await DQData().updateDQWithCommonValues(DQDetails::fromJson(record), isSavedForLater, 2,
                                                         std::move(values));
}

StepDescription makeStep2()
{
    StepDescription step = describeStep<DesignQualificationStep2>(
        dqSteps(), 2, DQBalanceWeighingSystemStep2Route::name(),
        {"balanceweighingsystem step2 screen", "balanceweighingsystem step2 widget", "balanceweighingsystemstep2"},
        [](Json body) -> QCoro::Task<TulvoResponse> { co_return co_await DQRepo().updateDQStep2(std::move(body)); });
    // Set after describeStep, whose callback above covers the online save.
    step.storeOffline = storeWithCommonValues;
    return step;
}

} // namespace

const StepDescription &dqBalanceWeighingSystemStep2()
{
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held by each screen.
    static const StepDescription step = makeStep2();
    return step;
}

DQBalanceWeighingSystemStep2Screen::DQBalanceWeighingSystemStep2Screen(const DQBalanceWeighingSystemStep2RouteArgs &args,
                                                                       QWidget *parent)
    : StepScreen(dqBalanceWeighingSystemStep2(), dqRouteValues(args), parent)
{
}

StepForm *DQBalanceWeighingSystemStep2Screen::createForm(StepView *view)
{
    return new DQBalanceWeighingSystemStep2Widget(view);
}

// This step logs every failure of its load under this name.
QString DQBalanceWeighingSystemStep2Screen::loadMethod() const
{
    return QStringLiteral("didChangeDependencies");
}

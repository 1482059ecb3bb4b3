/*
 * Feeds the logbook's common values to the step 5 form: prepare() fetches them into _commonValues,
 * and createForm() hands them to the widget, so the fetch has to be finished before the form is
 * made.
 */
#include "presentation/screens/dq/DQDecisonForBalanceStep5Screen.h"

#include "presentation/screens/dq/DQDecisonForBalanceStep5Widget.h"
#include "presentation/screens/dq/DQSteps.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/data/LogBookData.h"

#include <QPointer>

DQDecisonForBalanceStep5Screen::DQDecisonForBalanceStep5Screen(const DQDecisonForBalanceStep5RouteArgs &args,
                                                               QWidget *parent)
    : StepScreen(dqDecisonForBalanceStep5(), dqRouteValues(args), parent)
{
}

StepForm *DQDecisonForBalanceStep5Screen::createForm(StepView *view)
{
    return new DQDecisonForBalanceStep5Widget(view, _commonValues);
}

QCoro::Task<> DQDecisonForBalanceStep5Screen::prepare()
{
    co_await _getCommonValues(logBookID());
}

QCoro::Task<> DQDecisonForBalanceStep5Screen::_getCommonValues(QString logBookID)
{
    const QPointer<DQDecisonForBalanceStep5Screen> self(this);
    Json data;
    // Offline the values come from LogBookData, otherwise from LogBookRepo. Without an answer data
    // stays null and the result is an empty CommonValues.
    if (co_await StepFlow::isOffline()) {
        data = (co_await LogBookData().getCommonValues(logBookID)).data;
    } else {
        const std::optional<TulvoResponse> answer = co_await LogBookRepo().getCommonValues(logBookID);
        if (answer)
            data = answer->data;
    }
    // The screen may have been closed during the await.
    if (self)
        self->_commonValues = data.is_object() ? CommonValues::fromJson(data) : CommonValues();
}

/*
 * Gives the shared step screen its step 1 form and the route's common values, which are set in the
 * constructor, before createForm() can run.
 */
#include "presentation/screens/mq/MQServiceProviderStep1Screen.h"

#include "presentation/screens/mq/MQServiceProviderStep1Widget.h"
#include "presentation/screens/mq/MQSteps.h"

MQServiceProviderStep1Screen::MQServiceProviderStep1Screen(StepRouteValues route,
                                                           std::optional<CommonValues> commonValues, QWidget *parent)
    : StepScreen(mqServiceProviderStep1(), std::move(route), parent)
{
    setRouteCommonValues(std::move(commonValues));
}

StepForm *MQServiceProviderStep1Screen::createForm(StepView *view)
{
    return new MQServiceProviderStep1Widget(view);
}

QCoro::Task<std::optional<StepLoad>> MQServiceProviderStep1Screen::loadStep()
{
    std::optional<StepLoad> load = co_await StepScreen::loadStep();
    // Without a saved record the base's choice stands; an empty load is passed on untouched.
    if (load && !load->qualificationRecord.is_null())
        load->isReadOnly = true;
    co_return load;
}

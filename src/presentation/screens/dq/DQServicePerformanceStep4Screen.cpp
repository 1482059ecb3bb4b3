/*
 * Supplies the DQ step 4 description and route values to the shared step screen, and creates the
 * service form when that screen asks for one.
 */
#include "presentation/screens/dq/DQServicePerformanceStep4Screen.h"

#include "presentation/screens/dq/DQServicePerformanceStep4Widget.h"
#include "presentation/screens/dq/DQSteps.h"

DQServicePerformanceStep4Screen::DQServicePerformanceStep4Screen(const DQServicePerformanceStep4RouteArgs &args, QWidget *parent)
    : StepScreen(dqServicePerformanceStep4(), dqRouteValues(args), parent)
{
}

StepForm *DQServicePerformanceStep4Screen::createForm(StepView *view)
{
    return new DQServicePerformanceStep4Widget(view);
}

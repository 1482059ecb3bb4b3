/*
 * Puts the description form on the step-screen frame: the constructor passes on the step and its
 * route values, and createForm() supplies the widget.
 */
#include "presentation/screens/dq/DQDescriptionStep1Screen.h"

#include "presentation/screens/dq/DQDescriptionStep1Widget.h"
#include "presentation/screens/dq/DQSteps.h"

DQDescriptionStep1Screen::DQDescriptionStep1Screen(const DQDescriptionStep1RouteArgs &args, QWidget *parent)
    : StepScreen(dqDescriptionStep1(), dqRouteValues(args), parent)
{
}

StepForm *DQDescriptionStep1Screen::createForm(StepView *view)
{
    return new DQDescriptionStep1Widget(view);
}

#include "presentation/screens/common/AcceptanceStepScreen.h"

AcceptanceStepScreen::AcceptanceStepScreen(const AcceptanceStep &acceptance, StepRouteValues route, QWidget *parent)
    : StepScreen(*acceptance.step, route, parent), _acceptance(acceptance)
{
}

StepForm *AcceptanceStepScreen::createForm(StepView *view)
{
    return new AcceptanceStepForm(view, _acceptance);
}

/*
 * Supplies the DQ step 3 description and route values to the shared step screen, which gets its
 * form from createForm; Qt parenting is left to the widget's constructor.
 */
#include "presentation/screens/dq/DQDocumentationStep3Screen.h"

#include "presentation/screens/dq/DQDocumentationStep3Widget.h"
#include "presentation/screens/dq/DQSteps.h"

DQDocumentationStep3Screen::DQDocumentationStep3Screen(const DQDocumentationStep3RouteArgs &args, QWidget *parent)
    : StepScreen(dqDocumentationStep3(), dqRouteValues(args), parent)
{
}

StepForm *DQDocumentationStep3Screen::createForm(StepView *view)
{
    return new DQDocumentationStep3Widget(view);
}

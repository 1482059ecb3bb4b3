#pragma once

#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/StepScreen.h"

// DQ step on the step-screen frame: loads the step and shows DQDocumentationStep3Widget.
class DQDocumentationStep3Screen : public StepScreen {
    Q_OBJECT
public:
    explicit DQDocumentationStep3Screen(const DQDocumentationStep3RouteArgs &args, QWidget *parent = nullptr);

protected:
    StepForm *createForm(StepView *view) override;
};

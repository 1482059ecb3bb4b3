#pragma once

#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/StepScreen.h"

// DQ step on the step-screen frame: loads the step and shows DQServicePerformanceStep4Widget.
class DQServicePerformanceStep4Screen : public StepScreen {
    Q_OBJECT
public:
    explicit DQServicePerformanceStep4Screen(const DQServicePerformanceStep4RouteArgs &args, QWidget *parent = nullptr);

protected:
    StepForm *createForm(StepView *view) override;
};

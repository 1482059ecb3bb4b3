#pragma once

#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/StepScreen.h"

// DQ step 1 on the step-screen frame: loads the description and shows
// DQDescriptionStep1Widget.
class DQDescriptionStep1Screen : public StepScreen {
    Q_OBJECT
public:
    explicit DQDescriptionStep1Screen(const DQDescriptionStep1RouteArgs &args, QWidget *parent = nullptr);

protected:
    StepForm *createForm(StepView *view) override;
};

#pragma once

#include "presentation/screens/common/StepScreen.h"

// The page of MQ step 1: the frame's step screen with the common values the
// MQ list hands a new MQ (its installation address, its reference counter).
// Once saved data are loaded (a draft, an MQ past step 1) the step is shown
// read-only: a second save would create a second MQ.
class MQServiceProviderStep1Screen final : public StepScreen {
    Q_OBJECT
public:
    MQServiceProviderStep1Screen(StepRouteValues route, std::optional<CommonValues> commonValues,
                                 QWidget *parent = nullptr);

protected:
    StepForm *createForm(StepView *view) override;
    QCoro::Task<std::optional<StepLoad>> loadStep() override;
};

#pragma once

#include "presentation/screens/common/StepScreen.h"
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Widget.h"

#include <optional>

// The page of RQ step 1: the frame's step screen with the fault detection
// form. Once saved data are loaded the step is shown read-only: a second save
// would create a second RQ.
class RQProtocolsoffailuresandrepairStep1Screen final : public StepScreen {
    Q_OBJECT
public:
    explicit RQProtocolsoffailuresandrepairStep1Screen(StepRouteValues route, QWidget *parent = nullptr);

protected:
    StepForm *createForm(StepView *view) override;
    QCoro::Task<> prepare() override;
    QCoro::Task<std::optional<StepLoad>> loadStep() override;

private:
    std::optional<RQProtocolsoffailuresandrepairStep1Widget::Prepared> _prepared;
};

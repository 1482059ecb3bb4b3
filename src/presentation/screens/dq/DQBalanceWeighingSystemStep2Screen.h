#pragma once

#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/StepScreen.h"

// DQ step 2 on the step-screen frame: loads the balance and weighing system
// and shows DQBalanceWeighingSystemStep2Widget. Its offline save also copies
// the minimum sample weight, the smallest net initial weight and the weighing
// platform into the logbook's common values, in the same transaction as the
// DQ record.
class DQBalanceWeighingSystemStep2Screen : public StepScreen {
    Q_OBJECT
public:
    explicit DQBalanceWeighingSystemStep2Screen(const DQBalanceWeighingSystemStep2RouteArgs &args,
                                                QWidget *parent = nullptr);

protected:
    StepForm *createForm(StepView *view) override;
    QString loadMethod() const override;
};

// The description of DQ step 2 for the frame.
const StepDescription &dqBalanceWeighingSystemStep2();

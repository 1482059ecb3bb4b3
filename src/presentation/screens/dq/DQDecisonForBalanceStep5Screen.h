#pragma once

#include "domain/model/common/CommonValues.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/StepScreen.h"

// DQ step 5 on the step-screen frame: reads the logbook's common values (which
// prefill the decision), then loads the step and shows
// DQDecisonForBalanceStep5Widget.
class DQDecisonForBalanceStep5Screen : public StepScreen {
    Q_OBJECT
public:
    explicit DQDecisonForBalanceStep5Screen(const DQDecisonForBalanceStep5RouteArgs &args, QWidget *parent = nullptr);

    const CommonValues &commonValues() const { return _commonValues; }

protected:
    StepForm *createForm(StepView *view) override;
    QCoro::Task<> prepare() override;

private:
    // The logbook's common values; empty when there are none.
    QCoro::Task<> _getCommonValues(QString logBookID);

    CommonValues _commonValues;
};

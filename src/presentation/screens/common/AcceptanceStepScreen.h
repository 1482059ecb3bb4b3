#pragma once

#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/StepScreen.h"

// DQ step 6, the acceptance, on the step-screen frame. It has no step record:
// read-only it shows the completed DQ (its executor and reviewer); editable it
// loads the logged-in user, who signs as qualification officer while a
// reviewer signs in the reviewer's dialog.
class DQAcceptanceStep6Screen : public StepScreen {
    Q_OBJECT
public:
    explicit DQAcceptanceStep6Screen(const DQAcceptanceStep6RouteArgs &args, QWidget *parent = nullptr);

protected:
    StepForm *createForm(StepView *view) override;
    QCoro::Task<std::optional<StepLoad>> loadStep() override;
    QString loadMethod() const override;

private:
    // The saved DQ (read-only step); nothing when the answer holds none.
    QCoro::Task<std::optional<StepLoad>> _getDQDetails();
    // The logged-in user (editable step); fails without names or signature.
    QCoro::Task<std::optional<StepLoad>> _getUserDetails();
};

#pragma once

#include "presentation/screens/common/AcceptanceStepForm.h"
#include "presentation/screens/common/StepScreen.h"

// The acceptance step of a qualification (DQ step 6, PQ and RC step 2) on the
// step-screen frame. It has no step record: read-only it shows the completed
// qualification (its executor and reviewer); editable it loads the logged-in
// user (the step's prefill), who signs as qualification officer while a
// reviewer signs in the reviewer's dialog.
class AcceptanceStepScreen : public StepScreen {
    Q_OBJECT
public:
    AcceptanceStepScreen(const AcceptanceStep &acceptance, StepRouteValues route, QWidget *parent = nullptr);

    const AcceptanceStep &acceptance() const { return _acceptance; }

protected:
    StepForm *createForm(StepView *view) override;

private:
    const AcceptanceStep &_acceptance;
};

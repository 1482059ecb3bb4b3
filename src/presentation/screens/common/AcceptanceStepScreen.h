#pragma once

#include "presentation/screens/common/AcceptanceStepForm.h"
#include "presentation/screens/common/StepScreen.h"

#include <optional>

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

// Where a qualification's acceptance step stands.
struct AcceptancePlace {
    const QualificationSteps *qualification = nullptr;
    int number = 0;
    QString routeName;    // "PQAcceptanceStep2Route"
    TrText stepperTitle;  // "pq.LBLAcceptanceofPQ"
    const AcceptanceStep &(*acceptance)() = nullptr;
    StepLogLabels labels;
    // The record its route carries (unset: the qualification's).
    const StepArgsLayout *routeArgs = nullptr;
    // The qualification whose reviewer the prefill proposes (PQ: the OQ's);
    // none: the logged-in user alone.
    std::optional<qint64> reviewerOf;
};

// The description of an acceptance step (the page an AcceptanceStepScreen):
// no step record and no edit mode; read-only it loads the qualification,
// editable the logged-in user (and the proposed reviewer).
StepDescription acceptanceStepDescription(AcceptancePlace place);

#pragma once

#include "presentation/screens/common/StepScreen.h"
#include "presentation/screens/qr/QualificationReportLoad.h"

// QR step 2 on the step-screen frame with a load of its own: no load rule and
// no backup; it always reads the report (QualificationReportLoad) and is
// read-only exactly when the report is complete. The step record handed to
// the frame is the logged-in user, who signs as qualification officer.
class QualificationReportStep2Screen : public StepScreen {
    Q_OBJECT
public:
    explicit QualificationReportStep2Screen(StepRouteValues route, QWidget *parent = nullptr);

protected:
    StepForm *createForm(StepView *view) override;
    QCoro::Task<std::optional<StepLoad>> loadStep() override;

private:
    QualificationReportLoad _report;
};

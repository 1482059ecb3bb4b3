#include "presentation/screens/dq/DQStepper.h"

#include "presentation/screens/dq/DQSteps.h"

QList<TrText> DQStepper::titles()
{
    return {"LBLDescription",         "dq.LBLBalanceweighingsystem", "dq.LBLDocumentation",
            "dq.LBLServiceperformance", "dq.LBLDecisionbalance",       "dq.LBLAcceptancedesignqualification"};
}

DQStepper::DQStepper(const StepperValues &values, QWidget *parent)
    : QualificationStepper(titles(), dqStepRoute, values, parent)
{
    setObjectName(QStringLiteral("DQStepper"));
}

/*
 * Gives the shared qualification stepper its six title keys, in the order of DQ steps 1 to 6, and
 * sets its object name.
 */
#include "presentation/screens/dq/DQStepper.h"

QList<TrText> DQStepper::titles()
{
    return {"LBLDescription",         "dq.LBLBalanceweighingsystem", "dq.LBLDocumentation",
            "dq.LBLServiceperformance", "dq.LBLDecisionbalance",       "dq.LBLAcceptancedesignqualification"};
}

DQStepper::DQStepper(const StepperValues &values, QWidget *parent)
    : QualificationStepper(titles(), Qualification::DQ, values, parent)
{
    setObjectName(QStringLiteral("DQStepper"));
}

/*
 * Gives the shared qualification stepper the RQ type and its title keys, the title of step 1
 * first.
 */
#include "presentation/screens/rq/RQStepper.h"

QList<TrText> RQStepper::titles()
{
    return {"rq.LBLProtocolsoffailuresandrepairs", "rq.LBLFinaldecommissioningofbalanceweighingsystem"};
}

RQStepper::RQStepper(const StepperValues &values, QWidget *parent)
    : QualificationStepper(titles(), Qualification::RQ, values, parent)
{
    setObjectName(QStringLiteral("RQStepper"));
}

/*
 * Hands the RC step titles to the shared stepper base; titles() is static, so it needs no finished
 * object.
 */
#include "presentation/screens/rc/RCStepper.h"

QList<TrText> RCStepper::titles()
{
    return {"pq.LBLRoutineChecksByUser", "pq.LBLAcceptanceofRC"};
}

RCStepper::RCStepper(const StepperValues &values, QWidget *parent)
    : QualificationStepper(titles(), Qualification::RC, values, parent)
{
    setObjectName(QStringLiteral("RCStepper"));
}

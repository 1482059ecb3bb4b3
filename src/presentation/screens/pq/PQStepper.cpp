/*
 * Hands the two PQ step titles, in step order, to the shared qualification stepper's constructor.
 */
#include "presentation/screens/pq/PQStepper.h"

QList<TrText> PQStepper::titles()
{
    return {"pq.LBLBasicFunctions", "pq.LBLAcceptanceofPQ"};
}

PQStepper::PQStepper(const StepperValues &values, QWidget *parent)
    : QualificationStepper(titles(), Qualification::PQ, values, parent)
{
    setObjectName(QStringLiteral("PQStepper"));
}

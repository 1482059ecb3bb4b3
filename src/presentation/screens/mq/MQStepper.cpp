/*
 * Sets up the shared stepper for the MQ; the titles must stay in step order, 1 to 3.
 */
#include "presentation/screens/mq/MQStepper.h"

QList<TrText> MQStepper::titles()
{
    return {"mq.LBLServiceprovider", "mq.LBLMaintenancefrequency", "mq.LBLMaintenanceprotocol"};
}

MQStepper::MQStepper(const StepperValues &values, QWidget *parent)
    : QualificationStepper(titles(), Qualification::MQ, values, parent)
{
    setObjectName(QStringLiteral("MQStepper"));
}

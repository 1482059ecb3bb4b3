/*
 * Hands the two QR step titles, in step order, to the shared qualification stepper's constructor.
 */
#include "presentation/screens/qr/QRStepper.h"

QList<TrText> QRStepper::titles()
{
    return {"pq.LBLEquipmentQualification", "LogBook.LBLQualificationsReport"};
}

QRStepper::QRStepper(const StepperValues &values, QWidget *parent)
    : QualificationStepper(titles(), Qualification::QR, values, parent)
{
    setObjectName(QStringLiteral("QRStepper"));
}

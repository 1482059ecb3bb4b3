#pragma once

#include "presentation/screens/common/QualificationStepper.h"

// The maintenance qualification's three steps under every MQ step screen's
// header. A tap carries the MQ's number (mqNo) on to the tapped step.
class MQStepper : public QualificationStepper {
    Q_OBJECT
public:
    explicit MQStepper(const StepperValues &values, QWidget *parent = nullptr);

    // The steps' title keys, in order.
    static QList<TrText> titles();
};

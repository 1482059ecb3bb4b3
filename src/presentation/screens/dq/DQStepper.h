#pragma once

#include "presentation/screens/common/QualificationStepper.h"

// The design qualification's six steps under every DQ step screen's header.
class DQStepper : public QualificationStepper {
    Q_OBJECT
public:
    explicit DQStepper(const StepperValues &values, QWidget *parent = nullptr);

    // The steps' title keys, in order.
    static QList<TrText> titles();
};

#pragma once

#include "presentation/screens/common/QualificationStepper.h"

// The routine check's two steps under the RC step screens' header.
class RCStepper : public QualificationStepper {
    Q_OBJECT
public:
    explicit RCStepper(const StepperValues &values, QWidget *parent = nullptr);

    // The steps' title keys, in order.
    static QList<TrText> titles();
};

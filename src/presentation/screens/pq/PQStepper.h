#pragma once

#include "presentation/screens/common/QualificationStepper.h"

// The performance qualification's two steps under every PQ step screen's header.
class PQStepper : public QualificationStepper {
    Q_OBJECT
public:
    explicit PQStepper(const StepperValues &values, QWidget *parent = nullptr);

    // The steps' title keys, in order.
    static QList<TrText> titles();
};

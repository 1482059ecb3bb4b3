#pragma once

#include "presentation/screens/common/QualificationStepper.h"

// The repair qualification's two steps under every RQ step screen's header.
// A tap carries the RQ's number (rqNo) on to the tapped step.
class RQStepper : public QualificationStepper {
    Q_OBJECT
public:
    explicit RQStepper(const StepperValues &values, QWidget *parent = nullptr);

    // The steps' title keys, in order.
    static QList<TrText> titles();
};

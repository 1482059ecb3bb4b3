#pragma once

#include "presentation/screens/common/QualificationStepper.h"

// The operational qualification's ten steps under every OQ step screen's
// header. A new OQ may stand at progress 0, which shows step 1 editing.
class OQStepper : public QualificationStepper {
    Q_OBJECT
public:
    explicit OQStepper(const StepperValues &values, QWidget *parent = nullptr);

    // The steps' title keys, in order.
    static QList<TrText> titles();
    // The state of each step for the OQ's progress (stepNo) and completion.
    static QList<StepperState> stepStates(int stepCount, qint64 stepNo, bool isCompleted);
};

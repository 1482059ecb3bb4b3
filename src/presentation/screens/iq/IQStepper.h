#pragma once

#include "presentation/screens/common/QualificationStepper.h"

// The installation qualification's eleven steps under every IQ step screen's
// header. Its states differ from the shared rule at the ends: progress 0
// stands at step 1, progress 12 shows every step complete.
class IQStepper : public QualificationStepper {
    Q_OBJECT
public:
    explicit IQStepper(const StepperValues &values, QWidget *parent = nullptr);

    // The steps' title keys, in order.
    static QList<TrText> titles();
    // The state of each step for the IQ's progress (stepNo) and completion.
    static QList<StepperState> stepStates(int stepCount, qint64 stepNo, bool isCompleted);
};

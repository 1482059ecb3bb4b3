#pragma once

#include "presentation/screens/common/QualificationStepper.h"

// The qualification report's two steps under both QR screens' headers. A tap
// hands on the screen's isRCSkipped, so the report prefills the right reviewer.
class QRStepper : public QualificationStepper {
    Q_OBJECT
public:
    explicit QRStepper(const StepperValues &values, QWidget *parent = nullptr);

    // The steps' title keys, in order.
    static QList<TrText> titles();
};

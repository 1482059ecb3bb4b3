#pragma once

// The progress bar under a step screen's header: the qualification's steps in
// a row, which are complete, which one is being edited and which one is on
// screen; a tap on a step that is not disabled opens it (read-only exactly
// when it is complete). One class for every qualification: the steps' titles
// come from their descriptions, the states from the qualification's rule, and
// a tap opens the qualification's step routes. A tap carries the
// qualification's number (MQ, RQ) and the report's isRCSkipped (whose routes
// alone keep it). Its object name is the qualification's code and "Stepper"
// ("DQStepper").

#include "presentation/screens/common/StepDescription.h"
#include "presentation/startup/TulvoWidget.h"

class TulvoStepper;

class QualificationStepper : public TulvoWidget {
    Q_OBJECT
public:
    QualificationStepper(const QualificationSteps &qualification, const StepperValues &values,
                         QWidget *parent = nullptr);

    // The steps' title keys in order (also their tooltips).
    static QList<TrText> titles(const QualificationSteps &qualification);

    const StepperValues &values() const { return _values; }
    TulvoStepper *stepper() const { return _stepper; }
    const QList<StepperState> &states() const { return _states; }

    // The route a tap on step index (0-based) opens; the first step for any other index.
    PageRouteInfo routeForTap(int index) const;
    // Replaces the current route with routeForTap(index).
    void _onStepTappedInt(int index);

private:
    QList<TrText> _titles;
    QualificationType _qualification;
    StepperValues _values;
    QList<StepperState> _states;
    TulvoStepper *_stepper;
};

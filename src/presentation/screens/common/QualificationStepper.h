#pragma once

// The progress bar under a step screen's header: the qualification's steps in
// a row, which are complete, which one is being edited and which one is on
// screen; a tap on a step that is not disabled opens it (read-only exactly
// when it is complete). One class for every qualification; DQStepper and its
// sisters give it their titles and routes.

#include "presentation/common/TulvoWidget.h"
#include "presentation/screens/common/StepDescription.h"

class TulvoStepper;

class QualificationStepper : public TulvoWidget {
    Q_OBJECT
public:
    using RouteFn = std::function<PageRouteInfo(int step, const StepRouteValues &values)>;

    // titles: the steps' title keys in order (also their tooltips).
    QualificationStepper(QList<TrText> titles, RouteFn route, const StepperValues &values, QWidget *parent = nullptr);

    const StepperValues &values() const { return _values; }
    TulvoStepper *stepper() const { return _stepper; }

    // The route a tap on step index (0-based) opens; the first step for any other index.
    PageRouteInfo routeForTap(int index) const;
    // Replaces the current route with routeForTap(index).
    void _onStepTappedInt(int index);

private:
    QList<TrText> _titles;
    RouteFn _route;
    StepperValues _values;
    QList<StepperState> _states;
    TulvoStepper *_stepper;
};

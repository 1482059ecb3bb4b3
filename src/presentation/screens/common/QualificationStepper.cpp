/*
 * Builds a TulvoStepper from a qualification's steps and replaces the current route when one is
 * tapped. The constructor gathers the titles and the matching states once, and taps are answered
 * from these copies. A tap runs through the stepper's callback to _onStepTappedInt, which asks
 * routeForTap for the target and hands it to the router. Step numbers in StepperValues count from
 * 1, while the stepper's and the lists' indexes count from 0.
 */
#include "presentation/screens/common/QualificationStepper.h"

#include "presentation/form-controls/TulvoStepper.h"
#include "presentation/routes/StackRouter.h"
#include "servicelayer/components/Errorlog.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

// Disabled leaves the switch by break, so it shares the final return with a value outside the
// enum.
TulvoStepState stepState(StepperState state)
{
    switch (state) {
    case StepperState::Complete:
        return TulvoStepState::complete;
    case StepperState::Editing:
        return TulvoStepState::editing;
    case StepperState::Disabled:
        break;
    }
    return TulvoStepState::disabled;
}

} // namespace

QList<TrText> QualificationStepper::titles(const QualificationSteps &qualification)
{
    QList<TrText> titles;
    // A qualification without a steps function gives no titles, and so a stepper without steps.
    if (qualification.steps)
        for (const StepDescription *step : qualification.steps())
            titles << step->stepperTitle;
    return titles;
}

// The initialisers depend on the order of the member declarations: _titles must stand before
// _states, because its size tells statesOfStepper how many states to give.
QualificationStepper::QualificationStepper(const QualificationSteps &qualification, const StepperValues &values,
                                           QWidget *parent)
    : TulvoWidget(parent), _titles(titles(qualification)), _qualification(qualification.type()), _values(values),
      _states(qualification.statesOfStepper(int(_titles.size()), values.stepNo, values.isCompleted))
{
    setObjectName(qualification.code + QStringLiteral("Stepper"));
    QList<TulvoStep> steps;
    // With currentStep 3 the entry at index 2 is the active one, the same index that goes to the
    // stepper below as currentStep - 1.
    for (int i = 0; i < _titles.size(); ++i)
        steps << TulvoStep{.title = _titles[i], .state = stepState(_states[i]), .isActive = i + 1 == values.currentStep};
    const QPointer<QualificationStepper> self(this);
    _stepper = new TulvoStepper({.steps = steps,
                                 .type = TulvoStepperType::horizontal,
                                 .currentStep = values.currentStep - 1,
                                 .stepTooltips = _titles,
                                 .onStepTapped =
                                     [self](const TulvoStep &, int index) {
                                         if (self)
                                             self->_onStepTappedInt(index);
                                     }},
                                this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_stepper);
}

PageRouteInfo QualificationStepper::routeForTap(int index) const
{
    // Index 2 of five steps leads to step 3, read-only if its state is Complete. Index -1 or 5
    // leads to step 1 and is not read-only; isStep also keeps such an index from reaching _states.
    const bool isStep = index >= 0 && index < _titles.size();
    return stepRoute(_qualification, isStep ? index + 1 : 1,
                     {.qualificationID = _values.qualificationID,
                      .isReadOnly = isStep && _states[index] == StepperState::Complete,
                      .isCompleted = _values.isCompleted,
                      .isSavedDraft = _values.isSavedDraft,
                      .stepNo = _values.stepNo,
                      .qualificationNo = _values.qualificationNo,
                      .isRCSkipped = _values.isRCSkipped});
}

void QualificationStepper::_onStepTappedInt(int index)
{
    // Called from the tap callback, so a failure, a missing router included, is logged here and
    // does not travel on into Qt's event handling.
    try {
        StackRouter *router = StackRouter::of(this);
        if (!router)
            throw std::logic_error("the stepper is not shown by a router");
        router->replace(routeForTap(index));
    } catch (...) {
        Errorlog::capture(QStringLiteral("qualification stepper"), QStringLiteral("_onStepTappedInt"),
                          QStringLiteral("qualificationstepper"), Errorlog::currentErrorText(), QString(), this);
    }
}

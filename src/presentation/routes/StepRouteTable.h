#pragma once

// The step routes of every qualification in one table: the route of step n of
// a qualification with its step values, and back from a route to its
// qualification, step and values. The opening decision, the steppers, Back,
// Next and save and next all go through it. The table holds what the steps'
// descriptions say (their route names and records): the screens register
// every qualification's routes from them before the first route is built.

#include "domain/model/common/QualificationType.h"
#include "presentation/routes/AppRoutes.h"

#include <optional>

// Where a step route leads.
struct StepRouteTarget {
    QualificationType qualification = QualificationType::DQ;
    int step = 0;
    StepRouteValues values;

    friend bool operator==(const StepRouteTarget &, const StepRouteTarget &) = default;
};

// One step's route: its name and the layout of its record.
struct StepRouteSpec {
    QString name;
    const StepArgsLayout *layout = nullptr;
};

// Sets the routes of a qualification's steps, step 1 first (in place of any
// set before). A name may stand for one step only.
void registerStepRoutes(QualificationType qualification, QList<StepRouteSpec> routes);

// The function that registers every qualification's routes, called when the
// table is first read (the screens name it as they are loaded).
void setStepRoutesSource(void (*source)());

// Number of step routes registered for the kind (its registry entry's lastStep
// once its routes are registered: DQ 6, IQ 11, OQ 10, MQ 3, PQ, RC, QR and RQ 2).
int stepCount(QualificationType qualification);

// The route of step `step` (1 to stepCount) with the values its record
// carries (and the common values, where the record carries them);
// std::out_of_range for any other step.
PageRouteInfo stepRoute(QualificationType qualification, int step, const StepRouteValues &values,
                        std::optional<CommonValues> commonValues = std::nullopt);

// The name of that route; std::out_of_range for a step the qualification lacks.
QString stepRouteName(QualificationType qualification, int step);

// The qualification, step and values of a step route (the defaults when it
// arrived without a record); nullopt for a route that is no step route.
std::optional<StepRouteTarget> stepRouteTarget(const PageRouteInfo &route);

// The record a step route carries (a record of defaults when it arrived
// without one); nullopt for a route that is no step route.
std::optional<StepRouteArgs> stepRouteArgs(const PageRouteInfo &route);

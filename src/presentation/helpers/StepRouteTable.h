#pragma once

// The step routes of every qualification in one table: the route of step n of
// a qualification with its step values, and back from a route to its
// qualification, step and values. The opening decision, the steppers, Back,
// Next and save and next all go through it, so a qualification's routes are
// named once.

#include "presentation/routes/AppRoutes.h"

#include <optional>

// Every qualification that has step routes.
enum class Qualification { DQ, IQ, OQ, PQ, RC, QR, MQ, RQ };

// Where a step route leads.
struct StepRouteTarget {
    Qualification qualification = Qualification::DQ;
    int step = 0;
    StepRouteValues values;

    friend bool operator==(const StepRouteTarget &, const StepRouteTarget &) = default;
};

// The qualifications in chain order, MQ and RQ last.
const QList<Qualification> &allQualifications();

// Number of steps: DQ 6, IQ 11, OQ 10, MQ 3, PQ, RC, QR and RQ 2.
int stepCount(Qualification qualification);

// The route of step `step` (1 to stepCount) with the values its record
// carries; std::out_of_range for any other step.
PageRouteInfo stepRoute(Qualification qualification, int step, const StepRouteValues &values);

// The name of that route; std::out_of_range for a step the qualification lacks.
QString stepRouteName(Qualification qualification, int step);

// The qualification, step and values of a step route (the defaults when it
// arrived without a record); nullopt for a route that is no step route.
std::optional<StepRouteTarget> stepRouteTarget(const PageRouteInfo &route);

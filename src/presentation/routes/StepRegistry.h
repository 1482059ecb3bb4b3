#pragma once

// The qualifications whose steps run on the step-screen frame, each with the
// descriptions of its steps: the one list the program registers its step
// pages, step routes and route names from, and builds its steppers from. A
// new qualification kind adds its descriptions here (StepRegistry.cpp); the
// README lists every file a new step or kind touches. Every kind of the
// registry (QualificationType.h) must be described, with as many steps as its
// entry names, and with a list route exactly when it is recurring.

#include "presentation/screens/common/StepDescription.h"

#include <vector>

class RoutePageRegistry;

struct RegisteredQualification {
    const QualificationSteps *qualification = nullptr;
    std::vector<const StepDescription *> steps;  // in step order
};

// In the registry's order (the chain DQ, IQ, OQ, PQ, RC, QR, then MQ and
// RQ). The first call puts every step's route into the step-route table.
const std::vector<RegisteredQualification> &registeredQualifications();

// The screens' description of a kind; throws when none is of that kind.
const QualificationSteps &describedQualification(QualificationType type);

// Every step's page, as its description builds it.
void registerStepPages(RoutePageRegistry &pages);

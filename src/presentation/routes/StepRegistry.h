#pragma once

// The qualifications whose steps run on the step-screen frame, each with the
// descriptions of its steps. A new qualification adds its entry here.

#include "presentation/screens/common/StepDescription.h"

#include <vector>

struct RegisteredQualification {
    const QualificationSteps *qualification = nullptr;
    std::vector<const StepDescription *> steps;  // in step order
};

const std::vector<RegisteredQualification> &registeredQualifications();

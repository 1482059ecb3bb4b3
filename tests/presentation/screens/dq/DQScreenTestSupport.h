#pragma once

// Shared by the tests of the design-qualification screens: the pages of DQ
// steps 1 to 5, on the program every qualification's tests drive
// (support/QualificationProgram.h).

#include "presentation/screens/dq/DQBalanceWeighingSystemStep2Widget.h"
#include "presentation/screens/dq/DQDecisionForBalanceStep5Widget.h"
#include "presentation/screens/dq/DQDescriptionStep1Widget.h"
#include "presentation/screens/dq/DQDocumentationStep3Widget.h"
#include "presentation/screens/dq/DQServicePerformanceStep4Widget.h"

#include "support/QualificationProgram.h"

// The pages of DQ steps 1 to 5, as the route table registers them.
using DQDescriptionStep1Screen = StepScreenOf<DQDescriptionStep1Widget>;
using DQBalanceWeighingSystemStep2Screen = StepScreenOf<DQBalanceWeighingSystemStep2Widget>;
using DQDocumentationStep3Screen = StepScreenOf<DQDocumentationStep3Widget>;
using DQServicePerformanceStep4Screen = StepScreenOf<DQServicePerformanceStep4Widget>;
using DQDecisionForBalanceStep5Screen = StepScreenOf<DQDecisionForBalanceStep5Widget>;

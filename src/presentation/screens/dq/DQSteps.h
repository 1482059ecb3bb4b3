#pragma once

// The design qualification as the step-screen frame sees it: type 1001, its
// keys, its services online (DQRepo) and offline (DQData), its six step
// routes and its stepper; and the description of each DQ step.

#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/AcceptanceStepForm.h"
#include "presentation/screens/common/StepDescription.h"

const QualificationSteps &dqSteps();

// The route of DQ step 1 to 6 with the given values.
PageRouteInfo dqStepRoute(int step, const StepRouteValues &values);

// The step values of a DQ route's arguments.
StepRouteValues dqRouteValues(const DQDescriptionStep1RouteArgs &args);
StepRouteValues dqRouteValues(const DQAcceptanceStep6RouteArgs &args);
template <FixedString Name>
StepRouteValues dqRouteValues(const DQStepRouteArgsT<Name> &args)
{
    return {.qualificationID = args.dqID,
            .isReadOnly = args.isReadOnly,
            .isCompleted = args.isDQCompleted,
            .isSavedDraft = args.isSavedDraft,
            .stepNo = args.stepNo};
}

// The descriptions of the DQ steps that follow the frame.
const StepDescription &dqDescriptionStep1();
const StepDescription &dqDocumentationStep3();
const StepDescription &dqServicePerformanceStep4();
const StepDescription &dqDecisonForBalanceStep5();
const StepDescription &dqAcceptanceStep6();
// DQ step 6 as the shared acceptance step sees it.
const AcceptanceStep &dqAcceptance();

#include "presentation/routes/StepRegistry.h"

#include "presentation/screens/dq/DQSteps.h"
#include "presentation/screens/iq/IQSteps.h"

const std::vector<RegisteredQualification> &registeredQualifications()
{
    static const std::vector<RegisteredQualification> list{
        {&dqSteps(),
         {&dqDescriptionStep1(), &dqBalanceWeighingSystemStep2(), &dqDocumentationStep3(), &dqServicePerformanceStep4(),
          &dqDecisonForBalanceStep5(), &dqAcceptanceStep6()}},
        {&iqSteps(), {&iqVisualCheckStep1(), &iqPlaceOfInstallationStep2(), &iqAssessmentOfDeviationStep9(),
          &iqFinalReportStep10(), &iqSignatureIdentificationStep11()}},
    };
    return list;
}

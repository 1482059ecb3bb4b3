#include "presentation/routes/StepRegistry.h"

#include "presentation/screens/dq/DQSteps.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/mq/MQSteps.h"
#include "presentation/screens/oq/OQSteps.h"

const std::vector<RegisteredQualification> &registeredQualifications()
{
    static const std::vector<RegisteredQualification> list{
        {&dqSteps(),
         {&dqDescriptionStep1(), &dqBalanceWeighingSystemStep2(), &dqDocumentationStep3(), &dqServicePerformanceStep4(),
          &dqDecisonForBalanceStep5(), &dqAcceptanceStep6()}},
        {&iqSteps(),
         {&iqVisualCheckStep1(), &iqPlaceOfInstallationStep2(), &iqHardwareInstallationStep3(),
          &iqEquipmentSettingsStep4(), &iqInitialCleaningStep5(), &iqWorkInstructionsStep6(),
          &iqGenericRiskAnalysisStep7(), &iqDeviationsStep8(), &iqAssessmentOfDeviationStep9(),
          &iqFinalReportStep10(), &iqSignatureIdentificationStep11()}},
        {&oqSteps(),
         {&oqTestBasicFunctionStep1(), &oqAdjustmentStep2(), &oqMetrologicalTestStep3(), &oqTestProtocolStep4(),
          &oqErrorMessageStep5(), &oqBriefingOfUsersStep6(),
          &oqDeviationStep7()}},
        {&mqSteps(), {&mqServiceProviderStep1(), &mqMaintenanceFrequencyStep2(), &mqMaintenanceProtocolStep3()}},
    };
    return list;
}

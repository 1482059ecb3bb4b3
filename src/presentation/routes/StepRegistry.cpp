#include "presentation/routes/StepRegistry.h"

#include "presentation/screens/dq/DQSteps.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/mq/MQSteps.h"
#include "presentation/screens/oq/OQSteps.h"
#include "presentation/screens/qr/QRSteps.h"
#include "presentation/screens/pq/PQSteps.h"
#include "presentation/screens/rc/RCSteps.h"
#include "presentation/screens/rq/RQSteps.h"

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
          &oqDeviationStep7(),
          &oqAssessmentOfDeviationsStep8(), &oqFinalReportStep9(), &oqSignatureIdentificationStep10()}},
        {&qrSteps(), {&qrEquipmentQualificationStep1(), &qrQualificationReportStep2()}},
        {&mqSteps(), {&mqServiceProviderStep1(), &mqMaintenanceFrequencyStep2(), &mqMaintenanceProtocolStep3()}},
        {&rqSteps(), {&rqProtocolsoffailuresandrepairStep1(), &rqFinalDecommissioningStep2()}},
        {&pqSteps(), {&pqBasicFunctionsStep1(), &pqAcceptanceStep2()}},
        {&rcSteps(), {&rcRoutineChecksByUserStep1(), &rcAcceptanceStep2()}},
    };
    return list;
}

#include "presentation/routes/AppRouter.h"

#include "presentation/screens/common/AcceptanceStepScreen.h"
#include "presentation/screens/dq/CreateDQScreen.h"
#include "presentation/screens/common/StepScreenOf.h"
#include "presentation/screens/dq/DQBalanceWeighingSystemStep2Widget.h"
#include "presentation/screens/dq/DQDecisonForBalanceStep5Widget.h"
#include "presentation/screens/dq/DQDescriptionStep1Widget.h"
#include "presentation/screens/dq/DQDocumentationStep3Widget.h"
#include "presentation/screens/dq/DQServicePerformanceStep4Widget.h"
#include "presentation/screens/dq/DQSteps.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/iq/IQEquipmentSettingsStep4Widget.h"
#include "presentation/screens/iq/IQHardwareInstallationStep3Widget.h"
#include "presentation/screens/iq/IQInitialCleaningStep5Widget.h"
#include "presentation/screens/iq/IQGenericRiskAnalysisStep7Widget.h"
#include "presentation/screens/iq/IQDeviationsStep8Widget.h"
#include "presentation/screens/iq/IQAssessmentOfDeviationStep9Widget.h"
#include "presentation/screens/iq/IQFinalReportStep10Widget.h"
#include "presentation/screens/iq/IQPlaceOfInstallationStep2Widget.h"
#include "presentation/screens/iq/IQSignatureIdentificationStep11Widget.h"
#include "presentation/screens/iq/IQVisualCheckStep1Widget.h"
#include "presentation/screens/iq/IQWorkInstructionStep6Widget.h"
#include "presentation/screens/mq/MaintenanceQualificationListScreen.h"
#include "presentation/screens/mq/MQMaintenanceFrequencyStep2Widget.h"
#include "presentation/screens/mq/MQMaintenanceProtocolStep3Widget.h"
#include "presentation/screens/mq/MQServiceProviderStep1Screen.h"
#include "presentation/screens/mq/MQSteps.h"
#include "presentation/screens/oq/OQAdjustmentStep2Widget.h"
#include "presentation/screens/oq/OQAssessmentOfDeviationsStep8Widget.h"
#include "presentation/screens/oq/OQBriefingOfUsersStep6Widget.h"
#include "presentation/screens/oq/OQDeviationsStep7Widget.h"
#include "presentation/screens/oq/OQErrorMessageStep5Widget.h"
#include "presentation/screens/oq/OQFinalReportStep9Widget.h"
#include "presentation/screens/oq/OQSignatureIdentificationStep10Widget.h"
#include "presentation/screens/oq/OQMetrologicalTestStep3Widget.h"
#include "presentation/screens/oq/OQSteps.h"
#include "presentation/screens/oq/OQTestBasicFunctionStep1Widget.h"
#include "presentation/screens/oq/OQTestProtocolStep4Widget.h"
#include "presentation/screens/qr/QREquipmentQualificationStep1Widget.h"
#include "presentation/screens/qr/QRSteps.h"
#include "presentation/screens/qr/QualificationReportStep2Screen.h"
#include "presentation/screens/pq/PQBasicFunctionsStep1Widget.h"
#include "presentation/screens/pq/PQSteps.h"
#include "presentation/screens/rc/RCRoutineChecksByUserStep1Widget.h"
#include "presentation/screens/rc/RCSteps.h"
#include "presentation/screens/rq/RepairQualificationListScreen.h"
#include "presentation/screens/rq/RQFinalDecommissioningStep2Widget.h"
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Screen.h"
#include "presentation/screens/rq/RQSteps.h"
#include "presentation/screens/dashboard/DashboardScreen.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/logbook/LogBookViewScreen.h"
#include "presentation/screens/logbook/LogbookScreen.h"
#include "presentation/screens/login/AuthenticationScreen.h"
#include "presentation/screens/settings/TulvoSettingsScreen.h"

// One line per screen: the route's page builder, for example
//
//   pages.add<DashboardRoute>([](const DashboardRouteArgs &args) {
//       return new DashboardScreen(args.showSampleLogBookWarning);
//   });
//   pages.add<TulvoSettingsRoute>([] { return new TulvoSettingsScreen; });
//   addStepPage<DQDocumentationStep3Widget>(pages, dqDocumentationStep3());
//
// A home page registered here must hold a QStackedWidget named
// AppRouter::nestedOutletName, the outlet of the child screens. Routes not
// listed show a placeholder page until their screen is added.
void registerScreenPages(RoutePageRegistry &pages)
{
    pages.add<AuthenticationRoute>([] { return new AuthenticationScreen; });
    pages.add<HomeRoute>([] { return new HomeScreen; });
    pages.add<DashboardRoute>([](const DashboardRouteArgs &args) {
        return new DashboardScreen(args.showSampleLogBookWarning);
    });
    pages.add<TulvoSettingsRoute>([] { return new TulvoSettingsScreen; });
    pages.add<CreateDQRoute>([] { return new CreateDQScreen; });
    addStepPage<DQDescriptionStep1Widget>(pages, dqDescriptionStep1());
    addStepPage<DQBalanceWeighingSystemStep2Widget>(pages, dqBalanceWeighingSystemStep2());
    addStepPage<DQDocumentationStep3Widget>(pages, dqDocumentationStep3());
    addStepPage<DQServicePerformanceStep4Widget>(pages, dqServicePerformanceStep4());
    addStepPage<DQDecisonForBalanceStep5Widget>(pages, dqDecisonForBalanceStep5());
    pages.add<DQAcceptanceStep6Route>(
        [](const DQAcceptanceStep6RouteArgs &a) { return new AcceptanceStepScreen(dqAcceptance(), a.values); });
    addStepPage<IQVisualCheckStep1Widget>(pages, iqVisualCheckStep1());
    addStepPage<IQPlaceOfInstallationStep2Widget>(pages, iqPlaceOfInstallationStep2());
    addStepPage<IQHardwareInstallationStep3Widget>(pages, iqHardwareInstallationStep3());
    addStepPage<IQEquipmentSettingsStep4Widget>(pages, iqEquipmentSettingsStep4());
    addStepPage<IQInitialCleaningStep5Widget>(pages, iqInitialCleaningStep5());
    addStepPage<IQWorkInstructionStep6Widget>(pages, iqWorkInstructionsStep6());
    addStepPage<IQGenericRiskAnalysisStep7Widget>(pages, iqGenericRiskAnalysisStep7());
    addStepPage<IQDeviationsStep8Widget>(pages, iqDeviationsStep8());
    addStepPage<OQTestBasicFunctionStep1Widget>(pages, oqTestBasicFunctionStep1());
    addStepPage<OQAdjustmentStep2Widget>(pages, oqAdjustmentStep2());
    addStepPage<OQMetrologicalTestStep3Widget>(pages, oqMetrologicalTestStep3());
    addStepPage<OQTestProtocolStep4Widget>(pages, oqTestProtocolStep4());
    addStepPage<OQErrorMessageStep5Widget>(pages, oqErrorMessageStep5());
    addStepPage<OQBriefingOfUsersStep6Widget>(pages, oqBriefingOfUsersStep6());
    addStepPage<OQDeviationsStep7Widget>(pages, oqDeviationStep7());
    addStepPage<IQAssessmentOfDeviationStep9Widget>(pages, iqAssessmentOfDeviationStep9());
    addStepPage<IQFinalReportStep10Widget>(pages, iqFinalReportStep10());
    addStepPage<IQSignatureIdentificationStep11Widget>(pages, iqSignatureIdentificationStep11());
    addStepPage<OQAssessmentOfDeviationsStep8Widget>(pages, oqAssessmentOfDeviationsStep8());
    addStepPage<OQFinalReportStep9Widget>(pages, oqFinalReportStep9());
    addStepPage<OQSignatureIdentificationStep10Widget>(pages, oqSignatureIdentificationStep10());
    addStepPage<QREquipmentQualificationStep1Widget>(pages, qrEquipmentQualificationStep1());
    pages.add<QualificationReportStep2Route>([](const QualificationReportStep2RouteArgs &a) {
        return new QualificationReportStep2Screen(a.values);
    });
    // Maintenance qualifications: step 1 takes the common values its route brings.
    pages.add<MaintenanceQualificationListRoute>([] { return new MaintenanceQualificationListScreen; });
    pages.add<MQServiceProviderStep1Route>([](const MQServiceProviderStep1RouteArgs &a) {
        return new MQServiceProviderStep1Screen(a.values, a.commonValues);
    });
    addStepPage<MQMaintenanceFrequencyStep2Widget>(pages, mqMaintenanceFrequencyStep2());
    addStepPage<MQMaintenanceProtocolStep3Widget>(pages, mqMaintenanceProtocolStep3());
    // Repair qualifications: step 1 reads the user and common values before its load.
    pages.add<RepairQualificationListRoute>([] { return new RepairQualificationListScreen; });
    pages.add<RQProtocolsoffailuresandrepairStep1Route>([](const RQProtocolsoffailuresandrepairStep1RouteArgs &a) {
        return new RQProtocolsoffailuresandrepairStep1Screen(a.values);
    });
    addStepPage<RQFinalDecommissioningStep2Widget>(pages, rqFinalDecommissioningStep2());
    // PQ
    addStepPage<PQBasicFunctionsStep1Widget>(pages, pqBasicFunctionsStep1());
    pages.add<PQAcceptanceStep2Route>(
        [](const PQAcceptanceStep2RouteArgs &a) { return new AcceptanceStepScreen(pqAcceptance(), a.values); });
    // RC
    addStepPage<RCRoutineChecksByUserStep1Widget>(pages, rcRoutineChecksByUserStep1());
    pages.add<RCAcceptanceStep2Route>(
        [](const RCAcceptanceStep2RouteArgs &a) { return new AcceptanceStepScreen(rcAcceptance(), a.values); });
    pages.add<LogbookRoute>([] { return new LogbookScreen; });
    pages.add<LogBookViewRoute>(
        [](const LogBookViewRouteArgs &args) { return new LogBookViewScreen(args.logId.value_or(QString())); });
}

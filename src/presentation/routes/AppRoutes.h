#pragma once

// Every route of the system and its argument record. A route is named after
// its class; a record after its route with "Args" appended. Fields are listed
// in declared order and every field has a default (identifiers and stepNo 0,
// texts empty, flags false, key, commonValues and logId absent).

#include "presentation/routes/PageRouteInfo.h"

// ---- argument records ----------------------------------------------------

struct DashboardRouteArgs {
    static constexpr auto className = FixedString("DashboardRouteArgs");
    std::optional<QString> key;
    bool showSampleLogBookWarning = false;
    template <class V> void fields(V &v) const
    {
        v("key", key);
        v("showSampleLogBookWarning", showSampleLogBookWarning);
    }
};

struct LogBookViewRouteArgs {
    static constexpr auto className = FixedString("LogBookViewRouteArgs");
    std::optional<QString> logId;
    std::optional<QString> key;
    template <class V> void fields(V &v) const
    {
        v("logId", logId);
        v("key", key);
    }
};

// DQ step 1 lists stepNo directly after the identifier.
struct DQDescriptionStep1RouteArgs {
    static constexpr auto className = FixedString("DQDescriptionStep1RouteArgs");
    std::optional<QString> key;
    qint64 dqID = 0;
    qint64 stepNo = 0;
    bool isReadOnly = false;
    bool isDQCompleted = false;
    bool isSavedDraft = false;
    template <class V> void fields(V &v) const
    {
        v("key", key);
        v("dqID", dqID);
        v("stepNo", stepNo);
        v("isReadOnly", isReadOnly);
        v("isDQCompleted", isDQCompleted);
        v("isSavedDraft", isSavedDraft);
    }
};

template <FixedString ClassName>
struct DQStepRouteArgsT {
    static constexpr auto className = ClassName;
    std::optional<QString> key;
    qint64 dqID = 0;
    bool isReadOnly = false;
    bool isDQCompleted = false;
    bool isSavedDraft = false;
    qint64 stepNo = 0;
    template <class V> void fields(V &v) const
    {
        v("key", key);
        v("dqID", dqID);
        v("isReadOnly", isReadOnly);
        v("isDQCompleted", isDQCompleted);
        v("isSavedDraft", isSavedDraft);
        v("stepNo", stepNo);
    }
};

// DQ step 6 lists isSavedDraft before the completed flag.
struct DQAcceptanceStep6RouteArgs {
    static constexpr auto className = FixedString("DQAcceptanceStep6RouteArgs");
    std::optional<QString> key;
    qint64 dqID = 0;
    bool isReadOnly = false;
    bool isSavedDraft = false;
    bool isDQCompleted = false;
    qint64 stepNo = 0;
    template <class V> void fields(V &v) const
    {
        v("key", key);
        v("dqID", dqID);
        v("isReadOnly", isReadOnly);
        v("isSavedDraft", isSavedDraft);
        v("isDQCompleted", isDQCompleted);
        v("stepNo", stepNo);
    }
};

template <FixedString ClassName>
struct IQStepRouteArgsT {
    static constexpr auto className = ClassName;
    std::optional<QString> key;
    qint64 iqID = 0;
    bool isReadOnly = false;
    bool isIQCompleted = false;
    bool isSavedDraft = false;
    qint64 stepNo = 0;
    template <class V> void fields(V &v) const
    {
        v("key", key);
        v("iqID", iqID);
        v("isReadOnly", isReadOnly);
        v("isIQCompleted", isIQCompleted);
        v("isSavedDraft", isSavedDraft);
        v("stepNo", stepNo);
    }
};

template <FixedString ClassName>
struct OQStepRouteArgsT {
    static constexpr auto className = ClassName;
    std::optional<QString> key;
    qint64 oqID = 0;
    bool isReadOnly = false;
    bool isOQCompleted = false;
    bool isSavedDraft = false;
    qint64 stepNo = 0;
    template <class V> void fields(V &v) const
    {
        v("key", key);
        v("oqID", oqID);
        v("isReadOnly", isReadOnly);
        v("isOQCompleted", isOQCompleted);
        v("isSavedDraft", isSavedDraft);
        v("stepNo", stepNo);
    }
};

template <FixedString ClassName>
struct PQStepRouteArgsT {
    static constexpr auto className = ClassName;
    std::optional<QString> key;
    qint64 pqID = 0;
    bool isReadOnly = false;
    bool isPQCompleted = false;
    bool isSavedDraft = false;
    qint64 stepNo = 0;
    template <class V> void fields(V &v) const
    {
        v("key", key);
        v("pqID", pqID);
        v("isReadOnly", isReadOnly);
        v("isPQCompleted", isPQCompleted);
        v("isSavedDraft", isSavedDraft);
        v("stepNo", stepNo);
    }
};

template <FixedString ClassName>
struct RCStepRouteArgsT {
    static constexpr auto className = ClassName;
    std::optional<QString> key;
    qint64 rcID = 0;
    bool isReadOnly = false;
    bool isRCCompleted = false;
    bool isSavedDraft = false;
    qint64 stepNo = 0;
    template <class V> void fields(V &v) const
    {
        v("key", key);
        v("rcID", rcID);
        v("isReadOnly", isReadOnly);
        v("isRCCompleted", isRCCompleted);
        v("isSavedDraft", isSavedDraft);
        v("stepNo", stepNo);
    }
};

struct QREquipmentqualificationStep1RouteArgs {
    static constexpr auto className = FixedString("QREquipmentqualificationStep1RouteArgs");
    std::optional<QString> key;
    qint64 qrID = 0;
    bool isReadOnly = false;
    bool isQRCompleted = false;
    bool isSavedDraft = false;
    qint64 stepNo = 0;
    bool isRCSkipped = false;
    template <class V> void fields(V &v) const
    {
        v("key", key);
        v("qrID", qrID);
        v("isReadOnly", isReadOnly);
        v("isQRCompleted", isQRCompleted);
        v("isSavedDraft", isSavedDraft);
        v("stepNo", stepNo);
        v("isRCSkipped", isRCSkipped);
    }
};

// The report's second step is never read-only on its own.
struct QualificationReportStep2RouteArgs {
    static constexpr auto className = FixedString("QualificationReportStep2RouteArgs");
    std::optional<QString> key;
    qint64 qrID = 0;
    qint64 stepNo = 0;
    bool isQRCompleted = false;
    bool isSavedDraft = false;
    bool isRCSkipped = false;
    template <class V> void fields(V &v) const
    {
        v("key", key);
        v("qrID", qrID);
        v("stepNo", stepNo);
        v("isQRCompleted", isQRCompleted);
        v("isSavedDraft", isSavedDraft);
        v("isRCSkipped", isRCSkipped);
    }
};

struct MQServiceProviderStep1RouteArgs {
    static constexpr auto className = FixedString("MQServiceProviderStep1RouteArgs");
    std::optional<QString> key;
    qint64 mqID = 0;
    QString mqNo;
    bool isReadOnly = false;
    bool isMQCompleted = false;
    bool isSavedDraft = false;
    qint64 stepNo = 0;
    // The logbook's common values, given when the list starts a new MQ.
    std::optional<CommonValues> commonValues;
    template <class V> void fields(V &v) const
    {
        v("key", key);
        v("mqID", mqID);
        v("mqNo", mqNo);
        v("isReadOnly", isReadOnly);
        v("isMQCompleted", isMQCompleted);
        v("isSavedDraft", isSavedDraft);
        v("stepNo", stepNo);
        v("commonValues", commonValues);
    }
};

template <FixedString ClassName>
struct MQStepRouteArgsT {
    static constexpr auto className = ClassName;
    std::optional<QString> key;
    qint64 mqID = 0;
    QString mqNo;
    bool isReadOnly = false;
    bool isMQCompleted = false;
    bool isSavedDraft = false;
    qint64 stepNo = 0;
    template <class V> void fields(V &v) const
    {
        v("key", key);
        v("mqID", mqID);
        v("mqNo", mqNo);
        v("isReadOnly", isReadOnly);
        v("isMQCompleted", isMQCompleted);
        v("isSavedDraft", isSavedDraft);
        v("stepNo", stepNo);
    }
};

template <FixedString ClassName>
struct RQStepRouteArgsT {
    static constexpr auto className = ClassName;
    std::optional<QString> key;
    qint64 rqID = 0;
    QString rqNo;
    bool isReadOnly = false;
    bool isRQCompleted = false;
    bool isSavedDraft = false;
    qint64 stepNo = 0;
    template <class V> void fields(V &v) const
    {
        v("key", key);
        v("rqID", rqID);
        v("rqNo", rqNo);
        v("isReadOnly", isReadOnly);
        v("isRQCompleted", isRQCompleted);
        v("isSavedDraft", isSavedDraft);
        v("stepNo", stepNo);
    }
};

using DQBalanceWeighingSystemStep2RouteArgs = DQStepRouteArgsT<"DQBalanceWeighingSystemStep2RouteArgs">;
using DQDocumentationStep3RouteArgs = DQStepRouteArgsT<"DQDocumentationStep3RouteArgs">;
using DQServicePerformanceStep4RouteArgs = DQStepRouteArgsT<"DQServicePerformanceStep4RouteArgs">;
using DQDecisonForBalanceStep5RouteArgs = DQStepRouteArgsT<"DQDecisonForBalanceStep5RouteArgs">;

using IQVisualCheckStep1RouteArgs = IQStepRouteArgsT<"IQVisualCheckStep1RouteArgs">;
using IQPlaceOfInstallationStep2RouteArgs = IQStepRouteArgsT<"IQPlaceOfInstallationStep2RouteArgs">;
using IQHardwareInstallationStep3RouteArgs = IQStepRouteArgsT<"IQHardwareInstallationStep3RouteArgs">;
using IQEquipmentSettingsStep4RouteArgs = IQStepRouteArgsT<"IQEquipmentSettingsStep4RouteArgs">;
using IQInitialCleaningStep5RouteArgs = IQStepRouteArgsT<"IQInitialCleaningStep5RouteArgs">;
using IQWorkInstructionsStep6RouteArgs = IQStepRouteArgsT<"IQWorkInstructionsStep6RouteArgs">;
using IQGenericRiskAnalysisStep7RouteArgs = IQStepRouteArgsT<"IQGenericRiskAnalysisStep7RouteArgs">;
using IQDeviationsStep8RouteArgs = IQStepRouteArgsT<"IQDeviationsStep8RouteArgs">;
using IQAssessmentOfDeviationStep9RouteArgs = IQStepRouteArgsT<"IQAssessmentOfDeviationStep9RouteArgs">;
using IQFinalReportStep10RouteArgs = IQStepRouteArgsT<"IQFinalReportStep10RouteArgs">;
using IQSignatureIdentificationStep11RouteArgs = IQStepRouteArgsT<"IQSignatureIdentificationStep11RouteArgs">;

using OQTestBasicFunctionStep1RouteArgs = OQStepRouteArgsT<"OQTestBasicFunctionStep1RouteArgs">;
using OQAdjustmentStep2RouteArgs = OQStepRouteArgsT<"OQAdjustmentStep2RouteArgs">;
using OQMetrologicalTestStep3RouteArgs = OQStepRouteArgsT<"OQMetrologicalTestStep3RouteArgs">;
using OQTestProtocolStep4RouteArgs = OQStepRouteArgsT<"OQTestProtocolStep4RouteArgs">;
using OQErrorMeassageStep5RouteArgs = OQStepRouteArgsT<"OQErrorMeassageStep5RouteArgs">;
using OQBridfingOfUserStep6RouteArgs = OQStepRouteArgsT<"OQBridfingOfUserStep6RouteArgs">;
using OQDeviationStep7RouteArgs = OQStepRouteArgsT<"OQDeviationStep7RouteArgs">;
using OQAssessmentOfDeviationsStep8RouteArgs = OQStepRouteArgsT<"OQAssessmentOfDeviationsStep8RouteArgs">;
using OQFinalReportStep9RouteArgs = OQStepRouteArgsT<"OQFinalReportStep9RouteArgs">;
using OQSignatureIdentificationStep10RouteArgs = OQStepRouteArgsT<"OQSignatureIdentificationStep10RouteArgs">;

using PQBasicFunctionsStep1RouteArgs = PQStepRouteArgsT<"PQBasicFunctionsStep1RouteArgs">;
using PQAcceptanceStep2RouteArgs = PQStepRouteArgsT<"PQAcceptanceStep2RouteArgs">;

using RCRoutineChecksByUserStep1RouteArgs = RCStepRouteArgsT<"RCRoutineChecksByUserStep1RouteArgs">;
using RCAcceptanceStep2RouteArgs = RCStepRouteArgsT<"RCAcceptanceStep2RouteArgs">;

using MQMaintenanceFrequencyStep2RouteArgs = MQStepRouteArgsT<"MQMaintenanceFrequencyStep2RouteArgs">;
using MQMaintenanceProtocolStep3RouteArgs = MQStepRouteArgsT<"MQMaintenanceProtocolStep3RouteArgs">;

using RQProtocolsoffailuresandrepairStep1RouteArgs =
    RQStepRouteArgsT<"RQProtocolsoffailuresandrepairStep1RouteArgs">;
using RQFinalDecommissioningStep2RouteArgs = RQStepRouteArgsT<"RQFinalDecommissioningStep2RouteArgs">;

// ---- routes ----------------------------------------------------------------

using AuthenticationRoute = PlainRoute<"AuthenticationRoute">;

// The guarded home layout; its children are shown in the nested outlet.
class HomeRoute : public PageRouteInfo {
public:
    static QString name() { return QStringLiteral("HomeRoute"); }
    explicit HomeRoute(QList<PageRouteInfo> children = {}) : PageRouteInfo(name(), {}, std::move(children)) {}
};

using DashboardRoute = ArgsRoute<"DashboardRoute", DashboardRouteArgs>;
using LogbookRoute = PlainRoute<"LogbookRoute">;
using LogBookViewRoute = ArgsRoute<"LogBookViewRoute", LogBookViewRouteArgs>;

using CreateDQRoute = PlainRoute<"CreateDQRoute">;
using DQDescriptionStep1Route = ArgsRoute<"DQDescriptionStep1Route", DQDescriptionStep1RouteArgs>;
using DQBalanceWeighingSystemStep2Route =
    ArgsRoute<"DQBalanceWeighingSystemStep2Route", DQBalanceWeighingSystemStep2RouteArgs>;
using DQDocumentationStep3Route = ArgsRoute<"DQDocumentationStep3Route", DQDocumentationStep3RouteArgs>;
using DQServicePerformanceStep4Route =
    ArgsRoute<"DQServicePerformanceStep4Route", DQServicePerformanceStep4RouteArgs>;
using DQDecisonForBalanceStep5Route = ArgsRoute<"DQDecisonForBalanceStep5Route", DQDecisonForBalanceStep5RouteArgs>;
using DQAcceptanceStep6Route = ArgsRoute<"DQAcceptanceStep6Route", DQAcceptanceStep6RouteArgs>;

using IQVisualCheckStep1Route = ArgsRoute<"IQVisualCheckStep1Route", IQVisualCheckStep1RouteArgs>;
using IQPlaceOfInstallationStep2Route =
    ArgsRoute<"IQPlaceOfInstallationStep2Route", IQPlaceOfInstallationStep2RouteArgs>;
using IQHardwareInstallationStep3Route =
    ArgsRoute<"IQHardwareInstallationStep3Route", IQHardwareInstallationStep3RouteArgs>;
using IQEquipmentSettingsStep4Route = ArgsRoute<"IQEquipmentSettingsStep4Route", IQEquipmentSettingsStep4RouteArgs>;
using IQInitialCleaningStep5Route = ArgsRoute<"IQInitialCleaningStep5Route", IQInitialCleaningStep5RouteArgs>;
using IQWorkInstructionsStep6Route = ArgsRoute<"IQWorkInstructionsStep6Route", IQWorkInstructionsStep6RouteArgs>;
using IQGenericRiskAnalysisStep7Route =
    ArgsRoute<"IQGenericRiskAnalysisStep7Route", IQGenericRiskAnalysisStep7RouteArgs>;
using IQDeviationsStep8Route = ArgsRoute<"IQDeviationsStep8Route", IQDeviationsStep8RouteArgs>;
using IQAssessmentOfDeviationStep9Route =
    ArgsRoute<"IQAssessmentOfDeviationStep9Route", IQAssessmentOfDeviationStep9RouteArgs>;
using IQFinalReportStep10Route = ArgsRoute<"IQFinalReportStep10Route", IQFinalReportStep10RouteArgs>;
using IQSignatureIdentificationStep11Route =
    ArgsRoute<"IQSignatureIdentificationStep11Route", IQSignatureIdentificationStep11RouteArgs>;

using OQTestBasicFunctionStep1Route = ArgsRoute<"OQTestBasicFunctionStep1Route", OQTestBasicFunctionStep1RouteArgs>;
using OQAdjustmentStep2Route = ArgsRoute<"OQAdjustmentStep2Route", OQAdjustmentStep2RouteArgs>;
using OQMetrologicalTestStep3Route = ArgsRoute<"OQMetrologicalTestStep3Route", OQMetrologicalTestStep3RouteArgs>;
using OQTestProtocolStep4Route = ArgsRoute<"OQTestProtocolStep4Route", OQTestProtocolStep4RouteArgs>;
using OQErrorMeassageStep5Route = ArgsRoute<"OQErrorMeassageStep5Route", OQErrorMeassageStep5RouteArgs>;
using OQBridfingOfUserStep6Route = ArgsRoute<"OQBridfingOfUserStep6Route", OQBridfingOfUserStep6RouteArgs>;
using OQDeviationStep7Route = ArgsRoute<"OQDeviationStep7Route", OQDeviationStep7RouteArgs>;
using OQAssessmentOfDeviationsStep8Route =
    ArgsRoute<"OQAssessmentOfDeviationsStep8Route", OQAssessmentOfDeviationsStep8RouteArgs>;
using OQFinalReportStep9Route = ArgsRoute<"OQFinalReportStep9Route", OQFinalReportStep9RouteArgs>;
using OQSignatureIdentificationStep10Route =
    ArgsRoute<"OQSignatureIdentificationStep10Route", OQSignatureIdentificationStep10RouteArgs>;

using PQBasicFunctionsStep1Route = ArgsRoute<"PQBasicFunctionsStep1Route", PQBasicFunctionsStep1RouteArgs>;
using PQAcceptanceStep2Route = ArgsRoute<"PQAcceptanceStep2Route", PQAcceptanceStep2RouteArgs>;

using RCRoutineChecksByUserStep1Route =
    ArgsRoute<"RCRoutineChecksByUserStep1Route", RCRoutineChecksByUserStep1RouteArgs>;
using RCAcceptanceStep2Route = ArgsRoute<"RCAcceptanceStep2Route", RCAcceptanceStep2RouteArgs>;

using QREquipmentqualificationStep1Route =
    ArgsRoute<"QREquipmentqualificationStep1Route", QREquipmentqualificationStep1RouteArgs>;
using QualificationReportStep2Route = ArgsRoute<"QualificationReportStep2Route", QualificationReportStep2RouteArgs>;

using MaintenanceQualificationListRoute = PlainRoute<"MaintenanceQualificationListRoute">;
using MQServiceProviderStep1Route = ArgsRoute<"MQServiceProviderStep1Route", MQServiceProviderStep1RouteArgs>;
using MQMaintenanceFrequencyStep2Route =
    ArgsRoute<"MQMaintenanceFrequencyStep2Route", MQMaintenanceFrequencyStep2RouteArgs>;
using MQMaintenanceProtocolStep3Route =
    ArgsRoute<"MQMaintenanceProtocolStep3Route", MQMaintenanceProtocolStep3RouteArgs>;

using RepairQualificationListRoute = PlainRoute<"RepairQualificationListRoute">;
using RQProtocolsoffailuresandrepairStep1Route =
    ArgsRoute<"RQProtocolsoffailuresandrepairStep1Route", RQProtocolsoffailuresandrepairStep1RouteArgs>;
using RQFinalDecommissioningStep2Route =
    ArgsRoute<"RQFinalDecommissioningStep2Route", RQFinalDecommissioningStep2RouteArgs>;

using TulvoSettingsRoute = PlainRoute<"TulvoSettingsRoute">;

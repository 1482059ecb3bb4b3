#pragma once

// Every route of the system and its argument record. A route is named after
// its class; a record after its route with "Args" appended. Fields are listed
// in declared order and every field has a default (identifiers and stepNo 0,
// texts empty, flags false, key, commonValues and logId absent).

#include "presentation/helpers/StepRules.h"
#include "presentation/routes/PageRouteInfo.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <type_traits>
#include <variant>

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

// ---- step routes ------------------------------------------------------------
//
// Every step route carries the step values of StepRouteValues (and key; MQ
// step 1 also commonValues). A qualification's layout says under which names
// and in which order its records list them; a record carries only the values
// its layout names.

// A field of a step route's record.
enum class StepArg { Key, ID, Number, ReadOnly, Completed, SavedDraft, StepNo, RCSkipped, CommonValues };

struct StepArgsLayout {
    const char *idName = "";         // "dqID"
    const char *completedName = "";  // "isDQCompleted"
    const char *numberName = "";     // "mqNo", "rqNo"
    std::array<StepArg, 9> order{};
    std::size_t count = 0;

    constexpr StepArgsLayout(const char *id, const char *completed, std::initializer_list<StepArg> fields,
                             const char *number = "")
        : idName(id), completedName(completed), numberName(number), count(fields.size())
    {
        std::copy(fields.begin(), fields.end(), order.begin());
    }

    constexpr bool carries(StepArg field) const
    {
        return std::find(order.begin(), order.begin() + count, field) != order.begin() + count;
    }
};

namespace steparglayouts {

using enum StepArg;

// key, the identifier, isReadOnly, the completed flag, isSavedDraft, stepNo.
inline constexpr StepArgsLayout dq{"dqID", "isDQCompleted", {Key, ID, ReadOnly, Completed, SavedDraft, StepNo}};
// DQ step 1 lists stepNo directly after the identifier.
inline constexpr StepArgsLayout dqStep1{"dqID", "isDQCompleted", {Key, ID, StepNo, ReadOnly, Completed, SavedDraft}};
// DQ step 6 lists isSavedDraft before the completed flag.
inline constexpr StepArgsLayout dqStep6{"dqID", "isDQCompleted", {Key, ID, ReadOnly, SavedDraft, Completed, StepNo}};
inline constexpr StepArgsLayout iq{"iqID", "isIQCompleted", {Key, ID, ReadOnly, Completed, SavedDraft, StepNo}};
inline constexpr StepArgsLayout oq{"oqID", "isOQCompleted", {Key, ID, ReadOnly, Completed, SavedDraft, StepNo}};
inline constexpr StepArgsLayout pq{"pqID", "isPQCompleted", {Key, ID, ReadOnly, Completed, SavedDraft, StepNo}};
inline constexpr StepArgsLayout rc{"rcID", "isRCCompleted", {Key, ID, ReadOnly, Completed, SavedDraft, StepNo}};
inline constexpr StepArgsLayout qrStep1{"qrID", "isQRCompleted",
                                        {Key, ID, ReadOnly, Completed, SavedDraft, StepNo, RCSkipped}};
// The report's second step is never read-only on its own.
inline constexpr StepArgsLayout qrStep2{"qrID", "isQRCompleted", {Key, ID, StepNo, Completed, SavedDraft, RCSkipped}};
// The logbook's common values, given when the list starts a new MQ.
inline constexpr StepArgsLayout mqStep1{
    "mqID", "isMQCompleted", {Key, ID, Number, ReadOnly, Completed, SavedDraft, StepNo, CommonValues}, "mqNo"};
inline constexpr StepArgsLayout mq{"mqID", "isMQCompleted", {Key, ID, Number, ReadOnly, Completed, SavedDraft, StepNo},
                                   "mqNo"};
inline constexpr StepArgsLayout rq{"rqID", "isRQCompleted", {Key, ID, Number, ReadOnly, Completed, SavedDraft, StepNo},
                                   "rqNo"};

} // namespace steparglayouts

// The record of a step route: `DQDocumentationStep3RouteArgs{.values = {.qualificationID = 7, .stepNo = 3}}`.
template <FixedString ClassName, const StepArgsLayout &Layout>
struct StepRouteArgs {
    static constexpr auto className = ClassName;
    static constexpr const StepArgsLayout &layout = Layout;
    static constexpr bool hasCommonValues = Layout.carries(StepArg::CommonValues);

    std::optional<QString> key;
    StepRouteValues values;
    [[no_unique_address]] std::conditional_t<hasCommonValues, std::optional<CommonValues>, std::monostate>
        commonValues{};

    // The values as this record carries them: those its layout does not name
    // keep their defaults.
    static StepRouteValues carried(StepRouteValues v)
    {
        if (!Layout.carries(StepArg::ReadOnly))
            v.isReadOnly = false;
        if (!Layout.carries(StepArg::Number))
            v.qualificationNo.clear();
        if (!Layout.carries(StepArg::RCSkipped))
            v.isRCSkipped = false;
        return v;
    }

    template <class V> void fields(V &v) const
    {
        for (std::size_t i = 0; i < Layout.count; ++i) {
            switch (Layout.order[i]) {
            case StepArg::Key:
                v("key", key);
                break;
            case StepArg::ID:
                v(Layout.idName, values.qualificationID);
                break;
            case StepArg::Number:
                v(Layout.numberName, values.qualificationNo);
                break;
            case StepArg::ReadOnly:
                v("isReadOnly", values.isReadOnly);
                break;
            case StepArg::Completed:
                v(Layout.completedName, values.isCompleted);
                break;
            case StepArg::SavedDraft:
                v("isSavedDraft", values.isSavedDraft);
                break;
            case StepArg::StepNo:
                v("stepNo", values.stepNo);
                break;
            case StepArg::RCSkipped:
                v("isRCSkipped", values.isRCSkipped);
                break;
            case StepArg::CommonValues:
                if constexpr (hasCommonValues)
                    v("commonValues", commonValues);
                break;
            }
        }
    }
};

using DQDescriptionStep1RouteArgs = StepRouteArgs<"DQDescriptionStep1RouteArgs", steparglayouts::dqStep1>;
using DQBalanceWeighingSystemStep2RouteArgs =
    StepRouteArgs<"DQBalanceWeighingSystemStep2RouteArgs", steparglayouts::dq>;
using DQDocumentationStep3RouteArgs = StepRouteArgs<"DQDocumentationStep3RouteArgs", steparglayouts::dq>;
using DQServicePerformanceStep4RouteArgs = StepRouteArgs<"DQServicePerformanceStep4RouteArgs", steparglayouts::dq>;
using DQDecisonForBalanceStep5RouteArgs = StepRouteArgs<"DQDecisonForBalanceStep5RouteArgs", steparglayouts::dq>;
using DQAcceptanceStep6RouteArgs = StepRouteArgs<"DQAcceptanceStep6RouteArgs", steparglayouts::dqStep6>;

using IQVisualCheckStep1RouteArgs = StepRouteArgs<"IQVisualCheckStep1RouteArgs", steparglayouts::iq>;
using IQPlaceOfInstallationStep2RouteArgs = StepRouteArgs<"IQPlaceOfInstallationStep2RouteArgs", steparglayouts::iq>;
using IQHardwareInstallationStep3RouteArgs = StepRouteArgs<"IQHardwareInstallationStep3RouteArgs", steparglayouts::iq>;
using IQEquipmentSettingsStep4RouteArgs = StepRouteArgs<"IQEquipmentSettingsStep4RouteArgs", steparglayouts::iq>;
using IQInitialCleaningStep5RouteArgs = StepRouteArgs<"IQInitialCleaningStep5RouteArgs", steparglayouts::iq>;
using IQWorkInstructionsStep6RouteArgs = StepRouteArgs<"IQWorkInstructionsStep6RouteArgs", steparglayouts::iq>;
using IQGenericRiskAnalysisStep7RouteArgs = StepRouteArgs<"IQGenericRiskAnalysisStep7RouteArgs", steparglayouts::iq>;
using IQDeviationsStep8RouteArgs = StepRouteArgs<"IQDeviationsStep8RouteArgs", steparglayouts::iq>;
using IQAssessmentOfDeviationStep9RouteArgs =
    StepRouteArgs<"IQAssessmentOfDeviationStep9RouteArgs", steparglayouts::iq>;
using IQFinalReportStep10RouteArgs = StepRouteArgs<"IQFinalReportStep10RouteArgs", steparglayouts::iq>;
using IQSignatureIdentificationStep11RouteArgs =
    StepRouteArgs<"IQSignatureIdentificationStep11RouteArgs", steparglayouts::iq>;

using OQTestBasicFunctionStep1RouteArgs = StepRouteArgs<"OQTestBasicFunctionStep1RouteArgs", steparglayouts::oq>;
using OQAdjustmentStep2RouteArgs = StepRouteArgs<"OQAdjustmentStep2RouteArgs", steparglayouts::oq>;
using OQMetrologicalTestStep3RouteArgs = StepRouteArgs<"OQMetrologicalTestStep3RouteArgs", steparglayouts::oq>;
using OQTestProtocolStep4RouteArgs = StepRouteArgs<"OQTestProtocolStep4RouteArgs", steparglayouts::oq>;
using OQErrorMeassageStep5RouteArgs = StepRouteArgs<"OQErrorMeassageStep5RouteArgs", steparglayouts::oq>;
using OQBridfingOfUserStep6RouteArgs = StepRouteArgs<"OQBridfingOfUserStep6RouteArgs", steparglayouts::oq>;
using OQDeviationStep7RouteArgs = StepRouteArgs<"OQDeviationStep7RouteArgs", steparglayouts::oq>;
using OQAssessmentOfDeviationsStep8RouteArgs =
    StepRouteArgs<"OQAssessmentOfDeviationsStep8RouteArgs", steparglayouts::oq>;
using OQFinalReportStep9RouteArgs = StepRouteArgs<"OQFinalReportStep9RouteArgs", steparglayouts::oq>;
using OQSignatureIdentificationStep10RouteArgs =
    StepRouteArgs<"OQSignatureIdentificationStep10RouteArgs", steparglayouts::oq>;

using PQBasicFunctionsStep1RouteArgs = StepRouteArgs<"PQBasicFunctionsStep1RouteArgs", steparglayouts::pq>;
using PQAcceptanceStep2RouteArgs = StepRouteArgs<"PQAcceptanceStep2RouteArgs", steparglayouts::pq>;

using RCRoutineChecksByUserStep1RouteArgs = StepRouteArgs<"RCRoutineChecksByUserStep1RouteArgs", steparglayouts::rc>;
using RCAcceptanceStep2RouteArgs = StepRouteArgs<"RCAcceptanceStep2RouteArgs", steparglayouts::rc>;

using QREquipmentqualificationStep1RouteArgs =
    StepRouteArgs<"QREquipmentqualificationStep1RouteArgs", steparglayouts::qrStep1>;
using QualificationReportStep2RouteArgs = StepRouteArgs<"QualificationReportStep2RouteArgs", steparglayouts::qrStep2>;

using MQServiceProviderStep1RouteArgs = StepRouteArgs<"MQServiceProviderStep1RouteArgs", steparglayouts::mqStep1>;
using MQMaintenanceFrequencyStep2RouteArgs = StepRouteArgs<"MQMaintenanceFrequencyStep2RouteArgs", steparglayouts::mq>;
using MQMaintenanceProtocolStep3RouteArgs = StepRouteArgs<"MQMaintenanceProtocolStep3RouteArgs", steparglayouts::mq>;

using RQProtocolsoffailuresandrepairStep1RouteArgs =
    StepRouteArgs<"RQProtocolsoffailuresandrepairStep1RouteArgs", steparglayouts::rq>;
using RQFinalDecommissioningStep2RouteArgs = StepRouteArgs<"RQFinalDecommissioningStep2RouteArgs", steparglayouts::rq>;

// A step route, built from its record or from the step values alone:
// `DQDocumentationStep3Route({.qualificationID = 7, .stepNo = 3})`. Values
// its record does not carry are dropped.
template <FixedString Name, class A>
class StepRoute : public ArgsRoute<Name, A> {
public:
    using Args = A;
    explicit StepRoute(Args args = {}) : ArgsRoute<Name, A>(carrying(std::move(args))) {}
    explicit StepRoute(const StepRouteValues &values) : StepRoute(Args{.values = values}) {}

private:
    static Args carrying(Args args)
    {
        args.values = Args::carried(std::move(args.values));
        return args;
    }
};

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
using DQDescriptionStep1Route = StepRoute<"DQDescriptionStep1Route", DQDescriptionStep1RouteArgs>;
using DQBalanceWeighingSystemStep2Route =
    StepRoute<"DQBalanceWeighingSystemStep2Route", DQBalanceWeighingSystemStep2RouteArgs>;
using DQDocumentationStep3Route = StepRoute<"DQDocumentationStep3Route", DQDocumentationStep3RouteArgs>;
using DQServicePerformanceStep4Route =
    StepRoute<"DQServicePerformanceStep4Route", DQServicePerformanceStep4RouteArgs>;
using DQDecisonForBalanceStep5Route = StepRoute<"DQDecisonForBalanceStep5Route", DQDecisonForBalanceStep5RouteArgs>;
using DQAcceptanceStep6Route = StepRoute<"DQAcceptanceStep6Route", DQAcceptanceStep6RouteArgs>;

using IQVisualCheckStep1Route = StepRoute<"IQVisualCheckStep1Route", IQVisualCheckStep1RouteArgs>;
using IQPlaceOfInstallationStep2Route =
    StepRoute<"IQPlaceOfInstallationStep2Route", IQPlaceOfInstallationStep2RouteArgs>;
using IQHardwareInstallationStep3Route =
    StepRoute<"IQHardwareInstallationStep3Route", IQHardwareInstallationStep3RouteArgs>;
using IQEquipmentSettingsStep4Route = StepRoute<"IQEquipmentSettingsStep4Route", IQEquipmentSettingsStep4RouteArgs>;
using IQInitialCleaningStep5Route = StepRoute<"IQInitialCleaningStep5Route", IQInitialCleaningStep5RouteArgs>;
using IQWorkInstructionsStep6Route = StepRoute<"IQWorkInstructionsStep6Route", IQWorkInstructionsStep6RouteArgs>;
using IQGenericRiskAnalysisStep7Route =
    StepRoute<"IQGenericRiskAnalysisStep7Route", IQGenericRiskAnalysisStep7RouteArgs>;
using IQDeviationsStep8Route = StepRoute<"IQDeviationsStep8Route", IQDeviationsStep8RouteArgs>;
using IQAssessmentOfDeviationStep9Route =
    StepRoute<"IQAssessmentOfDeviationStep9Route", IQAssessmentOfDeviationStep9RouteArgs>;
using IQFinalReportStep10Route = StepRoute<"IQFinalReportStep10Route", IQFinalReportStep10RouteArgs>;
using IQSignatureIdentificationStep11Route =
    StepRoute<"IQSignatureIdentificationStep11Route", IQSignatureIdentificationStep11RouteArgs>;

using OQTestBasicFunctionStep1Route = StepRoute<"OQTestBasicFunctionStep1Route", OQTestBasicFunctionStep1RouteArgs>;
using OQAdjustmentStep2Route = StepRoute<"OQAdjustmentStep2Route", OQAdjustmentStep2RouteArgs>;
using OQMetrologicalTestStep3Route = StepRoute<"OQMetrologicalTestStep3Route", OQMetrologicalTestStep3RouteArgs>;
using OQTestProtocolStep4Route = StepRoute<"OQTestProtocolStep4Route", OQTestProtocolStep4RouteArgs>;
using OQErrorMeassageStep5Route = StepRoute<"OQErrorMeassageStep5Route", OQErrorMeassageStep5RouteArgs>;
using OQBridfingOfUserStep6Route = StepRoute<"OQBridfingOfUserStep6Route", OQBridfingOfUserStep6RouteArgs>;
using OQDeviationStep7Route = StepRoute<"OQDeviationStep7Route", OQDeviationStep7RouteArgs>;
using OQAssessmentOfDeviationsStep8Route =
    StepRoute<"OQAssessmentOfDeviationsStep8Route", OQAssessmentOfDeviationsStep8RouteArgs>;
using OQFinalReportStep9Route = StepRoute<"OQFinalReportStep9Route", OQFinalReportStep9RouteArgs>;
using OQSignatureIdentificationStep10Route =
    StepRoute<"OQSignatureIdentificationStep10Route", OQSignatureIdentificationStep10RouteArgs>;

using PQBasicFunctionsStep1Route = StepRoute<"PQBasicFunctionsStep1Route", PQBasicFunctionsStep1RouteArgs>;
using PQAcceptanceStep2Route = StepRoute<"PQAcceptanceStep2Route", PQAcceptanceStep2RouteArgs>;

using RCRoutineChecksByUserStep1Route =
    StepRoute<"RCRoutineChecksByUserStep1Route", RCRoutineChecksByUserStep1RouteArgs>;
using RCAcceptanceStep2Route = StepRoute<"RCAcceptanceStep2Route", RCAcceptanceStep2RouteArgs>;

using QREquipmentqualificationStep1Route =
    StepRoute<"QREquipmentqualificationStep1Route", QREquipmentqualificationStep1RouteArgs>;
using QualificationReportStep2Route = StepRoute<"QualificationReportStep2Route", QualificationReportStep2RouteArgs>;

using MaintenanceQualificationListRoute = PlainRoute<"MaintenanceQualificationListRoute">;
using MQServiceProviderStep1Route = StepRoute<"MQServiceProviderStep1Route", MQServiceProviderStep1RouteArgs>;
using MQMaintenanceFrequencyStep2Route =
    StepRoute<"MQMaintenanceFrequencyStep2Route", MQMaintenanceFrequencyStep2RouteArgs>;
using MQMaintenanceProtocolStep3Route =
    StepRoute<"MQMaintenanceProtocolStep3Route", MQMaintenanceProtocolStep3RouteArgs>;

using RepairQualificationListRoute = PlainRoute<"RepairQualificationListRoute">;
using RQProtocolsoffailuresandrepairStep1Route =
    StepRoute<"RQProtocolsoffailuresandrepairStep1Route", RQProtocolsoffailuresandrepairStep1RouteArgs>;
using RQFinalDecommissioningStep2Route =
    StepRoute<"RQFinalDecommissioningStep2Route", RQFinalDecommissioningStep2RouteArgs>;

using TulvoSettingsRoute = PlainRoute<"TulvoSettingsRoute">;

#pragma once

// The routes of the system and their argument records. A route is named after
// its class, a step route by its step's description (the step-route table
// builds it); a record is named after its route with "Args" appended. Fields
// are listed in declared order and every field has a default (identifiers and
// stepNo 0, texts empty, flags false, key, commonValues and logId absent).

#include "presentation/routes/PageRouteInfo.h"
#include "servicelayer/steps/StepRules.h"

#include <algorithm>
#include <array>
#include <initializer_list>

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

// The record of a step route. Its class name is the route's name with "Args"
// appended; its layout says which values it carries, in which order and under
// which names. Step routes are made from the steps' descriptions through the
// step-route table (stepRoute), never by hand.
struct StepRouteArgs {
    QString routeName;
    const StepArgsLayout *layout = nullptr;
    std::optional<QString> key;
    StepRouteValues values;
    std::optional<CommonValues> commonValues;  // only where the layout names them

    // The values as a record of this layout carries them: those the layout
    // does not name keep their defaults.
    static StepRouteValues carried(const StepArgsLayout &layout, StepRouteValues v)
    {
        if (!layout.carries(StepArg::ReadOnly))
            v.isReadOnly = false;
        if (!layout.carries(StepArg::Number))
            v.qualificationNo.clear();
        if (!layout.carries(StepArg::RCSkipped))
            v.isRCSkipped = false;
        return v;
    }

    template <class V> void fields(V &v) const
    {
        for (std::size_t i = 0; i < layout->count; ++i) {
            switch (layout->order[i]) {
            case StepArg::Key:
                v("key", key);
                break;
            case StepArg::ID:
                v(layout->idName, values.qualificationID);
                break;
            case StepArg::Number:
                v(layout->numberName, values.qualificationNo);
                break;
            case StepArg::ReadOnly:
                v("isReadOnly", values.isReadOnly);
                break;
            case StepArg::Completed:
                v(layout->completedName, values.isCompleted);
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
                v("commonValues", commonValues);
                break;
            }
        }
    }
};

// Text form of a step route's record: "DQDocumentationStep3RouteArgs{key: null, dqID: 7, ...}".
inline QString routeArgsText(const StepRouteArgs &args)
{
    routeargs::TextWriter writer;
    if (args.layout)
        args.fields(writer);
    return args.routeName + QStringLiteral("Args{") + writer.parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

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
using MaintenanceQualificationListRoute = PlainRoute<"MaintenanceQualificationListRoute">;
using RepairQualificationListRoute = PlainRoute<"RepairQualificationListRoute">;

using TulvoSettingsRoute = PlainRoute<"TulvoSettingsRoute">;

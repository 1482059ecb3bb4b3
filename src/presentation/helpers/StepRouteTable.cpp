/*
 * Keeps one ordered list of step routes per qualification and answers lookups in both directions
 * from it. Going forward, a qualification and a step number pick an entry, whose function pointers
 * build the route or whose name is returned. Going back, a route's name is looked up in a hash
 * derived from the same lists, and the entry found there reads the step values out of the route. A
 * step number is nowhere stored: it is the position in the list plus one, so the order of the
 * lists is what defines the steps.
 */
#include "presentation/helpers/StepRouteTable.h"

#include <QHash>

#include <stdexcept>
#include <string>
#include <vector>

// A named namespace: the core is built in unity batches.
namespace steproutetable {

// One step route: its name, how it is built from step values and read back.
struct StepRouteEntry {
    // The key for the way back: stepsByName() indexes the entries by it, so two entries with one
    // name would leave only the later one to be found.
    QString name;
    // Plain function pointers are enough because the lambdas in routeEntry() capture nothing; the
    // route type is fixed by the template argument.
    PageRouteInfo (*build)(const StepRouteValues &values);
    StepRouteValues (*read)(const PageRouteInfo &route);
};

// Erases the route type: each instantiation yields an entry of the same struct, so routes of
// different classes can share one vector. A Route needs a static name(), a constructor taking
// StepRouteValues and an Args type with a `values` member.
template <class Route>
StepRouteEntry routeEntry()
{
    // argsOr falls back to default Args when the route carries none, so read() then gives default
    // step values instead of failing.
    return {.name = Route::name(),
            .build = [](const StepRouteValues &values) -> PageRouteInfo { return Route(values); },
            .read = [](const PageRouteInfo &route) { return route.argsOr<typename Route::Args>().values; }};
}

using Q = Qualification;

// The routes of each qualification, step 1 first.
const std::vector<StepRouteEntry> &routesOf(Q qualification)
{
    // Function statics are filled on the first call and live until the program ends, so references
    // to the lists and their entries can be handed out. Moving an entry renumbers its step: the
    // third one here is DQ step 3.
    static const std::vector<StepRouteEntry> dq{
        routeEntry<DQDescriptionStep1Route>(),       routeEntry<DQBalanceWeighingSystemStep2Route>(),
        routeEntry<DQDocumentationStep3Route>(),     routeEntry<DQServicePerformanceStep4Route>(),
        routeEntry<DQDecisonForBalanceStep5Route>(), routeEntry<DQAcceptanceStep6Route>(),
    };
    static const std::vector<StepRouteEntry> iq{
        routeEntry<IQVisualCheckStep1Route>(),           routeEntry<IQPlaceOfInstallationStep2Route>(),
        routeEntry<IQHardwareInstallationStep3Route>(),  routeEntry<IQEquipmentSettingsStep4Route>(),
        routeEntry<IQInitialCleaningStep5Route>(),       routeEntry<IQWorkInstructionsStep6Route>(),
        routeEntry<IQGenericRiskAnalysisStep7Route>(),   routeEntry<IQDeviationsStep8Route>(),
        routeEntry<IQAssessmentOfDeviationStep9Route>(), routeEntry<IQFinalReportStep10Route>(),
        routeEntry<IQSignatureIdentificationStep11Route>(),
    };
    static const std::vector<StepRouteEntry> oq{
        routeEntry<OQTestBasicFunctionStep1Route>(),      routeEntry<OQAdjustmentStep2Route>(),
        routeEntry<OQMetrologicalTestStep3Route>(),       routeEntry<OQTestProtocolStep4Route>(),
        routeEntry<OQErrorMeassageStep5Route>(),          routeEntry<OQBridfingOfUserStep6Route>(),
        routeEntry<OQDeviationStep7Route>(),              routeEntry<OQAssessmentOfDeviationsStep8Route>(),
        routeEntry<OQFinalReportStep9Route>(),            routeEntry<OQSignatureIdentificationStep10Route>(),
    };
    static const std::vector<StepRouteEntry> pq{routeEntry<PQBasicFunctionsStep1Route>(),
                                                routeEntry<PQAcceptanceStep2Route>()};
    static const std::vector<StepRouteEntry> rc{routeEntry<RCRoutineChecksByUserStep1Route>(),
                                                routeEntry<RCAcceptanceStep2Route>()};
    static const std::vector<StepRouteEntry> qr{routeEntry<QREquipmentqualificationStep1Route>(),
                                                routeEntry<QualificationReportStep2Route>()};
    static const std::vector<StepRouteEntry> mq{routeEntry<MQServiceProviderStep1Route>(),
                                                routeEntry<MQMaintenanceFrequencyStep2Route>(),
                                                routeEntry<MQMaintenanceProtocolStep3Route>()};
    static const std::vector<StepRouteEntry> rq{routeEntry<RQProtocolsoffailuresandrepairStep1Route>(),
                                                routeEntry<RQFinalDecommissioningStep2Route>()};
    // There is no default label, so a compiler that checks enum switches can point out a new
    // enumerator without a case. RQ leaves the switch and is served by the return below, which
    // also gives the function a result on every path.
    switch (qualification) {
    case Q::DQ:
        return dq;
    case Q::IQ:
        return iq;
    case Q::OQ:
        return oq;
    case Q::PQ:
        return pq;
    case Q::RC:
        return rc;
    case Q::QR:
        return qr;
    case Q::MQ:
        return mq;
    case Q::RQ:
        break;
    }
    return rq;
}

// Turns the 1-based step into a 0-based index after checking the range. With the six DQ routes,
// step 6 reads index 5, while steps 0 and 7 throw.
const StepRouteEntry &entryOf(Q qualification, int step)
{
    const std::vector<StepRouteEntry> &routes = routesOf(qualification);
    // The test for less than 1 has to come first: a negative step cast to size_t would become a
    // huge number, and step 0 would pass the size test and then index with -1.
    if (step < 1 || std::size_t(step) > routes.size())
        throw std::out_of_range("the qualification has no step " + std::to_string(step));
    return routes[std::size_t(step - 1)];
}

// Route name -> qualification and step.
const QHash<QString, std::pair<Q, int>> &stepsByName()
{
    // Built once, on the first lookup, by walking the lists of routesOf(). Only qualifications
    // listed in allQualifications() get in, so one left out there could still build its routes but
    // would not be recognised from them.
    static const QHash<QString, std::pair<Q, int>> byName = [] {
        QHash<QString, std::pair<Q, int>> names;
        for (const Q qualification : allQualifications()) {
            const std::vector<StepRouteEntry> &routes = routesOf(qualification);
            for (std::size_t i = 0; i < routes.size(); ++i)
                names.insert(routes[i].name, {qualification, int(i) + 1});
        }
        return names;
    }();
    return byName;
}

} // namespace steproutetable

using steproutetable::entryOf;

const QList<Qualification> &allQualifications()
{
    using Q = Qualification;
    // Besides giving the order to callers, this list feeds stepsByName(), so a new enumerator has
    // to be added here as well as in routesOf().
    static const QList<Q> all{Q::DQ, Q::IQ, Q::OQ, Q::PQ, Q::RC, Q::QR, Q::MQ, Q::RQ};
    return all;
}

int stepCount(Qualification qualification)
{
    return int(steproutetable::routesOf(qualification).size());
}

PageRouteInfo stepRoute(Qualification qualification, int step, const StepRouteValues &values)
{
    return entryOf(qualification, step).build(values);
}

QString stepRouteName(Qualification qualification, int step)
{
    return entryOf(qualification, step).name;
}

// The name alone decides whether this is a step route; the values are read only after it is found,
// with the reader of the matching route type.
std::optional<StepRouteTarget> stepRouteTarget(const PageRouteInfo &route)
{
    const auto &byName = steproutetable::stepsByName();
    const auto found = byName.constFind(route.routeName());
    if (found == byName.constEnd())
        return std::nullopt;
    // The pair comes from the table itself, so entryOf() below cannot throw for it.
    const auto [qualification, step] = *found;
    return StepRouteTarget{.qualification = qualification,
                           .step = step,
                           .values = entryOf(qualification, step).read(route)};
}

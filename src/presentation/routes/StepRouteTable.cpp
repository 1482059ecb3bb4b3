/*
 * Translates between step routes and the qualification, step and values they stand for. Writers
 * use registerStepRoutes, while readers go through table(), which first calls the named source
 * once so that the routes are there. Lookups by step use the per-kind lists, lookups by route use
 * the name index, and registerStepRoutes keeps the two in agreement.
 */
#include "presentation/routes/StepRouteTable.h"

#include <QHash>

#include <map>
#include <stdexcept>
#include <string>

// A named namespace: the core is built in unity batches.
namespace steproutetable {

using Q = QualificationType;

struct Table {
    std::map<Q, QList<StepRouteSpec>> routes;
    QHash<QString, std::pair<Q, int>> byName;  // route name -> qualification and step
};

// Set while the program's modules load; read only once they have.
void (*routesSource)() = nullptr;

Table &filledTable()
{
    // Kept apart from table() because the source calls registerStepRoutes while table() is still
    // initialising its static; writing through table() would enter that initialisation again.
    static Table t;
    return t;
}

// The table, filled from the source on first reading.
const Table &table()
{
    // Runs on the first read only, so a source named after that is not called.
    static const bool filled = [] {
        if (routesSource)
            routesSource();
        return true;
    }();
    (void)filled;
    return filledTable();
}

const StepRouteSpec &specOf(Q qualification, int step)
{
    const auto found = table().routes.find(qualification);
    // Steps count from 1 and the list from 0: with 6 steps, 1 to 6 are accepted and step 6 reads
    // index 5.
    if (found == table().routes.end() || step < 1 || step > found->second.size())
        throw std::out_of_range("the qualification has no step " + std::to_string(step));
    return found->second[step - 1];
}

StepRouteArgs argsOf(const PageRouteInfo &route, const StepRouteSpec &spec)
{
    // The cast gives null for a route without a record and for a record of another type; both get
    // the defaults below.
    if (auto *holder = dynamic_cast<const RouteArgsHolder<StepRouteArgs> *>(route.args()))
        return holder->value;
    return {.routeName = spec.name, .layout = spec.layout};
}

} // namespace steproutetable

void setStepRoutesSource(void (*source)())
{
    steproutetable::routesSource = source;
}

void registerStepRoutes(QualificationType qualification, QList<StepRouteSpec> routes)
{
    steproutetable::Table &t = steproutetable::filledTable();
    // The kind's old names go first, otherwise registering it again would trip over its own names
    // in the duplicate check.
    if (const auto old = t.routes.find(qualification); old != t.routes.end())
        for (const StepRouteSpec &spec : old->second)
            t.byName.remove(spec.name);
    for (int i = 0; i < routes.size(); ++i) {
        // stepRoute dereferences the layout unchecked, so a null one is refused here.
        if (!routes[i].layout)
            throw std::logic_error("the step route " + routes[i].name.toStdString() + " has no record layout");
        if (t.byName.contains(routes[i].name))
            throw std::logic_error("the step route " + routes[i].name.toStdString() + " is named twice");
        t.byName.insert(routes[i].name, {qualification, i + 1});
    }
    t.routes[qualification] = std::move(routes);
}

int stepCount(QualificationType qualification)
{
    const auto &routes = steproutetable::table().routes;
    const auto found = routes.find(qualification);
    return found == routes.end() ? 0 : int(found->second.size());
}

PageRouteInfo stepRoute(QualificationType qualification, int step, const StepRouteValues &values,
                        std::optional<CommonValues> commonValues)
{
    const StepRouteSpec &spec = steproutetable::specOf(qualification, step);
    StepRouteArgs args{.routeName = spec.name,
                       .layout = spec.layout,
                       .values = StepRouteArgs::carried(*spec.layout, values)};
    // Common values passed for a step whose record does not carry them are dropped.
    if (spec.layout->carries(StepArg::CommonValues))
        args.commonValues = std::move(commonValues);
    return PageRouteInfo(spec.name, std::make_shared<RouteArgsHolder<StepRouteArgs>>(std::move(args)));
}

QString stepRouteName(QualificationType qualification, int step)
{
    return steproutetable::specOf(qualification, step).name;
}

std::optional<StepRouteTarget> stepRouteTarget(const PageRouteInfo &route)
{
    const auto &byName = steproutetable::table().byName;
    const auto found = byName.constFind(route.routeName());
    if (found == byName.constEnd())
        return std::nullopt;
    // A name in the index has its step in the lists too, so specOf finds it.
    const auto [qualification, step] = *found;
    return StepRouteTarget{.qualification = qualification,
                           .step = step,
                           .values = steproutetable::argsOf(route, steproutetable::specOf(qualification, step)).values};
}

std::optional<StepRouteArgs> stepRouteArgs(const PageRouteInfo &route)
{
    const auto &byName = steproutetable::table().byName;
    const auto found = byName.constFind(route.routeName());
    if (found == byName.constEnd())
        return std::nullopt;
    return steproutetable::argsOf(route, steproutetable::specOf(found->first, found->second));
}

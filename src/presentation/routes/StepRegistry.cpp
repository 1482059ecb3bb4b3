/*
 * Checks the step descriptions of the qualification kinds against the kind registry, then feeds
 * the step-route table and the page registry from them. registerAll does the work behind the
 * static list in registeredQualifications; the route table reaches it through the source function
 * named at load time, and registerStepPages reaches it directly. A description that disagrees with
 * the registry ends in a std::logic_error instead of a partly usable list.
 */
#include "presentation/routes/StepRegistry.h"

#include "presentation/routes/RoutePageRegistry.h"
#include "presentation/screens/dq/DQSteps.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/screens/mq/MQSteps.h"
#include "presentation/screens/oq/OQSteps.h"
#include "presentation/screens/pq/PQSteps.h"
#include "presentation/screens/qr/QRSteps.h"
#include "presentation/screens/rc/RCSteps.h"
#include "presentation/screens/rq/RQSteps.h"

#include <stdexcept>
#include <string>

namespace stepregistry {

// Every kind's screens, in any order: registerAll puts them in the registry's.
const std::vector<const QualificationSteps *> &describedQualifications()
{
    static const std::vector<const QualificationSteps *> described{&dqSteps(), &iqSteps(), &oqSteps(), &pqSteps(),
                                                                   &rcSteps(), &qrSteps(), &mqSteps(), &rqSteps()};
    return described;
}

std::vector<RegisteredQualification> registerAll()
{
    // Equal counts rule out a surplus description; a kind without one is caught by the lookup in
    // the loop, which throws.
    if (describedQualifications().size() != qualificationtype::all.size())
        throw std::logic_error("the step descriptions do not describe the registry's qualification kinds");
    std::vector<RegisteredQualification> all;
    for (const qualificationtype::Entry &kind : qualificationtype::all) {
        const QualificationSteps *q = &describedQualification(kind.type);
        if (!q->steps)
            throw std::logic_error("the qualification " + q->code.toStdString() + " lists no steps");
        const std::vector<const StepDescription *> &steps = q->steps();
        if (int(steps.size()) != kind.lastStep)
            throw std::logic_error("the qualification " + q->code.toStdString()
                                   + " describes another number of steps than its registry entry");
        // Checked both ways: a recurring kind needs a list route, and a kind that is not recurring
        // must not have one.
        if (kind.isRecurring() != bool(q->listRoute))
            throw std::logic_error("the qualification " + q->code.toStdString()
                                   + " has a list route without being recurring, or is recurring without one");
        QList<StepRouteSpec> routes;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const StepDescription &step = *steps[i];
            // Numbers count from 1, so the description at index 0 must carry number 1. The pointer
            // comparison makes sure the step refers back to this very kind.
            if (step.qualification != q || step.number != int(i) + 1 || !step.page)
                throw std::logic_error("step " + std::to_string(i + 1) + " of " + q->code.toStdString()
                                       + " is described out of place or without its form");
            routes << StepRouteSpec{.name = step.routeName, .layout = step.routeArgsLayout()};
        }
        // Routes enter the table kind by kind, so a throw for a later kind leaves the earlier ones
        // registered; the next attempt simply replaces them.
        registerStepRoutes(kind.type, std::move(routes));
        all.push_back({q, steps});
    }
    return all;
}

void registerStepRoutesFromDescriptions()
{
    // Called for its side effect: the first call registers the routes, later ones find the list
    // already built.
    registeredQualifications();
}

// The step-route table reads the routes from the descriptions when first
// asked (not here: the descriptions' own statics may not be set up yet).
[[maybe_unused]] const bool stepRoutesSourceNamed = (setStepRoutesSource(&registerStepRoutesFromDescriptions), true);

} // namespace stepregistry

const std::vector<RegisteredQualification> &registeredQualifications()
{
    // Built once. If registerAll throws, the static stays uninitialised and the next call runs the
    // checks again.
    static const std::vector<RegisteredQualification> list = stepregistry::registerAll();
    return list;
}

const QualificationSteps &describedQualification(QualificationType type)
{
    for (const QualificationSteps *q : stepregistry::describedQualifications())
        if (q->type() == type)
            return *q;
    throw std::logic_error(std::string("the qualification kind ") + qualificationtype::entry(type).code
                           + " has no step descriptions");
}

void registerStepPages(RoutePageRegistry &pages)
{
    // The builder captures the pointer to the description, not a copy, so the descriptions must
    // live as long as the page registry.
    for (const RegisteredQualification &registered : registeredQualifications())
        for (const StepDescription *step : registered.steps)
            pages.add(step->routeName, [step](const PageRouteInfo &route) { return step->page(*step, route); });
}

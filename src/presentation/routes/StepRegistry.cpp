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

std::vector<RegisteredQualification> registerAll()
{
    std::vector<RegisteredQualification> all;
    for (const QualificationSteps *q :
         {&dqSteps(), &iqSteps(), &oqSteps(), &pqSteps(), &rcSteps(), &qrSteps(), &mqSteps(), &rqSteps()}) {
        if (!q->steps)
            throw std::logic_error("the qualification " + q->code.toStdString() + " lists no steps");
        const std::vector<const StepDescription *> &steps = q->steps();
        QList<StepRouteSpec> routes;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const StepDescription &step = *steps[i];
            if (step.qualification != q || step.number != int(i) + 1 || !step.page)
                throw std::logic_error("step " + std::to_string(i + 1) + " of " + q->code.toStdString()
                                       + " is described out of place or without its form");
            routes << StepRouteSpec{.name = step.routeName, .layout = step.routeArgsLayout()};
        }
        registerStepRoutes(q->kind, std::move(routes));
        all.push_back({q, steps});
    }
    return all;
}

void registerStepRoutesFromDescriptions()
{
    registeredQualifications();
}

// The step-route table reads the routes from the descriptions when first
// asked (not here: the descriptions' own statics may not be set up yet).
[[maybe_unused]] const bool stepRoutesSourceNamed = (setStepRoutesSource(&registerStepRoutesFromDescriptions), true);

} // namespace stepregistry

const std::vector<RegisteredQualification> &registeredQualifications()
{
    static const std::vector<RegisteredQualification> list = stepregistry::registerAll();
    return list;
}

void registerStepPages(RoutePageRegistry &pages)
{
    for (const RegisteredQualification &registered : registeredQualifications())
        for (const StepDescription *step : registered.steps)
            pages.add(step->routeName, [step](const PageRouteInfo &route) { return step->page(*step, route); });
}

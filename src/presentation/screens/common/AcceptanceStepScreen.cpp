/*
 * Builds the description of an acceptance step and the screen it opens. The description carries a
 * page factory, which fetches the acceptance, creates the screen for the route's values and leaves
 * the form to createForm. Screen and form both hold the acceptance by reference, so it has to
 * outlive them.
 */
#include "presentation/screens/common/AcceptanceStepScreen.h"

#include "presentation/screens/common/StepScreenOf.h"

AcceptanceStepScreen::AcceptanceStepScreen(const AcceptanceStep &acceptance, StepRouteValues route, QWidget *parent)
    : StepScreen(*acceptance.step, route, parent), _acceptance(acceptance)
{
}

StepForm *AcceptanceStepScreen::createForm(StepView *view)
{
    return new AcceptanceStepForm(view, _acceptance);
}

StepDescription acceptanceStepDescription(AcceptancePlace place)
{
    // Only the function is copied here, and it is called when a page is built. The description can
    // therefore be made before the acceptance that points to it.
    const auto acceptance = place.acceptance;
    std::function<QCoro::Task<Json>(QString, QString)> prefill = AcceptanceStep::loggedInUser;
    if (const std::optional<qint64> reviewerOf = place.reviewerOf) {
        // The type ID is captured by value because place is gone by the time the prefill runs.
        prefill = [previousTypeID = *reviewerOf](QString logBookID, QString userID) -> QCoro::Task<Json> {
            co_return co_await AcceptanceStep::loggedInUserWithReviewer(std::move(logBookID), std::move(userID),
                                                                        previousTypeID);
        };
    }
    StepDescription step;
    step.qualification = place.qualification;
    step.number = place.number;
    step.routeName = std::move(place.routeName);
    step.stepperTitle = std::move(place.stepperTitle);
    step.page = [acceptance](const StepDescription &, const PageRouteInfo &route) -> QWidget * {
        return new AcceptanceStepScreen(acceptance(), stepRouteValues(route));
    };
    step.routeArgs = place.routeArgs;
    step.labels = std::move(place.labels);
    step.options = {.logBookIDAsText = true, .hasEditMode = false, .load = StepLoadStyle::Prefill};
    step.stepRecordFromBody = [](const Json &body) { return body; };
    step.emptyStepRecord = [] { return Json::object(); };
    step.prefill = std::move(prefill);
    step.prefillMethod = QStringLiteral("_getUserDetails");
    return step;
}

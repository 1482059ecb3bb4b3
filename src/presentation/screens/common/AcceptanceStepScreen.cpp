#include "presentation/screens/dq/DQAcceptanceStep6Screen.h"

#include "domain/model/common/UserDetails.h"
#include "presentation/helpers/CommonHelper.h"
#include "presentation/helpers/LoaderHook.h"
#include "presentation/screens/dq/DQAcceptanceStep6Widget.h"
#include "presentation/screens/dq/DQSteps.h"
#include "repository/AuthLoginRepo.h"
#include "repository/DQRepo.h"
#include "servicelayer/data/DQData.h"
#include "servicelayer/data/LogBookData.h"

#include <QPointer>
#include <stdexcept>

DQAcceptanceStep6Screen::DQAcceptanceStep6Screen(const DQAcceptanceStep6RouteArgs &args, QWidget *parent)
    : StepScreen(dqAcceptanceStep6(), dqRouteValues(args), parent)
{
}

StepForm *DQAcceptanceStep6Screen::createForm(StepView *view)
{
    return new DQAcceptanceStep6Widget(view);
}

QString DQAcceptanceStep6Screen::loadMethod() const
{
    return isReadOnly() ? QStringLiteral("getDQDetails") : QStringLiteral("_getUserDetails");
}

// Whatever stepNo and isSavedDraft say: read-only shows the DQ, editable the user.
QCoro::Task<std::optional<StepLoad>> DQAcceptanceStep6Screen::loadStep()
{
    if (isReadOnly())
        co_return co_await _getDQDetails();
    co_return co_await _getUserDetails();
}

QCoro::Task<std::optional<StepLoad>> DQAcceptanceStep6Screen::_getDQDetails()
{
    const QPointer<QObject> screen(this);
    const QString logBookID = this->logBookID();
    const StepRouteValues route = this->route();
    LoaderHook::show(screen);
    Json data;
    if (co_await StepFlow::isOffline()) {
        const DQView view = co_await DQData().getDQDetails(logBookID);
        data = view.data ? view.data->toJson() : Json();
    } else {
        Json request = Json::object();
        request["language"] = (co_await CommonHelper::getCurrentLanguage()).toStdString();
        request["logBookID"] = logBookID.toStdString();
        request["designQualificationID"] = route.qualificationID;
        request["stepNo"] = 6;
        const DQView view = co_await DQRepo().getDQDetails(std::move(request));
        data = view.data ? view.data->toJson() : Json();
    }
    LoaderHook::dismiss(screen);
    if (!data.is_object())
        co_return std::nullopt;
    StepLoad load;
    load.isReadOnly = true;
    load.stepRecord = data;
    load.qualificationRecord = data;
    co_return load;
}

QCoro::Task<std::optional<StepLoad>> DQAcceptanceStep6Screen::_getUserDetails()
{
    const QPointer<QObject> screen(this);
    const QString userID = this->userID();
    LoaderHook::show(screen);
    User answer;
    if (co_await StepFlow::isOffline())
        answer = co_await LogBookData().getUserDetails(userID);
    else
        answer = co_await AuthLoginRepo().getLoggedInUserDetails(userID);
    if (!answer.data || !answer.data->firstName || !answer.data->lastName || !answer.data->signature)
        throw std::runtime_error("the logged-in user has no first name, last name or signature");
    LoaderHook::dismiss(screen);
    StepLoad load;
    load.isReadOnly = false;
    load.stepRecord = answer.data->toJson();
    co_return load;
}

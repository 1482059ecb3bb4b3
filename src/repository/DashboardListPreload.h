#pragma once

#include "domain/model/common/Json.h"
#include "domain/model/dashboard/DashboardView.h"

#include <QCoro/QCoroTask>
#include <optional>

// The dashboard's first list page asked for ahead of the dashboard. A login
// sends it as soon as the server has taken the credentials, so that the
// answer travels while the session is written and the home frame is built,
// and the dashboard opens with its rows instead of a placeholder.
//
// The offer lasts as long as the object that made it (on the main thread;
// one at a time, the newer replaces the older). While it lasts, a dashboard
// that loads exactly the same request takes it, once, instead of sending the
// request again. An answer that failed is not offered: the dashboard sends
// its own request and shows that one's failure where it shows its errors.
class DashboardListPreload {
public:
    // Sends the request now.
    explicit DashboardListPreload(Json request);
    // Withdraws the offer if it was not taken; an answer still on its way is
    // dropped when it comes.
    ~DashboardListPreload();
    DashboardListPreload(const DashboardListPreload &) = delete;
    DashboardListPreload &operator=(const DashboardListPreload &) = delete;

    // The answer offered for this very request, once: it gives the list page,
    // or nothing when the request failed. Nothing is offered for any other
    // request, or when no offer lasts.
    static std::optional<QCoro::Task<std::optional<DashboardView>>> take(const Json &request);

private:
    Json _request;
    QCoro::Task<std::optional<DashboardView>> _answer;
};

#include "repository/DashboardListPreload.h"

#include "repository/LogBookRepo.h"

#include <utility>

namespace {

DashboardListPreload *offered = nullptr;

// The list page, or nothing when the request failed: the dashboard then asks
// again and reports its own attempt.
QCoro::Task<std::optional<DashboardView>> firstPage(Json request)
{
    try {
        co_return co_await LogBookRepo().getQualificationsList(std::move(request));
    } catch (...) {
        co_return std::nullopt;
    }
}

} // namespace

DashboardListPreload::DashboardListPreload(Json request)
    : _request(std::move(request)), _answer(firstPage(_request))
{
    offered = this;
}

DashboardListPreload::~DashboardListPreload()
{
    if (offered == this)
        offered = nullptr;
}

std::optional<QCoro::Task<std::optional<DashboardView>>> DashboardListPreload::take(const Json &request)
{
    if (!offered || offered->_request != request)
        return std::nullopt;
    // Once: the offer ends as it is taken.
    return std::move(std::exchange(offered, nullptr)->_answer);
}

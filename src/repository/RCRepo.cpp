#include "RCRepo.h"

#include "RepositoryAnswer.h"

using repository::postFor;
using repository::putFor;
using repository::stepPath;

QCoro::Task<TulvoResponse> RCRepo::updateRCStep1(Json body)
{
    co_return co_await postFor<TulvoResponse>(QStringLiteral("api/v1/RC"), std::move(body));
}

QCoro::Task<RCView> RCRepo::getRC(Json detailsRequest)
{
    co_return co_await postFor<RCView>(QStringLiteral("api/v1/RC/Details"), std::move(detailsRequest));
}

QCoro::Task<TulvoResponse> RCRepo::syncRC(Json body)
{
    co_return co_await postFor<TulvoResponse>(QStringLiteral("api/v1/RC/Sync"), std::move(body));
}

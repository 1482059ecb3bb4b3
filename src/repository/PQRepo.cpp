#include "PQRepo.h"

#include "RepositoryAnswer.h"

using repository::postFor;
using repository::putFor;
using repository::stepPath;

QCoro::Task<TulvoResponse> PQRepo::updatePQStep1(Json body)
{
    co_return co_await postFor<TulvoResponse>(stepPath(QStringLiteral("PQ"), 1), std::move(body));
}

QCoro::Task<PQView> PQRepo::getPQ(Json detailsRequest)
{
    co_return co_await postFor<PQView>(QStringLiteral("api/v1/PQ"), std::move(detailsRequest));
}

QCoro::Task<TulvoResponse> PQRepo::syncPQ(Json body)
{
    co_return co_await postFor<TulvoResponse>(QStringLiteral("api/v1/PQ/Sync"), std::move(body));
}

/*
 * Carries the performance qualification requests: its single step, the read of the full record and
 * the sync of one made offline. Both writes are keyed POSTs, and the read is an unkeyed one.
 */
#include "PQRepo.h"

#include "RepositoryAnswer.h"

using repository::postFor;
using repository::stepPath;
using repository::postOnceFor;

QCoro::Task<TulvoResponse> PQRepo::updatePQStep1(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(stepPath(QStringLiteral("PQ"), 1), std::move(body), std::move(key));
}

// A JSON null answer gives an empty PQView rather than an error.
QCoro::Task<PQView> PQRepo::getPQ(Json detailsRequest)
{
    co_return co_await postFor<PQView>(QStringLiteral("api/v1/PQ"), std::move(detailsRequest));
}

QCoro::Task<TulvoResponse> PQRepo::syncPQ(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(QStringLiteral("api/v1/PQ/Sync"), std::move(body), std::move(key));
}

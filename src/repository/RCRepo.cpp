/*
 * Carries the routine check requests: a keyed POST to save, an unkeyed POST to read and a keyed
 * POST to sync checks made offline. The paths are written out in full, since none has a step
 * segment.
 */
#include "RCRepo.h"

#include "RepositoryAnswer.h"

using repository::postFor;
using repository::stepPath;
using repository::postOnceFor;

QCoro::Task<TulvoResponse> RCRepo::updateRCStep1(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(QStringLiteral("api/v1/RC"), std::move(body), std::move(key));
}

// Reads from its own Details path, because the plain api/v1/RC path is the one that saves.
QCoro::Task<RCView> RCRepo::getRC(Json detailsRequest)
{
    co_return co_await postFor<RCView>(QStringLiteral("api/v1/RC/Details"), std::move(detailsRequest));
}

QCoro::Task<TulvoResponse> RCRepo::syncRC(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(QStringLiteral("api/v1/RC/Sync"), std::move(body), std::move(key));
}

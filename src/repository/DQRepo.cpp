/*
 * Ties each design qualification operation to its path and hands it to a shared request helper,
 * which gives back the answer as the named type. Writes carry a RequestKey, as a POST to create or
 * sync and a PUT for the steps; reading the details is a POST without a key.
 */
#include "DQRepo.h"

#include "RepositoryAnswer.h"

using repository::postFor;
using repository::stepPath;
using repository::postOnceFor;
using repository::putOnceFor;

QCoro::Task<TulvoResponse> DQRepo::createDQ(Json body, RequestKey key)
{
    // Body and key are by-value parameters held in the coroutine's frame, so they can be moved on
    // from here.
    co_return co_await postOnceFor<TulvoResponse>(QStringLiteral("api/v1/DQ"), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> DQRepo::updateDQStep1(Json body, RequestKey key)
{
    // The step number appears only in the path; a body meant for another step is not noticed here.
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("DQ"), 1), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> DQRepo::updateDQStep2(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("DQ"), 2), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> DQRepo::updateDQStep3(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("DQ"), 3), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> DQRepo::updateDQStep4(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("DQ"), 4), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> DQRepo::updateDQStep5(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("DQ"), 5), std::move(body), std::move(key));
}

QCoro::Task<DQView> DQRepo::getDQDetails(Json detailsRequest)
{
    co_return co_await postFor<DQView>(QStringLiteral("api/v1/DQ/Details"), std::move(detailsRequest));
}

QCoro::Task<TulvoResponse> DQRepo::syncDQ(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(QStringLiteral("api/v1/DQ/Sync"), std::move(body), std::move(key));
}

/*
 * Carries the repair qualification requests: list, two steps, full record and offline sync. Step 1
 * creates the record by POST and step 2 changes it by PUT, so they must run in that order. Writes
 * are keyed, reads are not.
 */
#include "RQRepo.h"

#include "RepositoryAnswer.h"

using repository::postFor;
using repository::stepPath;
using repository::postOnceFor;
using repository::putOnceFor;

// The language segment is added by the helper, so only the logbook number is passed.
QCoro::Task<RQList> RQRepo::getRQList(qint64 logBookID)
{
    co_return co_await repository::getWithLanguageFor<RQList>(QStringLiteral("api/v1/RQ"),
                                                          QString::number(logBookID));
}

QCoro::Task<TulvoResponse> RQRepo::createRQStep1(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(stepPath(QStringLiteral("RQ"), 1), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> RQRepo::updateRQStep2(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("RQ"), 2), std::move(body), std::move(key));
}

QCoro::Task<RQView> RQRepo::getRQ(Json detailsRequest)
{
    co_return co_await postFor<RQView>(QStringLiteral("api/v1/RQ"), std::move(detailsRequest));
}

QCoro::Task<TulvoResponse> RQRepo::syncRQ(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(QStringLiteral("api/v1/RQ/Sync"), std::move(body), std::move(key));
}

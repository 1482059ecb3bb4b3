/*
 * Carries the maintenance qualification requests, from listing a logbook's records to creating,
 * updating, reading and syncing one. Writes pass the caller's RequestKey to the send-once helpers,
 * while the two reads go without a key. Step 1 creates the record with a POST and the later steps
 * change it with PUTs, so step 1 has to come first.
 */
#include "MQRepo.h"

#include "RepositoryAnswer.h"

using repository::postFor;
using repository::stepPath;
using repository::postOnceFor;
using repository::putOnceFor;

// The number becomes text because path segments are strings; logbook 12 in English asks for
// api/v1/MQ/12/en.
QCoro::Task<MQList> MQRepo::getMQList(qint64 logBookID)
{
    co_return co_await repository::getWithLanguageFor<MQList>(QStringLiteral("api/v1/MQ"),
                                                          QString::number(logBookID));
}

QCoro::Task<TulvoResponse> MQRepo::createMQStep1(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(stepPath(QStringLiteral("MQ"), 1), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> MQRepo::updateMQStep2(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("MQ"), 2), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> MQRepo::updateMQStep3(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("MQ"), 3), std::move(body), std::move(key));
}

// Reads by POST, so the selection travels in the body and a repeat changes nothing.
QCoro::Task<MQView> MQRepo::getMQ(Json detailsRequest)
{
    co_return co_await postFor<MQView>(QStringLiteral("api/v1/MQ"), std::move(detailsRequest));
}

QCoro::Task<TulvoResponse> MQRepo::syncMQ(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(QStringLiteral("api/v1/MQ/Sync"), std::move(body), std::move(key));
}

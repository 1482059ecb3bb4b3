/*
 * Carries the operational qualification requests: ten steps, the full record, its deviations and
 * the sync of a record made offline. Step 1 creates the record with a POST, and steps 2 to 10 send
 * PUTs that differ only in the number given to stepPath(). Writes go through the send-once helpers
 * with the caller's key; the two reads carry none. No order of steps is enforced here, so callers
 * must create the record before they update it.
 */
#include "OQRepo.h"

#include "RepositoryAnswer.h"

using repository::postFor;
using repository::stepPath;
using repository::postOnceFor;
using repository::putOnceFor;

// The only step sent as a POST, because the record does not exist yet; its answer brings the
// identifier of the new one.
QCoro::Task<TulvoResponse> OQRepo::createOQStep1(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(stepPath(QStringLiteral("OQ"), 1), std::move(body), std::move(key));
}

// The number passed to stepPath() picks the endpoint, so it must match the method name: 2 gives
// api/v1/OQ/Step2. The same holds for the steps below.
QCoro::Task<TulvoResponse> OQRepo::updateOQStep2(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("OQ"), 2), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> OQRepo::updateOQStep3(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("OQ"), 3), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> OQRepo::updateOQStep4(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("OQ"), 4), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> OQRepo::updateOQStep5(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("OQ"), 5), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> OQRepo::updateOQStep6(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("OQ"), 6), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> OQRepo::updateOQStep7(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("OQ"), 7), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> OQRepo::updateOQStep8(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("OQ"), 8), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> OQRepo::updateOQStep9(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("OQ"), 9), std::move(body), std::move(key));
}

// Two digits need no special care, as the number is written without padding: api/v1/OQ/Step10.
QCoro::Task<TulvoResponse> OQRepo::updateOQStep10(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("OQ"), 10), std::move(body), std::move(key));
}

// A read sent as a POST because its selection is in the body; a JSON null answer gives an empty
// OQView.
QCoro::Task<OQView> OQRepo::getOQ(Json detailsRequest)
{
    co_return co_await postFor<OQView>(QStringLiteral("api/v1/OQ"), std::move(detailsRequest));
}

// The order of the two numbers is the order of the path segments, and both are qint64, so swapped
// arguments would compile and ask for the wrong record.
QCoro::Task<GetAssessmentDeviation> OQRepo::getDeviation(qint64 logBookID, qint64 operationQualificationID)
{
    co_return co_await repository::getWithLanguageFor<GetAssessmentDeviation>(
        QStringLiteral("api/v1/OQ/Deviations"), QString::number(logBookID), QString::number(operationQualificationID));
}

QCoro::Task<TulvoResponse> OQRepo::syncOQ(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(QStringLiteral("api/v1/OQ/Sync"), std::move(body), std::move(key));
}

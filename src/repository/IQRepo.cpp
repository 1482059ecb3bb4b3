/*
 * Sends the steps, reads and offline records of an installation qualification through the shared
 * repository helpers and returns their decoded answers. Writes pass a RequestKey along, reads do
 * not. No state is kept between calls, so the order of the steps is the caller's to keep: step 1
 * comes first, as its answer brings the new identifier.
 */
#include "IQRepo.h"

#include "RepositoryAnswer.h"

using repository::postFor;
using repository::stepPath;
using repository::postOnceFor;
using repository::putOnceFor;

QCoro::Task<TulvoResponse> IQRepo::createIQStep1(Json body, RequestKey key)
{
    // The one step sent with the POST helper: there is no record yet for a PUT to update.
    co_return co_await postOnceFor<TulvoResponse>(stepPath(QStringLiteral("IQ"), 1), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> IQRepo::updateIQStep2(Json body, RequestKey key)
{
    // From here to step 11 the methods differ only in the number given to stepPath, which must
    // match the method's name.
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("IQ"), 2), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> IQRepo::updateIQStep3(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("IQ"), 3), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> IQRepo::updateIQStep4(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("IQ"), 4), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> IQRepo::updateIQStep5(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("IQ"), 5), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> IQRepo::updateIQStep6(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("IQ"), 6), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> IQRepo::updateIQStep7(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("IQ"), 7), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> IQRepo::updateIQStep8(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("IQ"), 8), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> IQRepo::updateIQStep9(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("IQ"), 9), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> IQRepo::updateIQStep10(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("IQ"), 10), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> IQRepo::updateIQStep11(Json body, RequestKey key)
{
    co_return co_await putOnceFor<TulvoResponse>(stepPath(QStringLiteral("IQ"), 11), std::move(body), std::move(key));
}

QCoro::Task<IQView> IQRepo::getIQ(Json detailsRequest)
{
    // A POST to the bare path reads here, whereas in DQRepo the bare path creates and "Details"
    // reads.
    co_return co_await postFor<IQView>(QStringLiteral("api/v1/IQ"), std::move(detailsRequest));
}

QCoro::Task<GetAssessmentDeviation> IQRepo::getDeviation(qint64 logBookID, qint64 installationQualificationID)
{
    // The order of the identifiers matters: logbook 12 and qualification 7 give
    // "api/v1/IQ/Deviations/12/7" plus the language. Both are qint64, so the compiler would accept
    // them swapped.
    co_return co_await repository::getWithLanguageFor<GetAssessmentDeviation>(
        QStringLiteral("api/v1/IQ/Deviations"), QString::number(logBookID), QString::number(installationQualificationID));
}

QCoro::Task<TulvoResponse> IQRepo::syncIQ(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(QStringLiteral("api/v1/IQ/Sync"), std::move(body), std::move(key));
}

/*
 * Carries the qualification report requests: the step, the read, the chain status, the maintenance
 * schedule and the offline sync. The writes are keyed POSTs whose answers are decoded unchanged.
 * Only the read of the report reshapes its answer.
 */
#include "QRRepo.h"

#include "RepositoryAnswer.h"

using repository::stepPath;
using repository::postOnceFor;

QCoro::Task<TulvoResponse> QRRepo::updateQRStep1(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(stepPath(QStringLiteral("QR"), 1), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> QRRepo::getQR(Json detailsRequest)
{
    // Posted directly instead of through a decoding helper, because the raw answer is needed to
    // test for data and to pick that part out.
    const Json answer = co_await APIManager::post(QStringLiteral("api/v1/QR"), std::move(detailsRequest));
    // An absent isSavedForLater reads as false, so an empty step is not a draft.
    QualificationReportDetails report;
    // hasData() has to be asked first: indexing a const Json with an absent key is undefined.
    report.qualificationReportStep1 = repository::hasData(answer)
        ? EquipmentQualification::fromJson(answer["data"])
        : EquipmentQualification{};
    // The record goes back to JSON so that callers receive it in the same response type as from
    // the other operations.
    TulvoResponse result;
    result.data = report.toJson();
    co_return result;
}

// Unlike getQR(), this is decoded from the whole answer, not from its "data" part.
QCoro::Task<QualificationReportDetails> QRRepo::getQualificationReportDetails(qint64 logBookID)
{
    co_return co_await repository::getWithLanguageFor<QualificationReportDetails>(
        QStringLiteral("api/v1/LogBook/Report"), QString::number(logBookID));
}

QCoro::Task<TulvoResponse> QRRepo::updateScheduleMaintenance(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(QStringLiteral("api/v1/QR/Maintenance"), std::move(body), std::move(key));
}

QCoro::Task<TulvoResponse> QRRepo::syncQR(Json body, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(QStringLiteral("api/v1/QR/Sync"), std::move(body), std::move(key));
}

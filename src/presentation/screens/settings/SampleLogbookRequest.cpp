/*
 * Fetches the sample logbook's envelope with one GET and parses the reply into a TulvoResponse.
 */
#include "presentation/screens/settings/SampleLogbookRequest.h"

#include "servicelayer/networking/APIManager.h"

QCoro::Task<TulvoResponse> requestSampleLogbook()
{
    co_return TulvoResponse::fromJson(co_await APIManager::get(QStringLiteral("api/v1/LogBook/Sample")));
}

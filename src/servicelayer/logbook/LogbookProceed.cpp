/*
 * Takes a newly created logbook into online or offline work and later reads its start data back.
 * The two halves meet in the stored "isOffline" text: proceed writes it, and loadStartData reads
 * it to choose between the local database and the server. Both coroutines take their arguments by
 * value, because a reference could dangle once the coroutine is suspended.
 */
#include "LogbookProceed.h"

#include "domain/providers/LayoutProvider.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/InterfaceLanguage.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <stdexcept>

namespace {

// Null and the empty string both count as no data; an empty object, an empty array or false passes
// as data.
bool carriesData(const Json &data)
{
    return !data.is_null() && !(data.is_string() && data.get_ref<const std::string &>().empty());
}

// Built outside the coroutine: nothing braced inside an await (CoroutineRules.h).
Json modeRequest(const QString &logBookID, bool isOffline)
{
    Json request = Json::object();
    request["logBookID"] = logBookID.toStdString();
    request["isOffline"] = isOffline;
    return request;
}

} // namespace

LogBookStatusDetails LogbookProceed::offlineStatusRecord(const NewLogbook &logbook, const QString &language)
{
    LogBookStatusDetails status = LogBookData::firstProgressRecord(logbook.record, language);
    status.logBookID = logbook.id;
    status.logBookNumber = logbook.number;
    return status;
}

QCoro::Task<> LogbookProceed::proceed(NewLogbook logbook, bool isOffline)
{
    // Without a current layout the indicator is skipped and the remaining steps still run.
    if (LayoutProvider *layout = LayoutProvider::current())
        layout->setIndicatorMode(isOffline);

    if (isOffline) {
        const QString language = co_await InterfaceLanguage::getCurrentLanguage();
        LogBookData store;
        // The first progress record is written with the logbook's row.
        co_await store.insertLogBookData(logbook.record, offlineStatusRecord(logbook, language));
        co_await store.updateAttachment(logbook.id, logbook.localAttachmentId);
    }

    // Written after the local rows, so a failure while storing them leaves the previously stored
    // mode in force for loadStartData.
    co_await TulvoLocalStorage::writeToStore(QStringLiteral("isOffline"),
                                             isOffline ? QStringLiteral("true") : QStringLiteral("false"));

    const TulvoResponse answer = co_await LogBookRepo().updateLogbookMode(modeRequest(logbook.id, isOffline));
    if (!carriesData(answer.data))
        throw std::runtime_error("the server did not confirm the logbook's mode");
}

QCoro::Task<std::optional<LogBookDetails>> LogbookProceed::loadStartData(QString logBookID)
{
    const std::optional<QString> mode = co_await TulvoLocalStorage::readFromStore(QStringLiteral("isOffline"));
    // An absent entry compares unequal to "true", so a mode that was never stored leads to the
    // server, as "false" does.
    if (mode == QLatin1String("true")) {
        const LogBook stored = co_await LogBookData().getLogbookStartOff(logBookID);
        co_return stored.data;
    }
    const std::optional<LogBook> answer = co_await LogBookRepo().getLogBook(logBookID);
    if (!answer)
        co_return std::nullopt;
    co_return answer->data;
}

/*
 * Turns each logbook operation into one HTTP request and decodes the answer into a typed result.
 * An operation first tests its guard, if it has one, then awaits the request through the
 * repository helpers or APIManager, and the decoded value travels back through the coroutine.
 * Writes that must not be repeated carry the caller's RequestKey; reads and repeatable writes
 * carry none. The class keeps no state between calls, so operations need no particular order. An
 * empty optional means that a guard held, whereas an empty answer from the server gives a
 * default-built result.
 */
#include "LogBookRepo.h"

#include "RepositoryAnswer.h"
#include "domain/model/common/RecordErrors.h"

using repository::decodeAnswer;
using repository::decodeWhenData;
using repository::getWithLanguageFor;
using repository::postFor;
using repository::postOnceFor;

namespace {

// A list row the dashboard cannot act on makes the page unusable: every row
// names its logbook (each of its actions works on it) and carries the two
// flags the list reads (the maintenance notice, the sample mark). A row
// without them is refused with the whole answer, so the list shows its
// failed load instead of rows whose actions open nothing.
void requireRowFields(const DashboardView &view)
{
    // An answer without data or without a list has no rows to check and is accepted as it is.
    if (!view.data || !view.data->filteredList)
        return;
    const std::vector<FilteredList> &rows = *view.data->filteredList;
    // Counted by index because the error names the row from 1: a gap in rows[0] is reported as row
    // 1.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FilteredList &row = rows[i];
        const char *missing = nullptr;
        // The tests stop at the first gap, so a row lacking all three values is reported for
        // logBookID alone.
        if (!row.logBookID)
            missing = "logBookID";
        else if (!row.isMaintenanceReminderAvailable)
            missing = "isMaintenanceReminderAvailable";
        else if (!row.isSampleLogBook)
            missing = "isSampleLogBook";
        if (missing)
            throw JsonTypeError("type error: row " + std::to_string(i + 1) + " of the logbook list has no \""
                                + missing + "\"");
    }
}

} // namespace

QCoro::Task<DashboardView> LogBookRepo::getQualificationsList(Json request)
{
    DashboardView view = co_await postFor<DashboardView>(QStringLiteral("api/v1/Dashboard"), std::move(request));
    // Must run before the view is handed out: a throw here reaches the awaiting caller in place of
    // the view, so no partly usable list gets through.
    requireRowFields(view);
    co_return view;
}

// The rows that come back are not put through requireRowFields(); only getQualificationsList()
// does that.
QCoro::Task<std::optional<DashboardView>> LogBookRepo::getColumnFiltersList(QString columnName)
{
    if (columnName == QLatin1String("0"))
        co_return std::nullopt;
    // The decoded view is wrapped in the optional even when the server sent a JSON null, so the
    // caller sees an empty view then and not std::nullopt.
    co_return co_await getWithLanguageFor<DashboardView>(QStringLiteral("api/v1/LogBook/Dashboard/ColumnValues"),
                                                         columnName);
}

QCoro::Task<DashboardView> LogBookRepo::getSelectedValuesList(Json request)
{
    co_return co_await postFor<DashboardView>(QStringLiteral("api/v1/LogBook/Dashboard/SelectedValues"),
                                              std::move(request));
}

// Uses the keyed helper because repeating a creation is not harmless; postFor() is kept for reads
// and for writes that a repeat does not change.
QCoro::Task<TulvoResponse> LogBookRepo::createLogBook(Json request, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(QStringLiteral("api/v1/LogBook/Create"), std::move(request), std::move(key));
}

// Gives three outcomes: std::nullopt without a request for an empty identifier, an empty LogBook
// when the answer has no usable data, and the decoded one otherwise.
QCoro::Task<std::optional<LogBook>> LogBookRepo::getLogBook(QString logBookID)
{
    if (logBookID.isEmpty())
        co_return std::nullopt;
    // The language is read here, not by getWithLanguageFor(), because that helper decodes every
    // answer that is not null, while this method needs the raw answer for the data test.
    const QString language = co_await repository::currentLanguage();
    const Json answer = co_await APIManager::get(QStringLiteral("api/v1/LogBook"), repository::segments(logBookID, language));
    // An answer such as {"data": null} or {"data": {}} never reaches LogBook::fromJson().
    co_return decodeWhenData<LogBook>(answer);
}

QCoro::Task<std::optional<LogBookStatus>> LogBookRepo::getLogBookStatus(QString logBookID)
{
    if (logBookID.isEmpty())
        co_return std::nullopt;
    const QString language = co_await repository::currentLanguage();
    const Json answer = co_await APIManager::get(QStringLiteral("api/v1/LogBook/Status"), repository::segments(logBookID, language));
    // Decoded as in getLogBook(): without data the caller gets an empty status, not an error.
    co_return decodeWhenData<LogBookStatus>(answer);
}

// The two identifiers together choose the outcome. Logbook "" or "0" with type "0" gives nothing,
// "" with type "3" throws, and "0" with type "3" or "12" with type "0" is sent to the server.
QCoro::Task<std::optional<TulvoResponse>> LogBookRepo::getQualificationStatus(QString logBookID,
                                                                              QString qualificationTypeID)
{
    const bool noLogBook = logBookID.isEmpty() || logBookID == QLatin1String("0");
    if (noLogBook && qualificationTypeID == QLatin1String("0"))
        co_return std::nullopt;
    // Reached with an empty identifier only when the type is not "0", since the guard above took
    // the other case. It keeps an empty segment out of the path.
    if (logBookID.isEmpty())
        throw ArgumentError("qualification status asked without a logbook identifier");
    const Json answer =
        co_await APIManager::get(QStringLiteral("api/v1/LogBook/Step"), repository::segments(logBookID, qualificationTypeID));
    co_return decodeWhenData<TulvoResponse>(answer);
}

// Sent without a key, which putFor() allows only because setting the same mode twice leaves the
// same result.
QCoro::Task<TulvoResponse> LogBookRepo::updateLogbookMode(Json request)
{
    co_return co_await repository::putFor<TulvoResponse>(QStringLiteral("api/v1/LogBook/UpdateLogBookMode"),
                                                         std::move(request));
}

QCoro::Task<std::optional<TulvoResponse>> LogBookRepo::getCommonValues(QString logBookID)
{
    if (logBookID == QLatin1String("0"))
        co_return std::nullopt;
    co_return co_await getWithLanguageFor<TulvoResponse>(QStringLiteral("api/v1/LogBook/CommonValues"), logBookID);
}

QCoro::Task<std::optional<TulvoResponse>> LogBookRepo::getLogBookDocument(QString logBookID)
{
    if (logBookID.isEmpty())
        co_return std::nullopt;
    co_return co_await getWithLanguageFor<TulvoResponse>(QStringLiteral("api/v1/Document"), logBookID);
}

// Both texts are tested before sending, since each fills a path segment of its own. The argument
// order below is the segment order, with the language added last by the helper.
QCoro::Task<std::optional<TulvoResponse>> LogBookRepo::sendEmail(QString logBookID, QString emailIds)
{
    if (logBookID.isEmpty() || emailIds.isEmpty())
        co_return std::nullopt;
    co_return co_await getWithLanguageFor<TulvoResponse>(QStringLiteral("api/v1/EmailLogBookPDF"),
                                                         logBookID, emailIds);
}

// Carries a key like the other writes that must go out once; the same operation serves the
// different review kinds, which only the body tells apart.
QCoro::Task<TulvoResponse> LogBookRepo::reviewLogBook(Json request, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(QStringLiteral("api/v1/LogBook/Review"), std::move(request), std::move(key));
}

// A POST that only reads, so it needs no key.
QCoro::Task<TulvoResponse> LogBookRepo::getQualificationReviewer(Json request)
{
    co_return co_await postFor<TulvoResponse>(QStringLiteral("api/v1/LogBook/Reviewer"), std::move(request));
}

// The key belongs to this one edit; the body already holds both the field and its transaction, so
// they travel in a single request.
QCoro::Task<TulvoResponse> LogBookRepo::editQualification(Json request, RequestKey key)
{
    co_return co_await postOnceFor<TulvoResponse>(QStringLiteral("api/v1/LogBook/Qualification"), std::move(request), std::move(key));
}

QCoro::Task<TulvoResponse> LogBookRepo::getTransaction(Json request)
{
    co_return co_await postFor<TulvoResponse>(QStringLiteral("api/v1/LogBook/QualificationTransactions"),
                                              std::move(request));
}

// The path takes neither an identifier nor a language, so the answer is fetched directly and
// decoded with decodeAnswer().
QCoro::Task<TulvoResponse> LogBookRepo::getManufacturers()
{
    co_return decodeAnswer<TulvoResponse>(co_await APIManager::get(QStringLiteral("api/v1/LogBook/Manufacturer")));
}

// The manufacturer is the only path parameter, which is why getWithLanguageFor() is not used: it
// would append a language segment.
QCoro::Task<std::optional<TulvoResponse>> LogBookRepo::getEquipmentTypes(QString manufacturerID)
{
    if (manufacturerID == QLatin1String("0"))
        co_return std::nullopt;
    co_return decodeAnswer<TulvoResponse>(
        co_await APIManager::get(QStringLiteral("api/v1/LogBook/EquipmentTypes"), manufacturerID));
}

// Guards against an empty text, where getEquipmentTypes() guards against "0"; the two look-ups
// mark "nothing chosen" differently.
QCoro::Task<std::optional<TulvoResponse>> LogBookRepo::getModelType(QString equipmentType)
{
    if (equipmentType.isEmpty())
        co_return std::nullopt;
    co_return decodeAnswer<TulvoResponse>(
        co_await APIManager::get(QStringLiteral("api/v1/LogBook/Models"), equipmentType));
}

QCoro::Task<std::optional<EquipmentRanges>> LogBookRepo::getEquipmentRanges(QString equipmentType)
{
    if (equipmentType.isEmpty())
        co_return std::nullopt;
    co_return co_await getWithLanguageFor<EquipmentRanges>(QStringLiteral("api/v1/LogBook/Ranges"), equipmentType);
}

// Has no guard and so no optional: each call sends a request, and a JSON null comes back as an
// empty MaintenanceInterval.
QCoro::Task<MaintenanceInterval> LogBookRepo::getMaintenanceFrequency(QString logBookID)
{
    co_return co_await getWithLanguageFor<MaintenanceInterval>(QStringLiteral("api/v1/QR/Maintenance"), logBookID);
}

QCoro::Task<TulvoResponse> LogBookRepo::getSampleLogbook()
{
    co_return decodeAnswer<TulvoResponse>(co_await APIManager::get(QStringLiteral("api/v1/LogBook/Sample")));
}

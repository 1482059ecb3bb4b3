#include "servicelayer/sync/OnceOnlyWrite.h"

#include "repository/LogBookRepo.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/networking/RequestKey.h"
#include "servicelayer/sync/SyncSupport.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The write's answer when the server holds it; nothing when it does not or
// cannot tell (a failure of the check keeps the failure of the write).
QCoro::Task<std::optional<TulvoResponse>> foundQuietly(const OnceOnlyWrite &write, Json snapshot)
{
    std::optional<TulvoResponse> found;
    try {
        found = co_await write.found(std::move(snapshot));
    } catch (...) {
        found = std::nullopt;
    }
    co_return found;
}

// The key kept for this write, with what the server held before its first
// try; nothing when none is kept for it (or the store cannot say).
QCoro::Task<std::optional<PendingRequest>> keptFor(const OnceOnlyWrite &write)
{
    std::optional<PendingRequest> kept;
    try {
        kept = co_await RequestKeyStore::find(write.action);
    } catch (...) {
        kept = std::nullopt;
    }
    if (kept && !write.identity.is_null()
        && (!kept->detail.is_object() || kept->detail.value("identity", Json()) != write.identity))
        kept = std::nullopt;
    co_return kept;
}

// A new key for the write, kept with the server's snapshot. Not kept when
// the store fails: this try still goes out under a key, a restart cannot
// reuse it. Coroutine rule 5 (CoroutineRules.h).
QCoro::Task<PendingRequest> startWrite(const OnceOnlyWrite &write)
{
    // Coroutine rule 6 (CoroutineRules.h).
    Json before;
    if (write.snapshot)
        before = co_await write.snapshot();
    Json detail = Json::object();
    detail["identity"] = write.identity;
    detail["before"] = std::move(before);
    PendingRequest pending{RequestKey::generate(), false, detail};
    try {
        pending = co_await RequestKeyStore::start(write.action, std::move(detail));
    } catch (...) {
    }
    co_return pending;
}

Json snapshotOf(const PendingRequest &pending)
{
    return pending.detail.is_object() ? pending.detail.value("before", Json()) : Json();
}

qint64 integerAt(const Json &object, const char *key)
{
    const auto it = object.is_object() ? object.find(key) : object.end();
    return it != object.end() && it->is_number_integer() ? it->get<qint64>() : 0;
}

// The logbook's status entry of the qualification type; null when it has none.
QCoro::Task<Json> statusEntry(QString logBookID, qint64 qualificationTypeID)
{
    const std::optional<TulvoResponse> status =
        co_await LogBookRepo().getQualificationStatus(logBookID, QString::number(qualificationTypeID));
    if (!status)
        throw std::runtime_error("the server's status of the logbook could not be read");
    co_return status->data.is_object() ? status->data : Json();
}

bool readsCompleted(const Json &entry)
{
    const qint64 status = integerAt(entry, "status");
    return status == 3 || status == 4;
}

// The logbook list searched by the company's name, every page.
QCoro::Task<std::vector<FilteredList>> logBooksOf(QString companyName)
{
    Json logBooks = Json::object();
    for (const char *key : {"logBookNumber", "manufacturer", "equipmentType", "model", "executedBy"})
        logBooks[key] = "";
    logBooks["companyName"] = companyName.toStdString();
    logBooks["logBookStatus"] = "";
    Json request = Json::object();
    request["logBooks"] = std::move(logBooks);
    request["sortParam"] = "";
    request["sortOrder"] = "";
    request["noOfItems"] = 0;
    request["pageNo"] = 0;
    request["isExport"] = true;
    const DashboardView list = co_await LogBookRepo().getQualificationsList(std::move(request));
    if (!list.data || !list.data->filteredList)
        throw std::runtime_error("the server's logbook list holds no entries");
    co_return *list.data->filteredList;
}

QString textOf(const Json &object, const char *key)
{
    const auto it = object.is_object() ? object.find(key) : object.end();
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

} // namespace

QCoro::Task<TulvoResponse> OnceOnlyWrite::run(OnceOnlyWrite write)
{
    std::optional<PendingRequest> kept = co_await keptFor(write);
    if (kept) {
        // A key kept from an earlier try: that request may have reached the
        // server. Sent again only when the server says it does not hold it;
        // when it cannot be asked, its failure ends the try unsent.
        const std::optional<TulvoResponse> earlier = co_await write.found(snapshotOf(*kept));
        if (earlier) {
            co_await RequestKeyStore::forgetQuietly(write.action);
            TulvoResponse answer = *earlier;
            co_return answer;
        }
    }
    PendingRequest pending;
    if (kept)
        pending = *kept;
    else
        pending = co_await startWrite(write);
    std::optional<TulvoResponse> answer;
    std::exception_ptr failure;
    try {
        answer = co_await RequestKey::sending(pending.key, write.send);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (!syncsupport::isLostAnswer(failure))
            std::rethrow_exception(failure);
        // The answer was lost: the server may have applied the write all the same.
        answer = co_await foundQuietly(write, snapshotOf(pending));
        if (!answer)
            std::rethrow_exception(failure);
    }
    // Answered (taken or not) or found: a later try is a write of its own.
    co_await RequestKeyStore::forgetQuietly(write.action);
    TulvoResponse result = *answer;
    co_return result;
}

OnceOnlyWrite OnceOnlyWrite::dqCreate(const QString &logBookID, Send send)
{
    OnceOnlyWrite write;
    write.action = RequestKeyStore::saveAction(1001, logBookID, 0, 0);
    write.send = std::move(send);
    write.snapshot = [logBookID]() -> QCoro::Task<Json> {
        const Json entry = co_await statusEntry(logBookID, 1001);
        co_return Json{{"id", integerAt(entry, "id")}};
    };
    write.found = [logBookID](Json before) -> QCoro::Task<std::optional<TulvoResponse>> {
        if (!before.is_object() || !before.contains("id"))
            co_return std::nullopt;
        const Json entry = co_await statusEntry(logBookID, 1001);
        const qint64 id = integerAt(entry, "id");
        if (id <= 0 || id == integerAt(before, "id"))
            co_return std::nullopt;
        TulvoResponse answer;
        answer.data = id;
        co_return answer;
    };
    return write;
}

OnceOnlyWrite OnceOnlyWrite::review(qint64 qualificationTypeID, const QString &logBookID, qint64 qualificationID,
                                    Send send)
{
    OnceOnlyWrite write;
    write.action = RequestKeyStore::reviewAction(qualificationTypeID, logBookID, qualificationID);
    write.send = std::move(send);
    write.snapshot = [qualificationTypeID, logBookID]() -> QCoro::Task<Json> {
        const Json entry = co_await statusEntry(logBookID, qualificationTypeID);
        co_return Json{{"completed", readsCompleted(entry)}};
    };
    write.found = [qualificationTypeID, logBookID,
                   qualificationID](Json before) -> QCoro::Task<std::optional<TulvoResponse>> {
        // Completed before the first try: nothing tells this review's change.
        if (!before.is_object() || before.value("completed", true))
            co_return std::nullopt;
        const Json entry = co_await statusEntry(logBookID, qualificationTypeID);
        const bool names = qualificationID <= 0 || integerAt(entry, "id") == qualificationID;
        if (!names || !readsCompleted(entry))
            co_return std::nullopt;
        TulvoResponse answer;
        answer.data = 1;
        co_return answer;
    };
    return write;
}

OnceOnlyWrite OnceOnlyWrite::logBookCreate(const Json &request, Send send)
{
    const QString company = textOf(request, "companyName");
    const QString serial = textOf(request, "serialNumber");
    OnceOnlyWrite write;
    write.action = RequestKeyStore::logBookCreateAction();
    write.identity = Json{{"companyName", company.toStdString()}, {"serialNumber", serial.toStdString()}};
    write.send = std::move(send);
    write.snapshot = [company]() -> QCoro::Task<Json> {
        const std::vector<FilteredList> rows = co_await logBooksOf(company);
        Json ids = Json::array();
        for (const FilteredList &row : rows)
            ids.push_back(row.logBookID.value_or(0));
        co_return Json{{"ids", std::move(ids)}};
    };
    write.found = [company, serial](Json before) -> QCoro::Task<std::optional<TulvoResponse>> {
        if (!before.is_object() || !before.value("ids", Json()).is_array())
            co_return std::nullopt;
        const Json &known = before["ids"];
        const std::vector<FilteredList> rows = co_await logBooksOf(company);
        std::vector<const FilteredList *> created;
        for (const FilteredList &row : rows) {
            const qint64 id = row.logBookID.value_or(0);
            const bool isNew = id > 0 && std::find(known.begin(), known.end(), Json(id)) == known.end();
            const bool sameDevice = row.companyName.value_or(QString()) == company && row.logBookStartOff
                                    && row.logBookStartOff->serialNumber.value_or(QString()) == serial;
            if (isNew && sameDevice && row.logBookNumber)
                created.push_back(&row);
        }
        // Two new logbooks of that device: nothing tells which one this was.
        if (created.size() != 1)
            co_return std::nullopt;
        TulvoResponse answer;
        answer.data = Json{{"id", created.front()->logBookID.value_or(0)},
                           {"logBookNumber", created.front()->logBookNumber->toStdString()}};
        co_return answer;
    };
    return write;
}

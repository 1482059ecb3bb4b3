/*
 * Sends the server writes that start or skip a DQ, review a qualification, create a logbook and
 * save a maintenance schedule so that a repeated try does not apply them twice. A public method
 * fills in a OnceOnlyWrite with its action, its send and its found check, and hands it to
 * OnceOnlyWrite::run, which decides whether to ask the server first or to send. The checks compare
 * what the server holds now with the snapshot kept with the key, except for the schedule, which is
 * compared with the values sent. The public methods hold no state between calls; what a retry
 * needs lies in RequestKeyStore.
 */
#include "servicelayer/writes/QualificationWrites.h"

#include "domain/model/common/QualificationType.h"
#include "repository/DQRepo.h"
#include "repository/LogBookRepo.h"
#include "repository/QRRepo.h"
#include "servicelayer/sync/SyncSupport.h"
#include "servicelayer/writes/OnceOnlyWrite.h"

#include <stdexcept>

namespace {

// Yields 0 for a value that is no object, a missing key and anything not stored as a JSON integer,
// so 5.0 and "5" both read as 0. Callers therefore treat 0 as "no identifier" or "no status".
qint64 integerAt(const Json &object, const char *key)
{
    const auto it = object.is_object() ? object.find(key) : object.end();
    return it != object.end() && it->is_number_integer() ? it->get<qint64>() : 0;
}

// Same tolerance as integerAt: whatever is not a string under key gives an empty QString instead
// of an exception.
QString textOf(const Json &object, const char *key)
{
    const auto it = object.is_object() ? object.find(key) : object.end();
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// The logbook's status entry of the qualification type; null when it has none.
QCoro::Task<Json> statusEntry(QString logBookID, qint64 qualificationTypeID)
{
    const std::optional<TulvoResponse> status =
        co_await LogBookRepo().getQualificationStatus(logBookID, QString::number(qualificationTypeID));
    // No answer must not look like an empty status. Thrown from a snapshot, this stops the write
    // before anything is sent; thrown while run checks a kept key, it ends the try unsent; after a
    // lost answer run swallows it and rethrows the failure of the send.
    if (!status)
        throw std::runtime_error("the server's status of the logbook could not be read");
    co_return status->data.is_object() ? status->data : Json();
}

// A null entry or a missing status reads as 0 and so counts as not completed.
bool readsCompleted(const Json &entry)
{
    const qint64 status = integerAt(entry, "status");
    return status == 3 || status == 4;
}

// The DQ the logbook's status names, when it is another than before the
// first try: the DQ a start or skip created.
QCoro::Task<std::optional<TulvoResponse>> dqCreatedSince(QString logBookID, Json before)
{
    std::optional<TulvoResponse> answer;
    // Without a snapshot identifier there is nothing to compare with, so the write counts as not
    // found and the server is not asked.
    if (!before.is_object() || !before.contains("id"))
        co_return answer;
    const Json entry = co_await statusEntry(logBookID, qualificationtype::id(QualificationType::DQ));
    const qint64 id = integerAt(entry, "id");
    // With 0 kept before the first try and 57 now, the answer carries 57. With 57 both times, or
    // no entry now, nothing is found.
    if (id > 0 && id != integerAt(before, "id")) {
        answer.emplace();
        answer->data = id;
    }
    co_return answer;
}

// Neither identity nor body is set: any key kept under the action counts as this write's, and
// holdsOtherBody stays false.
OnceOnlyWrite dqCreation(const QString &logBookID, qint64 status, const QString &language)
{
    Json body = Json::object();
    body["logBookID"] = logBookID.toStdString();
    body["designQualificationStatus"] = status;
    body["language"] = language.toStdString();
    OnceOnlyWrite write;
    // Start and skip keep their keys under separate actions, which lets startedEarlier look for an
    // unsettled start while a skip is being made.
    write.action = status == 0 ? RequestKeyStore::dqSkipAction(logBookID) : RequestKeyStore::dqStartAction(logBookID);
    write.owner = {syncsupport::logBookNumber(logBookID), qualificationtype::id(QualificationType::DQ)};
    write.send = [body](RequestKey key) { return DQRepo().createDQ(body, std::move(key)); };
    write.snapshot = [logBookID]() -> QCoro::Task<Json> {
        const Json entry = co_await statusEntry(logBookID, qualificationtype::id(QualificationType::DQ));
        // A logbook without an entry is kept as id 0, not as null, so that dqCreatedSince can
        // still recognise the first DQ.
        co_return Json{{"id", integerAt(entry, "id")}};
    };
    write.found = [logBookID](Json before) { return dqCreatedSince(logBookID, std::move(before)); };
    return write;
}

// A start whose outcome is unknown, kept from an earlier try: the DQ it
// started when the server holds it, else nothing (and its key goes: it never
// reached the server). When the server cannot be asked, that fails.
QCoro::Task<std::optional<TulvoResponse>> startedEarlier(QString logBookID)
{
    const QString action = RequestKeyStore::dqStartAction(logBookID);
    const std::optional<PendingRequest> start = co_await RequestKeyStore::find(action);
    std::optional<TulvoResponse> started;
    if (!start)
        co_return started;
    // Asked before the key is forgotten: if this throws, the key and its snapshot stay, and the
    // next skip can ask again.
    started = co_await dqCreatedSince(logBookID, start->detail.value("before", Json()));
    co_await RequestKeyStore::forgetQuietly(action);
    co_return started;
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
    // The whole list is needed, not one page: a largest identifier taken from a part of it could
    // be too small, and an older logbook would then pass for a new one.
    request["isExport"] = true;
    const DashboardView list = co_await LogBookRepo().getQualificationsList(std::move(request));
    // A missing list fails instead of reading as empty. Taken as empty in the snapshot, it would
    // give a largest of 0, and logbooks that existed before would later look new.
    if (!list.data || !list.data->filteredList)
        throw std::runtime_error("the server's logbook list holds no entries");
    co_return *list.data->filteredList;
}

// The new logbook of the company with the serial number: exactly one newer
// than the largest the company had before the first try; nothing when there
// is none, or several (nothing then tells which one this create made).
QCoro::Task<std::optional<TulvoResponse>> logBookCreatedSince(QString company, QString serial, Json before)
{
    std::optional<TulvoResponse> answer;
    if (!before.is_object() || !before.contains("largest"))
        co_return answer;
    const qint64 largest = integerAt(before, "largest");
    const std::vector<FilteredList> rows = co_await logBooksOf(company);
    // Points into rows, which stays unchanged in this coroutine's frame until the answer is built.
    std::vector<const FilteredList *> created;
    for (const FilteredList &row : rows) {
        // With a largest of 120, rows 118 and 120 are old and 121 is new. A row without an
        // identifier counts as 0 and is never new.
        const bool isNew = row.logBookID.value_or(0) > largest;
        // The search result is not relied on for the match: company and serial number must both be
        // equal, and a row without logBookStartOff does not match.
        const bool sameDevice = row.companyName.value_or(QString()) == company && row.logBookStartOff
                                && row.logBookStartOff->serialNumber.value_or(QString()) == serial;
        if (isNew && sameDevice && row.logBookNumber)
            created.push_back(&row);
    }
    if (created.size() != 1)
        co_return answer;
    answer.emplace();
    // Built only from a row that has a logBookNumber, as the loop checked, so the dereference is
    // valid.
    answer->data = Json{{"id", created.front()->logBookID.value_or(0)},
                        {"logBookNumber", created.front()->logBookNumber->toStdString()}};
    co_return answer;
}

// The schedule fields the server keeps, as sent or as stored.
Json scheduleFields(const Json &schedule)
{
    // A key that is absent reads as null, so absent and null compare equal. Fields outside this
    // list do not affect whether a schedule counts as stored.
    Json fields = Json::object();
    for (const char *key : {"maintenanceInterval", "maintenanceIntervalDays", "isMQEmailNotificaitonRequired",
                            "remindBefore"})
        fields[key] = schedule.is_object() ? schedule.value(key, Json()) : Json();
    return fields;
}

} // namespace

QCoro::Task<QualificationWrites::DQCreation> QualificationWrites::createDQ(QString logBookID, qint64 status,
                                                                           QString language)
{
    DQCreation creation;
    // Status 0 is the skip. The earlier start is settled first, and a failure to ask the server
    // leaves this method before the skip is sent.
    if (status == 0) {
        // A skip after a start whose answer was lost: when the server took
        // the start, the DQ is started and nothing is skipped.
        const std::optional<TulvoResponse> started = co_await startedEarlier(logBookID);
        if (started) {
            creation.answer = *started;
            creation.startedInstead = true;
            co_return creation;
        }
    }
    OnceOnlyWrite write = dqCreation(logBookID, status, language);
    const WriteOutcome outcome = co_await OnceOnlyWrite::run(std::move(write));
    creation.answer = outcome.answer;
    co_return creation;
}

QCoro::Task<TulvoResponse> QualificationWrites::review(qint64 qualificationTypeID, QString logBookID,
                                                       qint64 qualificationID, Json request)
{
    OnceOnlyWrite write;
    // The qualification's identifier is part of what the action is built from, so a key kept for
    // one review is not looked up for that of another qualification.
    write.action = RequestKeyStore::reviewAction(qualificationTypeID, logBookID, qualificationID);
    write.owner = {syncsupport::logBookNumber(logBookID), qualificationTypeID};
    write.send = [request](RequestKey key) { return LogBookRepo().reviewLogBook(request, std::move(key)); };
    write.snapshot = [qualificationTypeID, logBookID]() -> QCoro::Task<Json> {
        const Json entry = co_await statusEntry(logBookID, qualificationTypeID);
        co_return Json{{"completed", readsCompleted(entry)}};
    };
    // A coroutine lambda reads its captures after it resumes, so the closure must outlive the
    // call; run ensures this by holding the write in its own frame.
    write.found = [qualificationTypeID, logBookID,
                   qualificationID](Json before) -> QCoro::Task<std::optional<TulvoResponse>> {
        std::optional<TulvoResponse> answer;
        // Completed before the first try: nothing tells this review's change.
        if (!before.is_object() || before.value("completed", true))
            co_return answer;
        const Json entry = co_await statusEntry(logBookID, qualificationTypeID);
        // An identifier of 0 or less accepts whichever qualification the status names; otherwise a
        // completed entry of another qualification must not pass for this review.
        const bool names = qualificationID <= 0 || integerAt(entry, "id") == qualificationID;
        if (names && readsCompleted(entry)) {
            answer.emplace();
            // Stands in for the server's answer: any data that is not null makes the write count
            // as taken.
            answer->data = 1;
        }
        co_return answer;
    };
    const WriteOutcome outcome = co_await OnceOnlyWrite::run(std::move(write));
    TulvoResponse answer = outcome.answer;
    co_return answer;
}

QCoro::Task<TulvoResponse> QualificationWrites::createLogBook(Json request)
{
    const QString company = textOf(request, "companyName");
    const QString serial = textOf(request, "serialNumber");
    OnceOnlyWrite write;
    // The action takes no argument, so all logbook creations share one key slot.
    write.action = RequestKeyStore::logBookCreateAction();
    // Tells creations in that slot apart: another company or serial number replaces the kept key,
    // while a change to other fields of the form retries under the same key.
    write.identity = Json{{"companyName", company.toStdString()}, {"serialNumber", serial.toStdString()}};
    write.send = [request](RequestKey key) { return LogBookRepo().createLogBook(request, std::move(key)); };
    write.snapshot = [company]() -> QCoro::Task<Json> {
        const std::vector<FilteredList> rows = co_await logBooksOf(company);
        // Stays 0 for a company without logbooks, so its first one already counts as newer.
        qint64 largest = 0;
        for (const FilteredList &row : rows)
            largest = std::max(largest, row.logBookID.value_or(0));
        co_return Json{{"count", rows.size()}, {"largest", largest}};
    };
    write.found = [company, serial](Json before) { return logBookCreatedSince(company, serial, std::move(before)); };
    const WriteOutcome outcome = co_await OnceOnlyWrite::run(std::move(write));
    TulvoResponse answer = outcome.answer;
    co_return answer;
}

QCoro::Task<TulvoResponse> QualificationWrites::saveSchedule(QString logBookID, Json schedule)
{
    OnceOnlyWrite write;
    write.action = RequestKeyStore::scheduleAction(logBookID);
    write.owner = {syncsupport::logBookNumber(logBookID), qualificationtype::id(QualificationType::QR)};
    // A changed schedule is a save of its own.
    write.identity = schedule;
    write.send = [schedule](RequestKey key) { return QRRepo().updateScheduleMaintenance(schedule, std::move(key)); };
    // Ignores the snapshot, as none is taken: a stored schedule equal to the one sent counts as
    // taken, even if it was stored before the first try. The fields sent are picked out here,
    // once, when the write is set up.
    write.found = [logBookID, sent = scheduleFields(schedule)](Json) -> QCoro::Task<std::optional<TulvoResponse>> {
        const MaintenanceInterval stored = co_await LogBookRepo().getMaintenanceFrequency(logBookID);
        std::optional<TulvoResponse> answer;
        if (stored.data && scheduleFields(stored.data->toJson()) == sent) {
            answer.emplace();
            answer->data = 1;
        }
        co_return answer;
    };
    const WriteOutcome outcome = co_await OnceOnlyWrite::run(std::move(write));
    TulvoResponse answer = outcome.answer;
    co_return answer;
}

#pragma once

// What the step descriptions of the two qualifications a logbook may hold any
// number of, the maintenance (MQ) and the repair qualification (RQ), share:
// the frame's description with their keys, the offline progress a save writes,
// the running number and the first step's offline create (its checks, the
// list row and the record it starts). Each keeps its own keys, type id,
// services and reference counter.

#include "domain/model/common/TulvoResponse.h"
#include "presentation/screens/common/StepDescription.h"
#include "servicelayer/steps/NewOfflineRecord.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace recurringsteps {

// What sets one of them apart in the frame's description.
struct RecurringKeys {
    QString code;           // "MQ"
    qint64 typeID = 0;      // 1006
    QString idKey;          // "maintenanceQualificationID"
    QString statusKey;      // "maintenanceQualificationStatus"
    QString stepKeyPrefix;  // "maintenanceQualificationStep"
    int lastStep = 0;       // 3
    TrText headerTitle;     // "LogBook.LBLMaintenancequalification"
    Qualification kind = Qualification::MQ;
};

// The frame's description with those keys and the offline edited fields of
// the one qualification; the services, the stepper and isMQ/isRQ are the
// caller's.
QualificationSteps qualificationSteps(const RecurringKeys &keys);

// The offline progress after a save of step stepNo: status and stepStatus 1
// while in progress, 3 once the last step is submitted.
struct OfflineProgress {
    qint64 status = 1;
    qint64 stepNo = 0;
};
OfflineProgress offlineProgress(qint64 stepNo, int lastStep, bool isSavedForLater);

// The record with that progress: statusKey, "stepStatus", "stepNo" and
// "isSavedForLater" (the record read back writes its step status as
// "status", so every write sets "stepStatus" again).
Json withOfflineProgress(Json record, const QString &statusKey, int lastStep, qint64 stepNo, bool isSavedForLater);
// The answer of an offline store: nothing unless it changed a row.
std::optional<TulvoResponse> storedAnswer(const TulvoResponse &stored);

namespace detail {
template <class Class, class Result, class... Args>
Class serviceOf(Result (Class::*)(Args...));
} // namespace detail

// qualificationSteps() with the services: the record online (getOnline, e.g.
// &MQRepo::getMQ) and offline (getOffline, &MQData::details), and the
// offline store of a later step (update, &MQData::update) writing the
// record (Details) with its progress (withOfflineProgress()); nothing when
// no row changed. Each service is made for its call.
template <auto getOnline, auto getOffline, auto update, class Details>
QualificationSteps qualificationSteps(const RecurringKeys &keys)
{
    QualificationSteps q = qualificationSteps(keys);
    q.loadOnline = [](Json request) -> QCoro::Task<Json> {
        using Repo = decltype(detail::serviceOf(getOnline));
        const auto view = co_await (Repo().*getOnline)(std::move(request));
        co_return view.data ? view.data->toJson() : Json();
    };
    q.loadOffline = [](QString logBookID, qint64 id) -> QCoro::Task<Json> {
        using Data = decltype(detail::serviceOf(getOffline));
        const auto view = co_await (Data().*getOffline)(std::move(logBookID), id);
        co_return view.data ? view.data->toJson() : Json();
    };
    q.storeOffline = [statusKey = keys.statusKey, lastStep = keys.lastStep](
                         Json record, bool isSavedForLater, qint64 stepNo) -> QCoro::Task<std::optional<TulvoResponse>> {
        using Data = decltype(detail::serviceOf(update));
        // Read before the first suspension: the call's closure need not outlive it.
        const Json stored = withOfflineProgress(std::move(record), statusKey, lastStep, stepNo, isSavedForLater);
        const TulvoResponse answer = co_await (Data().*update)(Details::fromJson(stored));
        co_return storedAnswer(answer);
    };
    return q;
}

// The running number of a qualification of the logbook: "LB-7", "MQ" and "3" give "LB-7_MQ3".
QString qualificationNumber(const QString &logBookNumber, const QString &code, const QString &no);

// The logbook a new offline qualification (code "MQ") with identifier id
// goes to; fails (LocalStoreError) for a text that is no logbook identifier
// or an identifier that is not positive.
qint64 newOfflineLogBook(const QString &logBookID, qint64 id, const QString &code);

// "First Last" of the locally stored user (empty parts when unknown).
QCoro::Task<QString> executorFullName(QString userID);

// The list row and the record of a new offline qualification at step 1, in
// progress, not saved for later; the caller sets the identifier and number.
template <class Row>
Row newListRow(qint64 logBookID, const QString &logBookNumber, const QString &executor, const NewOfflineRecord &stamp)
{
    Row row;
    row.logBookID = logBookID;
    row.logbookNumber = logBookNumber;
    row.executorFullName = executor;
    row.isSavedForLater = false;
    row.stepStatus = 1;
    row.stepNo = 1;
    row.language = stamp.language;
    return row;
}

template <class Record>
Record newRecord(qint64 logBookID, const NewOfflineRecord &stamp)
{
    Record record;
    record.isSavedForLater = false;
    record.logBookID = logBookID;
    stamp.stampCreation(record);
    return record;
}

} // namespace recurringsteps

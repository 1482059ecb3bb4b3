#pragma once

// An online create or review that the server applies once, also where the
// server does not know the request key. Its key is kept (RequestKeyStore)
// with what the server held before the first try; when an answer is lost
// (a time-out, a dropped connection) the server is asked whether it holds the
// write, and a write it holds counts as done: its answer is made from what
// the server holds, the failure is never shown. A later try of a write whose
// key is still kept asks the same before it sends anything again.

#include "domain/model/common/TulvoResponse.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

struct OnceOnlyWrite {
    QString action;  // RequestKeyStore's action name
    // What tells this write from another one under the same action: a key
    // kept for another identity belonged to an earlier, different write and
    // is replaced. Null: any kept key is this write's.
    Json identity;
    // What the server holds before the first try, kept with the key.
    std::function<QCoro::Task<Json>()> snapshot;
    // Starts the one request of the write (a repository call, which sends
    // from its first line: RequestKey::sending).
    std::function<QCoro::Task<TulvoResponse>()> send;
    // The answer the server would have given, when it holds the write
    // (judged against the snapshot); nothing when it does not.
    std::function<QCoro::Task<std::optional<TulvoResponse>>(Json snapshot)> found;

    // Sends the write and gives the server's answer, or the answer found on
    // the server after a lost one. Failures of the send are thrown unless the
    // server holds the write; a check that cannot ask the server before a
    // resend throws its failure and sends nothing. The key goes once the
    // write is answered or found; after any other failure it stays for the
    // retry.
    static QCoro::Task<TulvoResponse> run(OnceOnlyWrite write);

    using Send = std::function<QCoro::Task<TulvoResponse>()>;

    // The start (or skip) of a logbook's DQ. Found: the logbook's status
    // names a DQ other than before the first try (before: none); the answer's
    // data is that DQ's identifier.
    static OnceOnlyWrite dqCreate(const QString &logBookID, Send send);

    // The review of a chain qualification (its type; the report's review
    // too). Found: the logbook's status entry of that type, which did not
    // read completed before the first try, reads completed (3 or 4) and names
    // the reviewed qualification (when qualificationID is set). The review is
    // what completes the qualification, so no other write makes that change.
    // The answer's data is 1.
    static OnceOnlyWrite review(qint64 qualificationTypeID, const QString &logBookID, qint64 qualificationID,
                                Send send);

    // The creation of a logbook from the create request. The server names
    // the new logbook itself, so it is told by what the user typed: found is
    // exactly one logbook of the request's company (the list searched by the
    // company name) that the list did not hold before the first try, whose
    // record carries the request's serial number. The answer's data are its
    // "id" and "logBookNumber", as the create answers them. A kept key of
    // another company or serial number belonged to another logbook.
    static OnceOnlyWrite logBookCreate(const Json &request, Send send);
};

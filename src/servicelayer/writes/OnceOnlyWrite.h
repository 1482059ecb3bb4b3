#pragma once

// A write to the server (a create, step save, review, upload, attachment,
// field edit or schedule) that the server applies once, also where the server
// does not know the request key. Every write of the program goes through run().
//
// Its key is kept (RequestKeyStore) from before the first request, with what
// the server held before it (the snapshot); every try sends that key, and the
// network layer never sends a write again by itself (APIManager::postOnce).
// When an answer is lost (a time-out, a dropped connection) the server is
// asked whether it holds the write, and a write it holds counts as done: its
// answer is made from what the server holds. A later try of a write whose key
// is still kept asks the same before it sends anything again; when the server
// cannot be asked, that try fails unsent.
//
// Failures of the key store fail the write before anything is sent: without
// its kept key a retry could not tell a write the server already holds.

#include "domain/model/common/TulvoResponse.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/networking/RequestKey.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

// What a write came to.
struct WriteOutcome {
    // The server's answer, or the one made from what it holds.
    TulvoResponse answer;
    // The answer was found on the server (after a lost answer, or for a key
    // kept from an earlier try), not received.
    bool found = false;
    // Found, and the try the server holds sent another body than this one
    // (the user changed the form after the first try).
    bool holdsOtherBody = false;
    // The server took the write: the answer carries data.
    bool taken() const { return !answer.data.is_null(); }
};

struct OnceOnlyWrite {
    QString action;       // RequestKeyStore's action name
    RequestKeyOwner owner;  // its key goes with the logbook's local copy
    // What tells this write from another one under the same action, kept as a
    // digest. A key kept for another identity belonged to an earlier write
    // that was given up, and is replaced. Null: any kept key is this write's
    // (a create: a second key could create a second record).
    Json identity;
    // What this try sends, kept as a digest with the key, so that a write
    // found on the server tells whether it holds this body (holdsOtherBody).
    Json body;
    // What the server holds before the first try, kept with the key. Unset:
    // nothing (a write the server cannot be asked about).
    std::function<QCoro::Task<Json>()> snapshot;
    // Sends the write's one request with the key.
    std::function<QCoro::Task<TulvoResponse>(RequestKey key)> send;
    // The answer the server would have given, when it holds the write (judged
    // against the snapshot); nothing when it does not. Unset: the server
    // cannot tell, a lost answer stays a failure and its retry sends the same
    // key again.
    std::function<QCoro::Task<std::optional<TulvoResponse>>(Json snapshot)> found;
    // Whether an answer counts as the server taking the write. Unset: an
    // answer with data.
    std::function<bool(const TulvoResponse &answer)> takes;
    // An upload whose local write follows: once taken, its key stays, marked
    // as taken, until the caller's local write removes it (in the same
    // transaction); until then every try only reports it taken.
    bool keepUntilRecorded = false;

    // Sends the write, or finds it on the server. Failures of the send are
    // thrown unless the server holds the write. The key goes once the write
    // is answered (taken or refused) or found; after any other failure it
    // stays for the retry.
    static QCoro::Task<WriteOutcome> run(OnceOnlyWrite write);

    // True for a failure after which the request may have been applied
    // although its answer never came: a time-out, or a connection lost or
    // closed meanwhile.
    static bool isLostAnswer(std::exception_ptr failure);
};

// Uploads the server has taken whose local write (progress, removal) has not
// landed yet, for the program's run, by their action: a retry finishes the
// local write and never sends the upload again. The key store keeps the same
// mark where it can; this one holds also when the store cannot be written.
class AcceptedWrites {
public:
    static void add(const QString &action);
    static bool pending(const QString &action);
    static void remove(const QString &action);
    // Forgets every mark, as the end of the program's run does.
    static void forgetAll();
};

#include "servicelayer/writes/OnceOnlyWrite.h"

#include "servicelayer/networking/APIException.h"
#include "servicelayer/networking/NetworkErrors.h"

#include <QSet>

namespace {

QSet<QString> &acceptedWrites()
{
    static QSet<QString> writes;
    return writes;
}

std::string keptText(const Json &detail, const char *key)
{
    const auto it = detail.is_object() ? detail.find(key) : detail.end();
    return it != detail.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The digest of a write's identity; empty for none.
std::string identityDigest(const OnceOnlyWrite &write)
{
    return write.identity.is_null() ? std::string() : RequestKeyStore::digest(write.identity);
}

bool isTaken(const OnceOnlyWrite &write, const TulvoResponse &answer)
{
    return write.takes ? write.takes(answer) : !answer.data.is_null();
}

// The answer when the server holds the write; nothing when it does not or
// cannot tell (a failure of the check keeps the failure of the write).
QCoro::Task<std::optional<TulvoResponse>> foundQuietly(const OnceOnlyWrite &write, Json snapshot)
{
    std::optional<TulvoResponse> found;
    if (!write.found)
        co_return found;
    try {
        found = co_await write.found(std::move(snapshot));
    } catch (...) {
        found = std::nullopt;
    }
    co_return found;
}

// The key kept for this write; nothing when none is kept, or when it was kept
// for another write of the same action. A store that cannot be read fails.
QCoro::Task<std::optional<PendingRequest>> keptFor(const OnceOnlyWrite &write)
{
    std::optional<PendingRequest> kept = co_await RequestKeyStore::find(write.action);
    if (kept && keptText(kept->detail, "identity") != identityDigest(write))
        kept = std::nullopt;
    co_return kept;
}

Json detailOf(const OnceOnlyWrite &write, Json before)
{
    Json detail = Json::object();
    if (!write.identity.is_null())
        detail["identity"] = identityDigest(write);
    if (!write.body.is_null())
        detail["body"] = RequestKeyStore::digest(write.body);
    if (!before.is_null())
        detail["before"] = std::move(before);
    return detail;
}

// A new key for the write, kept with the server's snapshot before anything
// is sent. Fails (nothing sent) when the snapshot cannot be read or the key
// cannot be kept.
QCoro::Task<PendingRequest> startWrite(const OnceOnlyWrite &write)
{
    Json before;
    if (write.snapshot)
        before = co_await write.snapshot();
    Json detail = detailOf(write, std::move(before));
    co_return co_await RequestKeyStore::start(write.action, write.owner, std::move(detail));
}

Json snapshotOf(const PendingRequest &pending)
{
    return pending.detail.value("before", Json());
}

// Taken: a retry in this run or after a restart only reports it taken. The
// mark in the store is best effort (the store may be what failed); without
// it the next run asks the server first.
QCoro::Task<> noteTaken(const OnceOnlyWrite &write)
{
    AcceptedWrites::add(write.action);
    try {
        co_await RequestKeyStore::markAccepted(write.action);
    } catch (...) {
    }
}

WriteOutcome takenEarlier()
{
    WriteOutcome outcome;
    outcome.answer.data = true;
    outcome.found = true;
    return outcome;
}

} // namespace

QCoro::Task<WriteOutcome> OnceOnlyWrite::run(OnceOnlyWrite write)
{
    if (write.keepUntilRecorded && AcceptedWrites::pending(write.action))
        co_return takenEarlier();
    const std::string bodyDigest = write.body.is_null() ? std::string() : RequestKeyStore::digest(write.body);
    std::optional<PendingRequest> kept = co_await keptFor(write);
    if (kept && kept->accepted) {
        AcceptedWrites::add(write.action);
        co_return takenEarlier();
    }
    WriteOutcome outcome;
    if (kept && write.found) {
        // A key kept from an earlier try: that request may have reached the
        // server. Sent again only when the server says it does not hold it;
        // when it cannot be asked, its failure ends the try unsent.
        const std::optional<TulvoResponse> earlier = co_await write.found(snapshotOf(*kept));
        if (earlier) {
            outcome.answer = *earlier;
            outcome.found = true;
            outcome.holdsOtherBody = keptText(kept->detail, "body") != bodyDigest;
        }
    }
    if (!outcome.found) {
        if (!kept)
            kept = co_await startWrite(write);
        else if (keptText(kept->detail, "body") != bodyDigest) {
            // A create sent again with a changed form: a write found later holds this body.
            Json detail = detailOf(write, snapshotOf(*kept));
            co_await RequestKeyStore::updateDetail(write.action, std::move(detail));
        }
        std::exception_ptr failure;
        try {
            outcome.answer = co_await write.send(kept->key);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            if (!isLostAnswer(failure))
                std::rethrow_exception(failure);
            // The answer was lost: the server may have applied the write all the same.
            const std::optional<TulvoResponse> held = co_await foundQuietly(write, snapshotOf(*kept));
            if (!held)
                std::rethrow_exception(failure);
            outcome.answer = *held;
            outcome.found = true;
        }
    }
    if (write.keepUntilRecorded && (outcome.found || isTaken(write, outcome.answer))) {
        co_await noteTaken(write);
        co_return outcome;
    }
    // Answered (taken or refused) or found: a later try is a write of its own.
    co_await RequestKeyStore::forgetQuietly(write.action);
    co_return outcome;
}

bool OnceOnlyWrite::isLostAnswer(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const TimeoutException &) {
        return true;
    } catch (const DataException &e) {
        // The texts APIProvider gives a connection that was lost or closed.
        return e.message() == QLatin1String("No Internet connection")
               || e.message().startsWith(QLatin1String("The connection was closed by the"));
    } catch (...) {
        return false;
    }
}

void AcceptedWrites::add(const QString &action)
{
    acceptedWrites().insert(action);
}

bool AcceptedWrites::pending(const QString &action)
{
    return acceptedWrites().contains(action);
}

void AcceptedWrites::remove(const QString &action)
{
    acceptedWrites().remove(action);
}

void AcceptedWrites::forgetAll()
{
    acceptedWrites().clear();
}

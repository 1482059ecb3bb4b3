/*
 * Takes an offline logbook one step along its qualification chain. An upload turns the progress
 * value into a place in the chain and a following value, sends the record as a once-only write,
 * and then stores the following value. The action built from logbook number and progress names the
 * kept request; the settling before a reset looks it up under the same action, so both must build
 * it from the same two values. One call handles a single qualification, so a whole chain takes one
 * call per stored value.
 */
#include "servicelayer/sync/ChainUpload.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/steps/QualificationSpecs.h"
#include "servicelayer/sync/SyncSupport.h"
#include "servicelayer/writes/OnceOnlyWrite.h"

#include <functional>

namespace {

// Both callers are inside a catch block, because the logged text is that of the error being
// handled at that moment.
void logFailure(const QString &method)
{
    Errorlog::capture(QStringLiteral("ChainUpload"), method, QStringLiteral("chainupload"),
                      Errorlog::currentErrorText(), QString());
}

// The upload of one qualification of the chain, applied at most once by the server.
OnceOnlyWrite onceOnly(std::function<QCoro::Task<TulvoResponse>(RequestKey)> send, qint64 progress,
                       const QString &logBookID)
{
    const qint64 logBook = syncsupport::logBookNumber(logBookID);
    OnceOnlyWrite upload;
    upload.action = RequestKeyStore::chainUploadAction(logBook, progress);
    upload.owner = {logBook, progress};
    upload.keepUntilRecorded = true;
    upload.takes = syncsupport::isAccepted;
    // Runs when no key is kept for the action yet, before the first send. Its result is stored
    // with the key as "before" and comes back as the argument of found.
    upload.snapshot = [logBook, progress] { return syncsupport::chainStatusSnapshot(logBook, progress); };
    upload.send = std::move(send);
    // Asked before a kept key is used again and after a lost answer. A result ends the write
    // without another send; without one, the first case sends the request and the second throws
    // the original failure on.
    upload.found = [logBook, progress](Json snapshot) {
        return syncsupport::heldAsUploaded(syncsupport::chainStatusHolds(logBook, progress, std::move(snapshot)));
    };
    return upload;
}

} // namespace

ChainUpload::ChainUpload() = default;

ChainUpload::~ChainUpload() = default;

int ChainUpload::indexOf(qint64 progress)
{
    const qualificationtype::Entry *kind = qualificationtype::find(progress);
    // A known type outside the chain ends in -1 just as an unknown value does, so callers need
    // only test the sign.
    return kind && kind->inChain() ? int(qualificationtype::indexOf(kind->type)) : -1;
}

// A 0 can mean the end of the chain or a value outside it. Both callers rule out the second case
// with indexOf before they use the result.
qint64 ChainUpload::valueAfter(qint64 progress)
{
    const qualificationtype::Entry *kind = qualificationtype::find(progress);
    if (!kind || !kind->inChain())
        return 0;
    const std::optional<QualificationType> next = qualificationtype::nextInChain(kind->type);
    return next ? qualificationtype::id(*next) : 0;
}

QCoro::Task<bool> ChainUpload::send(qint64 progress, QString logBookID, RequestKey key)
{
    // Without an uploader for the type the result is false and no request goes out. The upload
    // puts this bool into the answer's data, where it meets the same acceptance test as a real
    // reply.
    const QualificationSpec *spec = findQualificationSpec(progress);
    if (!spec || !spec->uploadChainRecord)
        co_return false;
    co_return co_await spec->uploadChainRecord(std::move(logBookID), std::move(key));
}

QCoro::Task<UploadOutcome> ChainUpload::upload(std::shared_ptr<ChainUpload> chain, qint64 progress,
                                               QString logBookID)
{
    UploadOutcome outcome;
    const int index = indexOf(progress);
    if (index < 0) {
        outcome.cause = QStringLiteral("logbook %1 has the unknown synchronisation status %2")
                            .arg(logBookID).arg(progress);
        co_return outcome;
    }
    const qint64 next = valueAfter(progress);
    // An upload the server holds is never sent again: when only its local
    // write failed, a retry (also after a restart) writes the progress alone.
    const QString action = RequestKeyStore::chainUploadAction(syncsupport::logBookNumber(logBookID), progress);
    // Named: no lambda made inside an await (CoroutineRules.h).
    const std::function<QCoro::Task<TulvoResponse>(RequestKey)> send =
        [chain, progress, logBookID](RequestKey key) -> QCoro::Task<TulvoResponse> {
        TulvoResponse answer;
        answer.data = co_await chain->send(progress, logBookID, std::move(key));
        co_return answer;
    };
    OnceOnlyWrite once = onceOnly(send, progress, logBookID);
    try {
        const WriteOutcome written = co_await OnceOnlyWrite::run(std::move(once));
        // Either sign is enough: the record was found on the server, or the answer accepts it. A
        // refusal sets only the cause and a thrown error only the failure, so the caller can tell
        // them apart.
        outcome.accepted = written.found || syncsupport::isAccepted(written.answer);
        if (!outcome.accepted)
            outcome.cause = QStringLiteral("the server did not accept the %1 of logbook %2")
                                .arg(qualificationtype::code(progress), logBookID);
    } catch (...) {
        outcome.failure = std::current_exception();
        outcome.accepted = false;
    }
    // Refusal and failure both end here, before the stored progress is touched, so the next call
    // starts at the same qualification.
    if (!outcome.accepted)
        co_return outcome;
    // Guards the removal below: a logbook whose new progress could not be stored is not deleted in
    // this call.
    bool recorded = false;
    try {
        // Named: no lambda made inside an await (CoroutineRules.h).
        const std::function<QCoro::Task<>()> writeProgress = [next, logBookID, action] {
            return syncsupport::recordChainUpload(next, logBookID, action);
        };
        co_await syncsupport::retryLocalWrite(writeProgress);
        recorded = true;
    } catch (...) {
        // The server holds it, so it counts as uploaded; the stored progress
        // catches up on the next try, which sends nothing again.
        logFailure(QStringLiteral("upload"));
    }
    // After the report the logbook leaves the local store. Should that fail,
    // 0 is stored, and the next opening of the upload completes the removal.
    if (recorded && next == 0)
        co_await removeLogbook(logBookID);
    co_return outcome;
}

QCoro::Task<bool> ChainUpload::settleBeforeReset(QString logBookID)
{
    const qint64 logBook = syncsupport::logBookNumber(logBookID);
    const TulvoResponse stored = co_await LogBookData().getLogbookSyncStatus(logBookID);
    // A status that is not an integer reads as 0 instead of throwing, and then passes through the
    // same chain test as any stored value.
    const qint64 progress = stored.data.is_number_integer() ? stored.data.get<qint64>() : 0;
    if (indexOf(progress) < 0)
        co_return false;
    const QString action = RequestKeyStore::chainUploadAction(logBook, progress);
    const std::optional<PendingRequest> kept = co_await RequestKeyStore::find(action);
    if (!kept)
        co_return false;
    // A request already marked as accepted needs no question to the server. Otherwise an error
    // thrown by the check leaves the key in the store, so the question can be put again later; the
    // key is dropped only after a clear no.
    bool held = kept->accepted;
    if (!held)
        held = co_await syncsupport::chainStatusHolds(logBook, progress, kept->detail.value("before", Json()));
    if (!held) {
        co_await RequestKeyStore::forget(action);
        co_return false;
    }
    // Not wrapped in the retry helper, and a failure reaches the caller instead of the log. For
    // the last qualification this stores 0 but leaves the logbook itself in place.
    co_await syncsupport::recordChainUpload(valueAfter(progress), logBookID, action);
    co_return true;
}

// Catches its own failure, so the upload can await it without changing an outcome that is already
// accepted.
QCoro::Task<> ChainUpload::removeLogbook(QString logBookID)
{
    try {
        co_await DBHelper::deleteLogbook(logBookID);
    } catch (...) {
        logFailure(QStringLiteral("removeLogbook"));
    }
}

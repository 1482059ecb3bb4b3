#include "servicelayer/sync/ChainUpload.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/sync/DQSync.h"
#include "servicelayer/sync/IQSync.h"
#include "servicelayer/sync/OQSync.h"
#include "servicelayer/sync/PQSync.h"
#include "servicelayer/sync/QRSync.h"
#include "servicelayer/sync/RCSync.h"
#include "servicelayer/sync/SyncSupport.h"
#include "servicelayer/writes/OnceOnlyWrite.h"

#include <functional>

struct ChainUpload::Synchronisers {
    DQSync dq;
    IQSync iq;
    OQSync oq;
    PQSync pq;
    RCSync rc;
    QRSync qr;
};

namespace {

// The qualifications' names, in the order of progressValues, for the error log.
constexpr std::array<const char *, 6> chainNames{"DQ", "IQ", "OQ", "PQ", "RC", "QR"};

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
    upload.snapshot = [logBook, progress] { return syncsupport::chainStatusSnapshot(logBook, progress); };
    upload.send = std::move(send);
    upload.found = [logBook, progress](Json snapshot) {
        return syncsupport::heldAsUploaded(syncsupport::chainStatusHolds(logBook, progress, std::move(snapshot)));
    };
    return upload;
}

} // namespace

ChainUpload::ChainUpload() : m_sync(std::make_unique<Synchronisers>()) {}

ChainUpload::~ChainUpload() = default;

int ChainUpload::indexOf(qint64 progress)
{
    for (int i = 0; i < int(progressValues.size()); ++i)
        if (progressValues[size_t(i)] == progress)
            return i;
    return -1;
}

qint64 ChainUpload::valueAfter(qint64 progress)
{
    const int index = indexOf(progress);
    return index < 0 || index + 1 >= int(progressValues.size()) ? 0 : progressValues[size_t(index + 1)];
}

QCoro::Task<bool> ChainUpload::send(qint64 progress, QString logBookID, RequestKey key)
{
    switch (progress) {
    case 1001: co_return co_await m_sync->dq.callDQAPI(logBookID, std::move(key));
    case 1002: co_return co_await m_sync->iq.callIQAPI(logBookID, std::move(key));
    case 1003: co_return co_await m_sync->oq.callOQAPI(logBookID, std::move(key));
    case 1004: co_return co_await m_sync->pq.callPQAPI(logBookID, std::move(key));
    case 1005: co_return co_await m_sync->rc.callRCAPI(logBookID, std::move(key));
    case 1000: co_return co_await m_sync->qr.callQRAPI(logBookID, std::move(key));
    default: co_return false;
    }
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
        outcome.accepted = written.found || syncsupport::isAccepted(written.answer);
        if (!outcome.accepted)
            outcome.cause = QStringLiteral("the server did not accept the %1 of logbook %2")
                                .arg(QLatin1String(chainNames[size_t(index)]), logBookID);
    } catch (...) {
        outcome.failure = std::current_exception();
        outcome.accepted = false;
    }
    if (!outcome.accepted)
        co_return outcome;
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
    const qint64 progress = stored.data.is_number_integer() ? stored.data.get<qint64>() : 0;
    if (indexOf(progress) < 0)
        co_return false;
    const QString action = RequestKeyStore::chainUploadAction(logBook, progress);
    const std::optional<PendingRequest> kept = co_await RequestKeyStore::find(action);
    if (!kept)
        co_return false;
    bool held = kept->accepted;
    if (!held)
        held = co_await syncsupport::chainStatusHolds(logBook, progress, kept->detail.value("before", Json()));
    if (!held) {
        co_await RequestKeyStore::forget(action);
        co_return false;
    }
    co_await syncsupport::recordChainUpload(valueAfter(progress), logBookID, action);
    co_return true;
}

QCoro::Task<> ChainUpload::removeLogbook(QString logBookID)
{
    try {
        co_await DBHelper::deleteLogbook(logBookID);
    } catch (...) {
        logFailure(QStringLiteral("removeLogbook"));
    }
}

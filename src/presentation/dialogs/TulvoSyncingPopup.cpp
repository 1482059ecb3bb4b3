#include "presentation/dialogs/TulvoSyncingPopup.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/sync/DQSync.h"
#include "servicelayer/sync/IQSync.h"
#include "servicelayer/sync/OQSync.h"
#include "servicelayer/sync/PQSync.h"
#include "servicelayer/sync/QRSync.h"
#include "servicelayer/sync/RCSync.h"

#include <QTimer>
#include <array>

// The synchronisers live as long as an upload needs them, even when the dialog
// is gone before the upload ends.
struct ChainSynchronisers {
    DQSync dq;
    IQSync iq;
    OQSync oq;
    PQSync pq;
    RCSync rc;
    QRSync qr;

    QCoro::Task<bool> upload(qint64 syncStatus, QString logBookID, QString requestKey)
    {
        switch (syncStatus) {
        case 1001: co_return co_await dq.callDQAPI(logBookID, requestKey);
        case 1002: co_return co_await iq.callIQAPI(logBookID, requestKey);
        case 1003: co_return co_await oq.callOQAPI(logBookID, requestKey);
        case 1004: co_return co_await pq.callPQAPI(logBookID, requestKey);
        case 1005: co_return co_await rc.callRCAPI(logBookID, requestKey);
        case 1000: co_return co_await qr.callQRAPI(logBookID, requestKey);
        default: co_return false;
        }
    }
};

namespace {

struct ChainRow {
    qint64 value;
    const char *title;
    const char *name;
};

constexpr std::array<ChainRow, 6> chain{{
    {1001, "LogBook.LBLDesignqualification", "DQ"},
    {1002, "LogBook.LBLInstallationqualification", "IQ"},
    {1003, "LogBook.LBLOperationqualification", "OQ"},
    {1004, "LogBook.LBLPerformancequalification", "PQ"},
    {1005, "LogBook.LBLRoutinecheck", "RC"},
    {1000, "LogBook.LBLQualificationsReport", "QR"},
}};

// The upload of one qualification of the chain, applied at most once by the server.
syncsupport::OnceOnlyUpload chainUpload(std::shared_ptr<ChainSynchronisers> sync, qint64 syncStatus,
                                        QString logBookID)
{
    const qint64 logBook = syncsupport::logBookNumber(logBookID);
    syncsupport::OnceOnlyUpload upload;
    upload.action = RequestKeyStore::chainUploadAction(logBook, syncStatus);
    upload.snapshot = [logBook, syncStatus] { return syncsupport::chainStatusSnapshot(logBook, syncStatus); };
    upload.send = [sync, syncStatus, logBookID](QString key) { return sync->upload(syncStatus, logBookID, key); };
    upload.heldBy = [logBook, syncStatus](Json snapshot) {
        return syncsupport::chainStatusHolds(logBook, syncStatus, std::move(snapshot));
    };
    return upload;
}

const SyncPopupFrame::Labels syncingLabels{QStringLiteral("TulvoSyncingPopup"), QStringLiteral("resyncingpopup")};

} // namespace

TulvoSyncingPopup::TulvoSyncingPopup(QWidget *context, qint64 syncStatus, QString logBookID,
                                     std::function<void()> onClose, QWidget *parent)
    : SyncPopupFrame(context, std::move(onClose), syncingLabels, rotationSeconds, parent),
      _sync(std::make_shared<ChainSynchronisers>()), _progress(syncStatus), _logBookID(std::move(logBookID))
{
    setObjectName(QStringLiteral("TulvoSyncingPopup"));
    QList<TrText> titles;
    for (const ChainRow &row : chain)
        titles << TrText::key(QString::fromLatin1(row.title));
    buildFrame("LBLBasicqualificationsync", titles, 460, 435);
    // Rows before the one the value names are uploaded already.
    const int current = rowOf(_progress);
    for (int i = 0; i < current; ++i)
        _rows[i]->done = true;
    if (current >= 0) {
        _rows[current]->uploading = true;
        runRotation();
    } else if (_progress == 0) {
        for (SyncRow *row : std::as_const(_rows))
            row->done = true;
    } else {
        // A value of no row: nothing to upload, but the user can leave.
        Errorlog::capture(syncingLabels.screen, QStringLiteral("initState"), syncingLabels.sourceFile,
                          QStringLiteral("logbook %1 has the unknown synchronisation status %2")
                              .arg(_logBookID).arg(_progress),
                          QString());
        _closeEnabled = true;
    }
    redraw();
}

TulvoSyncingPopup::~TulvoSyncingPopup() = default;

int TulvoSyncingPopup::rowOf(qint64 syncStatus)
{
    for (int i = 0; i < int(chain.size()); ++i)
        if (chain[size_t(i)].value == syncStatus)
            return i;
    return -1;
}

qint64 TulvoSyncingPopup::valueAfter(qint64 syncStatus)
{
    const int row = rowOf(syncStatus);
    return row < 0 || row + 1 >= int(chain.size()) ? 0 : chain[size_t(row + 1)].value;
}

void TulvoSyncingPopup::startUpload()
{
    if (_progress == 0 && !_closeEnabled) {
        completeRemoval();
        return;
    }
    const int row = rowOf(_progress);
    if (row < 0 || !_rows[row]->uploading || _rows[row]->failed || _rows[row]->done)
        return;
    _syncLogbook(_progress, _logBookID);
}

QCoro::Task<> TulvoSyncingPopup::completeRemoval()
{
    QPointer<TulvoSyncingPopup> self(this);
    const QString logBookID = _logBookID;
    try {
        co_await DBHelper::deleteLogbook(logBookID);
    } catch (...) {
        Errorlog::capture(syncingLabels.screen, QStringLiteral("_syncLogbook"), syncingLabels.sourceFile,
                          Errorlog::currentErrorText(), QString());
    }
    if (!self)
        co_return;
    _closeEnabled = true;
    redraw();
}

QCoro::Task<> TulvoSyncingPopup::_syncLogbook(qint64 syncStatus, QString logBookID)
{
    const int row = rowOf(syncStatus);
    if (row < 0 || _uploadRunning)
        co_return;
    _uploadRunning = true;
    ++_uploadsStarted;
    runRotation();
    QPointer<TulvoSyncingPopup> self(this);
    // Everything the upload needs is held here, so that an accepted upload is
    // recorded even when the dialog is gone meanwhile.
    const std::shared_ptr<ChainSynchronisers> sync = _sync;
    const qint64 next = valueAfter(syncStatus);
    bool accepted = false;
    bool recorded = false;
    QString cause;
    std::exception_ptr failure;
    // An upload the server holds is never sent again: when only its local
    // write failed, a retry (also after a restart) writes the progress alone.
    const QString action = RequestKeyStore::chainUploadAction(syncsupport::logBookNumber(logBookID), syncStatus);
    try {
        accepted = co_await syncsupport::uploadOnce(chainUpload(sync, syncStatus, logBookID));
        if (!accepted)
            cause = QStringLiteral("the server did not accept the %1 of logbook %2")
                        .arg(QLatin1String(chain[size_t(row)].name), logBookID);
    } catch (...) {
        failure = std::current_exception();
        cause = failureText(failure);
        accepted = false;
    }
    if (accepted) {
        try {
            // Named: coroutine rule 2 (CoroutineRules.h).
            const std::function<QCoro::Task<>()> writeProgress = [next, logBookID, action] {
                return syncsupport::recordChainUpload(next, logBookID, action);
            };
            co_await syncsupport::retryLocalWrite(writeProgress);
            recorded = true;
        } catch (...) {
            // The server holds it, so the row shows it uploaded; the stored
            // progress catches up on the next try, which sends nothing again.
            Errorlog::capture(syncingLabels.screen, QStringLiteral("_syncLogbook"), syncingLabels.sourceFile,
                              Errorlog::currentErrorText(), QString());
        }
    }
    // After the report the logbook leaves the local store. Should that fail,
    // 0 is stored, and the next opening of the dialog completes the removal.
    if (recorded && next == 0) {
        try {
            co_await DBHelper::deleteLogbook(logBookID);
        } catch (...) {
            Errorlog::capture(syncingLabels.screen, QStringLiteral("_syncLogbook"), syncingLabels.sourceFile,
                              Errorlog::currentErrorText(), QString());
        }
    }
    if (!self)
        co_return;
    _uploadRunning = false;
    if (!accepted) {
        uploadFailed(row, QStringLiteral("_syncLogbook"), cause, failure);
        co_return;
    }
    _rows[row]->uploading = false;
    _rows[row]->done = true;
    _rows[row]->failed = false;
    _progress = next;
    if (next == 0) {
        setCloseEnabled(true);
        stopRotation();
    } else {
        _rows[row + 1]->uploading = true;
    }
    // The next row starts its upload once the dialog shows this one done.
    QTimer::singleShot(0, this, [this] {
        redraw();
        startUpload();
    });
}

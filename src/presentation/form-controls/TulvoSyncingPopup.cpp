/*
 * Uploads one logbook's qualification stages to the server in a fixed chain and shows a row per
 * stage. A single status value drives it: it names the next stage to send, and 0 means that only
 * the local removal is left. The constructor only marks the rows; startUpload then either finishes
 * that removal or launches _syncLogbook, which sends a stage, stores the following value, and
 * calls startUpload again through a timer until the chain ends. The synchronisers sit in a shared
 * object, so a running upload can outlive the dialog.
 */
#include "presentation/form-controls/TulvoSyncingPopup.h"

#include "presentation/helpers/DBHelper.h"
#include "presentation/helpers/Errorlog.h"
#include "servicelayer/data/LogBookData.h"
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
    // Kept beside the synchronisers because the progress write also has to work after the dialog
    // is gone.
    LogBookData store;

    // This coroutine reads members through this when it resumes, so the caller must hold the
    // shared pointer until it finishes. A value outside the chain counts as not accepted.
    QCoro::Task<bool> upload(qint64 syncStatus, QString logBookID)
    {
        switch (syncStatus) {
        case 1001: co_return co_await dq.callDQAPI(logBookID);
        case 1002: co_return co_await iq.callIQAPI(logBookID);
        case 1003: co_return co_await oq.callOQAPI(logBookID);
        case 1004: co_return co_await pq.callPQAPI(logBookID);
        case 1005: co_return co_await rc.callRCAPI(logBookID);
        case 1000: co_return co_await qr.callQRAPI(logBookID);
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

// The order here is the upload order, and an entry's index is also its row index in the dialog.
// Each value needs a matching case in ChainSynchronisers::upload. The title is a localisation key,
// while the name goes into the failure text.
constexpr std::array<ChainRow, 6> chain{{
    {1001, "LogBook.LBLDesignqualification", "DQ"},
    {1002, "LogBook.LBLInstallationqualification", "IQ"},
    {1003, "LogBook.LBLOperationqualification", "OQ"},
    {1004, "LogBook.LBLPerformancequalification", "PQ"},
    {1005, "LogBook.LBLRoutinecheck", "RC"},
    {1000, "LogBook.LBLQualificationsReport", "QR"},
}};

// The stored progress after an accepted upload.
QCoro::Task<> storeChainUploadProgress(std::shared_ptr<ChainSynchronisers> sync, qint64 next, QString logBookID)
{
    // The parameters are taken by value, so the coroutine frame itself keeps the store and the id
    // alive during the write.
    co_await sync->store.updateLogbookSyncStatus(next, logBookID);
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
    // With status 1003, rowOf gives 2: rows 0 and 1 are done and row 2 is uploading. For 0 or an
    // unknown value it gives -1 and the loop does nothing.
    for (int i = 0; i < current; ++i)
        _rows[i]->done = true;
    if (current >= 0) {
        _rows[current]->uploading = true;
        runRotation();
    } else if (_progress == 0) {
        // Closing is not enabled here, since startUpload takes 0 with closing disabled as the sign
        // that the removal is still due.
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

// Gives the status to store once a stage is accepted: 1005 is at index 4 and leads to 1000, while
// 1000 at index 5 is the last and leads to 0. An unknown value also gives 0, so check it with
// rowOf first.
qint64 TulvoSyncingPopup::valueAfter(qint64 syncStatus)
{
    const int row = rowOf(syncStatus);
    return row < 0 || row + 1 >= int(chain.size()) ? 0 : chain[size_t(row + 1)].value;
}

void TulvoSyncingPopup::startUpload()
{
    // After a chain finished in this dialog, closing is already enabled, so the last timer call
    // passes this test and ends at the row check below instead of deleting twice.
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
    // The dialog may be destroyed during the deletion, so the id is copied and self is tested
    // before any member is touched again. A failed deletion is logged and still lets the user
    // close.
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
    // One upload at a time: a second call during a running one returns before it changes anything.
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
    bool expired = false;
    // An upload the server accepted is never sent again: when only its
    // progress write failed, a retry writes the progress alone.
    const QString acceptedKey = syncsupport::AcceptedUploads::key(QStringLiteral("chain"),
                                                                  syncsupport::logBookNumber(logBookID), syncStatus);
    try {
        accepted = syncsupport::AcceptedUploads::pending(acceptedKey).has_value();
        if (!accepted)
            accepted = co_await sync->upload(syncStatus, logBookID);
        if (!accepted)
            cause = QStringLiteral("the server did not accept the %1 of logbook %2")
                        .arg(QLatin1String(chain[size_t(row)].name), logBookID);
        else {
            // Marked before the progress write and unmarked only after it succeeds. If the write
            // throws, the mark stays and the next attempt skips the server call.
            syncsupport::AcceptedUploads::add(acceptedKey);
            // Named: coroutine rule 2 (CoroutineRules.h).
            const std::function<QCoro::Task<>()> writeProgress = [sync, next, logBookID] {
                return storeChainUploadProgress(sync, next, logBookID);
            };
            co_await syncsupport::retryLocalWrite(writeProgress);
            syncsupport::AcceptedUploads::remove(acceptedKey);
            recorded = true;
        }
    } catch (...) {
        // startUpload does not await this task, so failures are turned into text here. As recorded
        // is still false, the row is reported as failed below, even if only the progress write
        // went wrong.
        cause = failureText(std::current_exception());
        expired = isSessionExpiry(cause);
        accepted = false;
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
    // Cleared before the failure is reported, so that a retry can get past the check at the top.
    _uploadRunning = false;
    if (!recorded) {
        uploadFailed(row, QStringLiteral("_syncLogbook"), cause, expired);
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
        // In range, because a next value other than 0 means that a further row exists.
        _rows[row + 1]->uploading = true;
    }
    // The next row starts its upload once the dialog shows this one done.
    QTimer::singleShot(0, this, [this] {
        redraw();
        startUpload();
    });
}

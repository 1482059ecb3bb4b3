#include "presentation/dialogs/TulvoSyncingPopup.h"

#include "domain/model/common/QualificationType.h"
#include "servicelayer/components/Errorlog.h"

#include <QTimer>

namespace {

const SyncPopupFrame::Labels syncingLabels{QStringLiteral("TulvoSyncingPopup"), QStringLiteral("resyncingpopup")};

} // namespace

TulvoSyncingPopup::TulvoSyncingPopup(QWidget *context, qint64 syncStatus, QString logBookID,
                                     std::function<void()> onClose, QWidget *parent)
    : SyncPopupFrame(context, std::move(onClose), syncingLabels, rotationSeconds, parent),
      _upload(std::make_shared<ChainUpload>()), _progress(syncStatus), _logBookID(std::move(logBookID))
{
    setObjectName(QStringLiteral("TulvoSyncingPopup"));
    // One row per qualification of the chain, in its order: the upload's.
    QList<TrText> titles;
    for (const qualificationtype::Entry &kind : qualificationtype::chain())
        titles << TrText::key(QString::fromLatin1(kind.nameKey));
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
    co_await ChainUpload::removeLogbook(_logBookID);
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
    // The upload holds what it needs, so that an accepted upload is recorded
    // even when the dialog is gone meanwhile.
    const std::shared_ptr<ChainUpload> upload = _upload;
    const UploadOutcome outcome = co_await ChainUpload::upload(upload, syncStatus, logBookID);
    if (!self)
        co_return;
    _uploadRunning = false;
    if (!outcome.accepted) {
        const QString cause = outcome.failure ? failureText(outcome.failure) : outcome.cause;
        uploadFailed(row, QStringLiteral("_syncLogbook"), cause, outcome.failure);
        co_return;
    }
    const qint64 next = valueAfter(syncStatus);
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

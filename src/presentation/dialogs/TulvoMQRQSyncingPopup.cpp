/*
 * Uploads one log book of a recurring qualification in a dialog with a single row. The constructor
 * marks the row as uploading, the frame's first show or a retry calls startUpload(), and
 * _syncLogbook() waits for the outcome and marks the row done or failed. For a type that is not
 * recurring it uploads nothing and can be closed at once.
 */
#include "presentation/dialogs/TulvoMQRQSyncingPopup.h"

#include "domain/model/common/QualificationType.h"
#include "servicelayer/components/Errorlog.h"

#include <QTimer>

namespace {
const SyncPopupFrame::Labels labels{QStringLiteral("TulvoMQRQSyncingPopup"), QStringLiteral("mqrqsyncpopup")};
} // namespace

TulvoMQRQSyncingPopup::TulvoMQRQSyncingPopup(QWidget *context, qint64 qualificationTypeID, qint64 logBookID,
                                             std::function<void()> onClose, qint64 qualificationID, QWidget *parent)
    : SyncPopupFrame(context, std::move(onClose), labels, rotationSeconds, parent),
      _typeID(qualificationTypeID), _logBookID(logBookID),
      _qualificationID(qualificationID)
{
    setObjectName(QStringLiteral("TulvoMQRQSyncingPopup"));
    // A type of no recurring kind shows the maintenance titles, with nothing to upload.
    const qualificationtype::Entry *kind = qualificationtype::find(_typeID);
    const bool known = MQRQUpload::isRecurringType(_typeID);
    const qualificationtype::Entry &shown = known ? *kind : qualificationtype::entry(QualificationType::MQ);
    // Both heights are equal, so the content keeps its size at any window width.
    buildFrame(shown.uploadTitleKey, {TrText::key(QString::fromLatin1(shown.nameKey))}, 180, 180);
    if (known) {
        _rows[0]->uploading = true;
        runRotation();
    } else {
        Errorlog::capture(labels.screen, QStringLiteral("initState"), labels.sourceFile,
                          QStringLiteral("unknown qualification type %1").arg(_typeID), QString());
        // No upload will end and enable the button here, so without this the dialog could not be
        // closed. The redraw() below passes the flag on.
        _closeEnabled = true;
    }
    redraw();
}

TulvoMQRQSyncingPopup::~TulvoMQRQSyncingPopup() = default;

void TulvoMQRQSyncingPopup::startUpload()
{
    SyncRow *row = _rows[0];
    // A failed row keeps its uploading flag, so clearing failed is enough for a retry to get
    // through here; a finished row never does.
    if (row->uploading && !row->failed && !row->done)
        _syncLogbook(_typeID, _logBookID);
}

QCoro::Task<> TulvoMQRQSyncingPopup::_syncLogbook(qint64 qualificationTypeID, qint64 logBookID)
{
    if (_uploadRunning || !MQRQUpload::isRecurringType(qualificationTypeID))
        co_return;
    _uploadRunning = true;
    ++_uploadsStarted;
    runRotation();
    QPointer<TulvoMQRQSyncingPopup> self(this);
    const UploadOutcome outcome = co_await MQRQUpload::upload(qualificationTypeID, logBookID, _qualificationID);
    // The dialog may have been destroyed during the wait, so no member may be touched before this
    // check.
    if (!self)
        co_return;
    // Reset before the outcome is handled; otherwise the guard at the top would turn away a retry
    // after a failure.
    _uploadRunning = false;
    if (!outcome.accepted) {
        // Without an exception the outcome's own cause is logged, and the empty failure makes the
        // row say that the server did not accept the upload.
        const QString cause = outcome.failure ? failureText(outcome.failure) : outcome.cause;
        uploadFailed(0, QStringLiteral("_syncLogbook"), cause, outcome.failure);
        co_return;
    }
    _rows[0]->uploading = false;
    _rows[0]->done = true;
    setCloseEnabled(true);
    stopRotation();
    QTimer::singleShot(0, this, [this] { redraw(); });
}

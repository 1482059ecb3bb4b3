#include "presentation/dialogs/TulvoMQRQSyncingPopup.h"

#include "servicelayer/components/Errorlog.h"

#include <QTimer>

namespace {
const SyncPopupFrame::Labels labels{QStringLiteral("TulvoMQRQSyncingPopup"), QStringLiteral("mqrqsyncpopup")};
} // namespace

TulvoMQRQSyncingPopup::TulvoMQRQSyncingPopup(QWidget *context, qint64 qualificationTypeID, qint64 logBookID,
                                             std::function<void()> onClose, qint64 maintenanceQualificationID,
                                             qint64 repairQualificationID, QWidget *parent)
    : SyncPopupFrame(context, std::move(onClose), labels, rotationSeconds, parent),
      _upload(std::make_shared<MQRQUpload>()), _typeID(qualificationTypeID), _logBookID(logBookID),
      _maintenanceQualificationID(maintenanceQualificationID), _repairQualificationID(repairQualificationID)
{
    setObjectName(QStringLiteral("TulvoMQRQSyncingPopup"));
    const bool repair = _typeID == repairType;
    buildFrame(repair ? "LBLRepairqualificationsync" : "LBLMaintenancequalificationsync",
               {repair ? "LogBook.LBLRepairqualification" : "LogBook.LBLMaintenancequalification"}, 180, 180);
    if (_typeID == maintenanceType || _typeID == repairType) {
        _rows[0]->uploading = true;
        runRotation();
    } else {
        Errorlog::capture(labels.screen, QStringLiteral("initState"), labels.sourceFile,
                          QStringLiteral("unknown qualification type %1").arg(_typeID), QString());
        _closeEnabled = true;
    }
    redraw();
}

TulvoMQRQSyncingPopup::~TulvoMQRQSyncingPopup() = default;

void TulvoMQRQSyncingPopup::startUpload()
{
    SyncRow *row = _rows[0];
    if (row->uploading && !row->failed && !row->done)
        _syncLogbook(_typeID, _logBookID);
}

QCoro::Task<> TulvoMQRQSyncingPopup::_syncLogbook(qint64 qualificationTypeID, qint64 logBookID)
{
    if (_uploadRunning || (qualificationTypeID != maintenanceType && qualificationTypeID != repairType))
        co_return;
    _uploadRunning = true;
    ++_uploadsStarted;
    runRotation();
    QPointer<TulvoMQRQSyncingPopup> self(this);
    const std::shared_ptr<MQRQUpload> upload = _upload;
    const bool repair = qualificationTypeID == repairType;
    const qint64 qualificationID = repair ? _repairQualificationID : _maintenanceQualificationID;
    const UploadOutcome outcome = co_await MQRQUpload::upload(upload, qualificationTypeID, logBookID, qualificationID);
    if (!self)
        co_return;
    _uploadRunning = false;
    if (!outcome.accepted) {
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

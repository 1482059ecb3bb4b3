#include "presentation/dialogs/TulvoMQRQSyncingPopup.h"

#include "servicelayer/components/Errorlog.h"
#include "servicelayer/sync/MQSync.h"
#include "servicelayer/sync/RQSync.h"

#include <QTimer>

struct MQRQSynchronisers {
    MQSync mq;
    RQSync rq;
};

namespace {
const SyncPopupFrame::Labels labels{QStringLiteral("TulvoMQRQSyncingPopup"), QStringLiteral("mqrqsyncpopup")};
} // namespace

TulvoMQRQSyncingPopup::TulvoMQRQSyncingPopup(QWidget *context, qint64 qualificationTypeID, qint64 logBookID,
                                             std::function<void()> onClose, qint64 maintenanceQualificationID,
                                             qint64 repairQualificationID, QWidget *parent)
    : SyncPopupFrame(context, std::move(onClose), labels, rotationSeconds, parent),
      _sync(std::make_shared<MQRQSynchronisers>()), _typeID(qualificationTypeID), _logBookID(logBookID),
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
    const std::shared_ptr<MQRQSynchronisers> sync = _sync;
    const bool repair = qualificationTypeID == repairType;
    const qint64 qualificationID = repair ? _repairQualificationID : _maintenanceQualificationID;
    bool accepted = false;
    QString cause;
    std::exception_ptr failure;
    try {
        // The synchroniser removes an accepted MQ or RQ from the local store itself.
        if (repair)
            accepted = co_await sync->rq.callRQAPI(logBookID, qualificationID);
        else
            accepted = co_await sync->mq.callMQAPI(logBookID, qualificationID);
        if (!accepted)
            cause = QStringLiteral("the server did not accept the %1 %2 of logbook %3")
                        .arg(repair ? QStringLiteral("RQ") : QStringLiteral("MQ"))
                        .arg(qualificationID)
                        .arg(logBookID);
    } catch (...) {
        failure = std::current_exception();
        cause = failureText(failure);
    }
    if (!self)
        co_return;
    _uploadRunning = false;
    if (!accepted) {
        uploadFailed(0, QStringLiteral("_syncLogbook"), cause, failure);
        co_return;
    }
    _rows[0]->uploading = false;
    _rows[0]->done = true;
    setCloseEnabled(true);
    stopRotation();
    QTimer::singleShot(0, this, [this] { redraw(); });
}

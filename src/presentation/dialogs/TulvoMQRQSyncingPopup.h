#pragma once

#include "presentation/dialogs/SyncPopupFrame.h"
#include "servicelayer/sync/MQRQUpload.h"


// The dialog of the upload of one maintenance or repair qualification kept
// offline (MQRQUpload): one row, uploaded when the dialog opens; a failed
// upload stays for a retry (a tap on the row's sync icon). The close button is enabled once the upload has ended or
// failed, and calls the caller's callback.
class TulvoMQRQSyncingPopup : public SyncPopupFrame {
    Q_OBJECT
public:
    static constexpr int rotationSeconds = 150;

    // The recurring qualification of kind qualificationTypeID (MQ, RQ) with
    // the identifier, of the logbook.
    TulvoMQRQSyncingPopup(QWidget *context, qint64 qualificationTypeID, qint64 logBookID,
                          std::function<void()> onClose, qint64 qualificationID, QWidget *parent = nullptr);
    ~TulvoMQRQSyncingPopup() override;

    qint64 qualificationTypeID() const { return _typeID; }

    QCoro::Task<> _syncLogbook(qint64 qualificationTypeID, qint64 logBookID);

protected:
    void startUpload() override;

private:
    qint64 _typeID;
    qint64 _logBookID;
    qint64 _qualificationID;
};

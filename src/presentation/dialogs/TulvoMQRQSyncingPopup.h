#pragma once

#include "domain/model/common/QualificationType.h"
#include "presentation/dialogs/SyncPopupFrame.h"

#include <memory>

struct MQRQSynchronisers;

// The upload of one maintenance (type 1006) or repair qualification (type
// 1007) kept offline: one row, uploaded when the dialog opens; an accepted
// upload leaves the local store, a failed one stays for a retry (a tap on the
// row's sync icon). The close button is enabled once the upload has ended or
// failed, and calls the caller's callback.
class TulvoMQRQSyncingPopup : public SyncPopupFrame {
    Q_OBJECT
public:
    static constexpr int rotationSeconds = 150;
    static constexpr qint64 maintenanceType = qualificationtype::mq;
    static constexpr qint64 repairType = qualificationtype::rq;

    TulvoMQRQSyncingPopup(QWidget *context, qint64 qualificationTypeID, qint64 logBookID,
                          std::function<void()> onClose, qint64 maintenanceQualificationID,
                          qint64 repairQualificationID, QWidget *parent = nullptr);
    ~TulvoMQRQSyncingPopup() override;

    qint64 qualificationTypeID() const { return _typeID; }

    QCoro::Task<> _syncLogbook(qint64 qualificationTypeID, qint64 logBookID);

protected:
    void startUpload() override;

private:
    std::shared_ptr<MQRQSynchronisers> _sync;
    qint64 _typeID;
    qint64 _logBookID;
    qint64 _maintenanceQualificationID;
    qint64 _repairQualificationID;
};

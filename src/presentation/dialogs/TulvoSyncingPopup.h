#pragma once

#include "presentation/dialogs/SyncPopupFrame.h"
#include "servicelayer/sync/ChainUpload.h"

#include <memory>

// The dialog of an offline logbook's chain upload (ChainUpload): one row per
// qualification (DQ, IQ, OQ, PQ, RC, QR), uploaded one after the other from
// the stored progress value on. A failure stops the run at its row, which a
// tap on the row's sync icon retries; the close button is enabled once the
// run has ended or stopped, and calls the caller's callback.
class TulvoSyncingPopup : public SyncPopupFrame {
    Q_OBJECT
public:
    static constexpr int rotationSeconds = 300;

    TulvoSyncingPopup(QWidget *context, qint64 syncStatus, QString logBookID, std::function<void()> onClose,
                      QWidget *parent = nullptr);
    ~TulvoSyncingPopup() override;

    // The row of the qualification the progress value names, and the value
    // stored after it (ChainUpload's order).
    static int rowOf(qint64 syncStatus) { return ChainUpload::indexOf(syncStatus); }
    static qint64 valueAfter(qint64 syncStatus) { return ChainUpload::valueAfter(syncStatus); }

    // The progress value the dialog stands at.
    qint64 progressValue() const { return _progress; }
    const QString &logBookID() const { return _logBookID; }

    // Uploads the qualification the value names and records the outcome.
    QCoro::Task<> _syncLogbook(qint64 syncStatus, QString logBookID);

protected:
    void startUpload() override;

private:
    // Opened with 0: the chain went up, but the logbook was not removed.
    QCoro::Task<> completeRemoval();

    std::shared_ptr<ChainUpload> _upload;
    qint64 _progress;
    QString _logBookID;
};

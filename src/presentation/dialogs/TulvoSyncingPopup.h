#pragma once

#include "presentation/dialogs/SyncPopupFrame.h"

#include <memory>

struct ChainSynchronisers;

// The upload of an offline logbook's qualification chain: one row per
// qualification (DQ, IQ, OQ, PQ, RC, QR), uploaded one after the other from
// the stored progress value on. After each accepted upload the next value is
// stored; after the report 0 is stored and the logbook leaves the local
// store. A failure stops the run at its row, which a tap on the row's sync
// icon retries; the close button is enabled once the run has ended or
// stopped, and calls the caller's callback.
class TulvoSyncingPopup : public SyncPopupFrame {
    Q_OBJECT
public:
    static constexpr int rotationSeconds = 300;

    TulvoSyncingPopup(QWidget *context, qint64 syncStatus, QString logBookID, std::function<void()> onClose,
                      QWidget *parent = nullptr);
    ~TulvoSyncingPopup() override;

    // The chain in upload order: the progress value of each row (1001 DQ,
    // 1002 IQ, 1003 OQ, 1004 PQ, 1005 RC, 1000 QR) and the value stored after it.
    static int rowOf(qint64 syncStatus);
    static qint64 valueAfter(qint64 syncStatus);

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

    std::shared_ptr<ChainSynchronisers> _sync;
    qint64 _progress;
    QString _logBookID;
};

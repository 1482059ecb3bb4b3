#pragma once

#include "servicelayer/networking/RequestKey.h"
#include "servicelayer/sync/UploadOutcome.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

// The upload of an offline logbook's qualification chain: DQ, IQ, OQ, PQ, RC
// and QR (the registry's chain order), one after the other from the stored
// progress value on. The progress value is the type identifier of the
// qualification to upload next. After each accepted upload the next value is
// stored; after the report 0 is stored and the logbook leaves the local
// store. Each qualification is applied at most once by the server, also
// across retries and restarts.
class ChainUpload {
public:
    // The place in the chain of the qualification the value names; -1 for a
    // value of none.
    static int indexOf(qint64 progress);
    // The value stored after an accepted upload of that qualification; 0
    // after the report (and for a value of none).
    static qint64 valueAfter(qint64 progress);

    ChainUpload();
    ~ChainUpload();

    // Uploads the qualification the progress value names and stores the
    // value after it; after the report the logbook leaves the local store.
    // When only a local write fails after the server took the upload, the
    // upload still counts as accepted: the failure goes to the error log, and
    // the next try writes what is missing without sending anything again.
    // `chain` is held until the upload ends, whoever else lets go of it.
    static QCoro::Task<UploadOutcome> upload(std::shared_ptr<ChainUpload> chain, qint64 progress,
                                             QString logBookID);

    // Before a reset of the logbook (which redoes its chain from the DQ): an
    // upload of the chain whose outcome is unknown (its answer was lost) is
    // settled with the server. True when the server holds it: it is then
    // recorded as uploaded (the stored progress moves on) and the logbook
    // must not be reset. False when the server does not hold it: its key
    // goes, so a qualification redone after the reset is sent anew. Throws
    // when the server cannot be asked.
    static QCoro::Task<bool> settleBeforeReset(QString logBookID);

    // Removes the logbook from the local store, for a chain whose progress
    // stands at 0 (uploaded, not yet removed). A failure goes to the error log.
    static QCoro::Task<> removeLogbook(QString logBookID);

private:
    // Sends the qualification the value names with the request key; true
    // when the server took it.
    QCoro::Task<bool> send(qint64 progress, QString logBookID, RequestKey key);
};

#pragma once

// The one writer of an offline logbook's progress record (the encrypted
// `qualificationStatus` column of its TulvoLogBook row). Each qualification
// store calls updateQualificationStatus after it has written its record; the
// entry of the qualification is set and, at the last step of a qualification,
// the chain moves on DQ, IQ, OQ, PQ, RC, QR to "LogBook".

#include "domain/model/common/TulvoResponse.h"
#include "domain/model/dashboard/LogBookStatusDetails.h"
#include "servicelayer/data/DBHelper.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// What a save tells the progress record; an argument left empty empties the
// entry's member (and tulvoStatus), as a save that does not know it.
struct QualificationStatusUpdate {
    std::optional<qint64> status;
    std::optional<qint64> stepNo;
    std::optional<bool> isSavedDraft;
    std::optional<qint64> tulvoStatus;
    bool isResetLogbook = false;
};

class QualificationStatusData {
public:
    // The logbook's progress record; fails when the logbook has no row or no
    // readable record.
    QCoro::Task<LogBookStatus> getQualificationStatus(QString logBookID);
    // The same read in one statement for a writer that first asks whether the
    // logbook has a row: nothing when it has none; fails when its row holds no
    // readable record.
    QCoro::Task<std::optional<LogBookStatusDetails>> findQualificationStatus(QString logBookID);

    // Reads the record, applies the update and writes it back; data = rows
    // changed. Fails, writing nothing, when there is no record to read.
    QCoro::Task<TulvoResponse> updateQualificationStatus(QString logBookID, qint64 qualificationTypeID,
                                                        QualificationStatusUpdate update = {});

    // Writes the record as it is; data = rows changed (0 when no row matched).
    QCoro::Task<TulvoResponse> updateQualificationStatusData(LogBookStatusDetails record, QString logBookID);

    // The statement that writes the record (for a batch of statements).
    static SqlCommand writeCommand(const LogBookStatusDetails &record, const QString &logBookID);

    // The change updateQualificationStatus makes, without the database.
    static void applyUpdate(LogBookStatusDetails &record, qint64 qualificationTypeID,
                            const QualificationStatusUpdate &update);
};

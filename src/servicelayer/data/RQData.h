#pragma once

// The repair qualifications (RQ) a logbook records offline: one row of
// TulvoRQLogBookDetails each, the whole RQDetails encrypted in "rq" and the
// values the RQ list shows in plain columns, so listing decrypts nothing. A
// row is found by its logbook and its repairQualificationID.

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/TulvoResponse.h"
#include "domain/model/rq/RQList.h"
#include "domain/model/rq/RQView.h"

#include <QCoro/QCoroTask>
#include <QString>

class RQData {
public:
    // The logbook's RQs, newest first.
    QCoro::Task<RQList> getRQList(QString logBookID);

    // data: the stored record, or empty when the row holds none yet. Fails when
    // no row matches.
    QCoro::Task<RQView> getRQDetails(QString logBookID, qint64 repairQualificationID);
    // The stored JSON object as it stands (edit mode), or empty.
    QCoro::Task<TulvoResponse> getRQDetailsForEdit(QString logBookID, qint64 repairQualificationID);

    // data: the new row's id.
    QCoro::Task<TulvoResponse> insertRQData(RQListDetails listRow, RQDetails record);
    // A new offline RQ with the logbook's raised RQ reference counter, in one
    // transaction: the row, and the stored common values updated. data: the
    // new row's id. Refuses (LocalStoreError) an identifier the logbook
    // already holds, and fails unless the logbook's common values are stored;
    // either way nothing is written.
    QCoro::Task<TulvoResponse> insertRQWithCommonValues(RQListDetails listRow, RQDetails record,
                                                        CommonValues commonValues);
    // data: rows changed. Creation date, number, executor and language stay.
    QCoro::Task<TulvoResponse> updateRQ(RQDetails record);

    // The identifier for a new offline RQ of the logbook: one above the largest
    // stored for it or listed by the caller, so an identifier is never given
    // twice, not even after an upload removed rows.
    QCoro::Task<qint64> nextRepairQualificationID(QString logBookID, qint64 largestListedID = 0);
};

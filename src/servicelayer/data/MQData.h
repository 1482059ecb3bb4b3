#pragma once

// The maintenance qualifications (MQ) a logbook records offline: one row of
// TulvoMQLogBookDetails each, the whole MQDetails encrypted in "mq" and the
// values the MQ list shows in plain columns, so listing decrypts nothing. A
// row is found by its logbook and its maintenanceQualificationID.

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/TulvoResponse.h"
#include "domain/model/mq/MQDetails.h"
#include "domain/model/mq/MQListDetails.h"

#include <QCoro/QCoroTask>
#include <QString>

class MQData {
public:
    // The logbook's MQs, newest first.
    QCoro::Task<MQList> getMQList(QString logBookID);

    // data: the stored record, or empty when the row holds none yet. Fails when
    // no row matches.
    QCoro::Task<MQView> getMQDetails(QString logBookID, qint64 maintenanceQualificationID);
    // The stored JSON object as it stands (edit mode), or empty.
    QCoro::Task<TulvoResponse> getMQDetailsForEdit(QString logBookID, qint64 maintenanceQualificationID);

    // data: the new row's id.
    QCoro::Task<TulvoResponse> insertMQData(MQListDetails listRow, MQDetails record);
    // A new offline MQ with the logbook's raised MQ reference counter, in one
    // transaction: the row, and the common values updated (or added when the
    // logbook has none stored yet). data: the new row's id. Refuses
    // (LocalStoreError) an identifier the logbook already holds, writing nothing.
    QCoro::Task<TulvoResponse> insertMQWithCommonValues(MQListDetails listRow, MQDetails record,
                                                        CommonValues commonValues, bool addsCommonValues);
    // data: rows changed. Creation date, number, executor and language stay.
    QCoro::Task<TulvoResponse> updateMQ(MQDetails record);

    // The identifier for a new offline MQ of the logbook: one above the largest
    // stored for it or listed by the caller, so an identifier is never given
    // twice, not even after an upload removed rows.
    QCoro::Task<qint64> nextMaintenanceQualificationID(QString logBookID, qint64 largestListedID = 0);
};

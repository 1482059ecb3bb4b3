#pragma once

// The local edit store: every change made offline to a field of a completed
// qualification is one row of TulvoEditDetails (ascending id = the order of the
// changes), kept until the qualification is uploaded. It also writes a changed
// qualification record back into its row.
//
// The field name and the transaction are stored encrypted. The field cipher is
// deterministic, so equality and DISTINCT work on the cipher text: a name to look
// for is encrypted before it is bound. Logbook identifiers arrive as text and are
// bound as whole numbers (one that is not a whole number matches no row).
// Nothing is caught here.

#include "domain/model/common/TulvoResponse.h"
#include "domain/model/edit/EditedFieldDetails.h"
#include "servicelayer/data/QualificationColumnStore.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// data: the changed fields (name and step) of a qualification.
struct EditedFieldNamesResponse : TypedResponse<EditedFieldNamesResponse, std::vector<EditedFieldInfo>> {};
// data: an EditedFieldDetails of which only the transaction list is set.
struct EditedTransactionResponse : TypedResponse<EditedTransactionResponse, EditedFieldDetails> {};

class EditQualificationData {
public:
    // Stores the first transaction of the record as one change, stamped with the
    // logged-in user's name and visa from the secure store. data: the new row's id.
    // Fails when the record lacks its field info or a transaction.
    QCoro::Task<TulvoResponse> addEditedValues(EditedFieldDetails details);
    // The insert addEditedValues runs (for a batch of statements); it requires one new row.
    QCoro::Task<SqlCommand> addEditedValuesCommand(EditedFieldDetails details);

    // The fields with stored changes, each once per step, in the database's
    // order. qualificationID 0 covers every qualification of the type in the
    // logbook (for MQ and RQ: all of them together).
    QCoro::Task<EditedFieldNamesResponse> getEditedFieldNames(QString logBookID, qint64 qualificationTypeID,
                                                              qint64 qualificationID = 0);

    // The changes of one field: newest first, or oldest first with toServer.
    // A field without changes gives an empty list.
    QCoro::Task<EditedTransactionResponse> getEditedTransaction(QString logBookID, qint64 qualificationTypeID,
                                                                qint64 stepNo, QString fieldName,
                                                                qint64 qualificationID = 0, bool toServer = false);

    // Rewrites a chain qualification's record column of the logbook's row; the
    // row's modifier columns stay. Rows changed.
    QCoro::Task<qint64> updateEditedValues(QString logBookID, QualificationType type, Json record);

    // Rewrites the record of one recurring qualification (MQ, RQ) in its
    // kind's table; rows changed, or nothing for any other type.
    QCoro::Task<std::optional<qint64>> updateEditedValuesRQMQ(QString logBookID, qint64 qualificationID, Json record,
                                                              qint64 qualificationTypeID);

    // The statements the two record writes run (for a batch of statements).
    static SqlCommand recordWriteCommand(const QString &logBookID, QualificationType type, const Json &record);
    static std::optional<SqlCommand> recordWriteCommandRQMQ(const QString &logBookID, qint64 qualificationID,
                                                            const Json &record, qint64 qualificationTypeID);
};

#pragma once

// What the synchronisers of offline work share: reading a stored record for
// the upload, embedding its attachments and judging the server's answer.

#include "domain/model/common/QualificationType.h"
#include "domain/model/common/TulvoResponse.h"
#include "servicelayer/data/LogBookData.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

namespace syncsupport {

// A logbook identifier text read as a decimal integer; 0 when it is none.
qint64 logBookNumber(const QString &logBookID);

// The stored record of a qualification (for a recurring kind the one with
// the identifier) as its decrypted JSON object, read from where its kind's
// registry entry keeps it. Fails when there is no row, the column holds no
// record, or it does not decode to an object.
QCoro::Task<Json> loadStoredRecord(QualificationType type, QString logBookID, qint64 qualificationID = 0);

// The stored record as the upload sends it: every field edited offline back at
// its value from before the first edit (in memory; the stored record keeps the
// newest values, so a failed upload leaves the local copy as it was).
QCoro::Task<Json> loadForUpload(QualificationType type, QString logBookID, qint64 qualificationID = 0);

// The record's language value; empty when it has none.
QString recordLanguage(const Json &record);
// The record's text under key; empty when it has none.
QString recordText(const Json &record, const char *key);

// The server took the upload: an answer with data that is neither 0 nor false.
bool isAccepted(const TulvoResponse &answer);

// Where a record names attached files: the list listKey of the object at path
// (keys from the record down, joined by "/"), each entry naming its file by
// the local attachment identifier under idKey; the upload puts the file in as
// targetKey of the entry.
struct AttachmentList {
    const char *path;
    const char *listKey;
    const char *idKey;
    const char *targetKey;
};

inline constexpr AttachmentList mqAttachments{"maintenanceQualificationStep3/maintenanceLog", "metrologicalTests",
                                              "documentID", "metrologicalTestDocuments"};
inline constexpr AttachmentList rqAttachments{"repairQualificationStep1/faultDetection", "metrologicalTests",
                                              "documentID", "metrologicalTestDocuments"};

// The local attachment identifiers the record names there (none are 0).
QList<qint64> attachmentIDs(const Json &record, const AttachmentList &where);

// Puts the files that a record names by their local attachment identifiers into
// the record itself, as attachment objects of the upload (Base64 contents,
// generic binary type, base file name). An identifier that names no stored
// attachment fails the upload.
class SyncAttachments {
public:
    // path: the keys from the record down to the object, joined by "/".
    // The identifier under idKey of the object at path goes in as targetKey of
    // that object; nothing when the object or identifier is absent or 0.
    QCoro::Task<> attachOne(Json &record, QString path, QString idKey, QString targetKey);
    // The same for every entry of the list listKey of the object at path.
    QCoro::Task<> attachEach(Json &record, QString path, QString listKey, QString idKey, QString targetKey);
    QCoro::Task<> attachEach(Json &record, AttachmentList where);

    // The attachments embedded since the last clear().
    const QList<qint64> &embedded() const { return m_embedded; }
    void clear() { m_embedded.clear(); }

private:
    QCoro::Task<std::optional<Json>> attachmentObject(qint64 attachmentID);

    LogBookData m_store;
    QList<qint64> m_embedded;
};

// Runs the local write that follows an accepted upload; a store that is busy
// for longer than its wait gets a few more tries before the failure is thrown.
QCoro::Task<> retryLocalWrite(std::function<QCoro::Task<>()> write);

// An upload found on the server, as OnceOnlyWrite's answer: data true when
// the check says the server holds it, nothing when it does not.
QCoro::Task<std::optional<TulvoResponse>> heldAsUploaded(QCoro::Task<bool> check);

// The snapshot and check of a recurring qualification's upload (MQ, RQ):
// the logbook's list of its kind on the server holds a new entry created when
// the record was.
QCoro::Task<Json> recurringListSnapshot(QualificationType type, qint64 logBookID);
QCoro::Task<bool> recurringListHolds(QualificationType type, qint64 logBookID, Json snapshot, QString createdDate);
// The identifier of the one entry of the logbook's list that the snapshot
// did not hold; 0 when there is none, or several (nothing then tells which
// one a create whose answer was lost made).
QCoro::Task<qint64> recurringListNewEntry(QualificationType type, qint64 logBookID, Json snapshot);

// The snapshot and check of one qualification of an offline chain: the
// logbook's status on the server names another qualification of that type
// than before the first try.
QCoro::Task<Json> chainStatusSnapshot(qint64 logBookID, qint64 qualificationTypeID);
QCoro::Task<bool> chainStatusHolds(qint64 logBookID, qint64 qualificationTypeID, Json snapshot);

// The local write after an accepted upload of an offline chain's
// qualification: the stored progress moves on to next and the upload's key
// goes, in one transaction (and its mark of the run, AcceptedWrites).
QCoro::Task<> recordChainUpload(qint64 next, QString logBookID, QString action);

} // namespace syncsupport

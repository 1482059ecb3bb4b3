#pragma once

// The request keys of the writes that must never be applied twice (creates,
// step saves, reviews, uploads, attachments, field edits, schedules), kept in
// the local database from before the first request until the write's outcome
// is known, so that every retry, also after a restart, sends the same key and
// first asks the server what it holds (OnceOnlyWrite).
//
// What a key keeps besides is never personal data: digests of what the write
// sent and of what tells it from another write, and what the server held
// before the first try as identifiers and counts. A key goes with its write's
// outcome, with its logbook's local copy, and after keyLifetimeDays at the
// latest, but for an upload the server took whose local write is still
// outstanding: dropping that mark would send the upload again.

#include "domain/model/common/Json.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/networking/RequestKey.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class SqliteDatabase;

struct PendingRequest {
    RequestKey key;
    bool accepted = false;  // the server took it; only the local write is left
    // What the write keeps with its key (an object; empty when nothing):
    // "identity" and "body" digests, "before" the server's snapshot.
    Json detail = Json::object();
};

// Where a key belongs: its logbook and qualification type, so that it goes
// with the logbook's local copy. 0 where the write names none.
struct RequestKeyOwner {
    qint64 logBookID = 0;
    qint64 qualificationTypeID = 0;
};

class RequestKeyStore {
public:
    static constexpr int keyLifetimeDays = 30;

    // The action names. A recurring qualification's upload (MQ, RQ), one
    // qualification of an offline chain, one step save, one review.
    static QString uploadAction(qint64 qualificationTypeID, qint64 logBookID, qint64 qualificationID);
    static QString chainUploadAction(qint64 logBookID, qint64 qualificationTypeID);
    static QString saveAction(qint64 qualificationTypeID, const QString &logBookID, qint64 qualificationID,
                              qint64 stepNo);
    static QString reviewAction(qint64 qualificationTypeID, const QString &logBookID, qint64 qualificationID);
    // The start and the skip of a logbook's DQ: two actions, two keys.
    static QString dqStartAction(const QString &logBookID);
    static QString dqSkipAction(const QString &logBookID);
    // The creation of a logbook (one at a time).
    static QString logBookCreateAction();
    // The upload of one attachment file, named by what it sends (name and
    // contents, digested): picking the same file again is a retry of it.
    static QString attachmentAction(const QString &fileName, const QByteArray &contents);
    // The save of a logbook's maintenance schedule.
    static QString scheduleAction(const QString &logBookID);
    // One recorded change of one field of a completed qualification.
    static QString fieldEditAction(qint64 qualificationTypeID, qint64 logBookID, qint64 qualificationID, qint64 stepNo,
                                   const QString &fieldKey);

    // The action's kept key; nothing when none is kept. Fails when the store
    // cannot be read.
    static QCoro::Task<std::optional<PendingRequest>> find(QString action);
    // A new key for the action, kept (replacing any kept one) before it is
    // returned; fails when the store cannot keep it.
    static QCoro::Task<PendingRequest> start(QString action, RequestKeyOwner owner, Json detail);
    // Replaces what the action's key keeps besides.
    static QCoro::Task<> updateDetail(QString action, Json detail);
    // Records that the server took the action: only its local write is left.
    static QCoro::Task<> markAccepted(QString action);
    // The action is done: its key goes.
    static QCoro::Task<> forget(QString action);
    // The same where a failure must not end the caller's success: a key left
    // behind only makes the next try of the same action ask the server first.
    static QCoro::Task<> forgetQuietly(QString action);
    // The same, as a statement of a batch (DBHelper::executeInTransaction).
    static SqlCommand forgetCommand(const QString &action);
    // Every key of the logbook's chain and online writes, as a statement of
    // the batch that removes its local copy. Its MQs' and RQs' uploads keep
    // theirs: they leave the local store on their own.
    static SqlCommand forgetLogbookCommand(qint64 logBookID);

    // Brings a store written by an earlier version to this form (owner and
    // age columns; details reduced to digests and counts) and removes the keys
    // older than keyLifetimeDays. Run when the database is opened.
    static void maintain(SqliteDatabase &db);
    // The same removal, for a given moment (seconds since the epoch).
    static void removeExpired(SqliteDatabase &db, qint64 now);

    // The detail of a stored row, read with the project's depth limit; an
    // empty object when the row keeps nothing or something unreadable.
    static Json storedDetail(const QVariant &stored);

    // The one digest a key keeps of a value (SHA-256 of its JSON text, in hex).
    static std::string digest(const Json &value);
};

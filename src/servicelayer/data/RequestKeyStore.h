#pragma once

// The request keys of the actions that must never be applied twice (creates,
// step saves, reviews, uploads), kept in the local database from before the
// first request until the action is known to be done, so that every retry,
// also after a restart, sends the same key (RequestKey). An upload's key also
// tells a later run that the upload may have reached the server: it is then
// asked what it holds before anything is sent again.

#include "domain/model/common/Json.h"
#include "servicelayer/data/DBHelper.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

struct PendingRequest {
    QString key;
    bool accepted = false;  // the server took it; only the local write is left
    Json detail;            // what the action keeps besides (null when nothing)
};

class RequestKeyStore {
public:
    // The action names. An MQ's or RQ's upload (types 1006, 1007), one
    // qualification of an offline chain, one step save, one review.
    static QString uploadAction(qint64 qualificationTypeID, qint64 logBookID, qint64 qualificationID);
    static QString chainUploadAction(qint64 logBookID, qint64 qualificationTypeID);
    static QString saveAction(qint64 qualificationTypeID, const QString &logBookID, qint64 qualificationID,
                              qint64 stepNo);
    static QString reviewAction(qint64 qualificationTypeID, const QString &logBookID, qint64 qualificationID);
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

    // The action's kept key; nothing when none is kept.
    static QCoro::Task<std::optional<PendingRequest>> find(QString action);
    // A new key for the action, kept (replacing any kept one) before it is
    // returned; fails when the store cannot keep it.
    static QCoro::Task<PendingRequest> start(QString action, Json detail = nullptr);
    // Records that the server took the action, with what the local write needs.
    static QCoro::Task<> markAccepted(QString action, Json detail);
    // The action's kept key, or a new one kept from now on. A store that
    // cannot keep it still gives a key, good for this try only.
    static QCoro::Task<QString> keyFor(QString action);
    // The key of the action for this body: the kept key when it was kept for
    // the same body (a retry), else a new one kept from now on (a changed
    // body is a request of its own). A store that cannot keep it still gives
    // a key, good for this try only.
    static QCoro::Task<QString> keyForBody(QString action, Json body);
    // The action is done: its key goes.
    static QCoro::Task<> forget(QString action);
    // The same where a failure must not end the caller's success: a key left
    // behind is only sent again with the next try of the same action.
    static QCoro::Task<> forgetQuietly(QString action);
    // The same, as a statement of a batch (DBHelper::executeInTransaction).
    static SqlCommand forgetCommand(const QString &action);
};

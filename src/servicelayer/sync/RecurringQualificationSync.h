#pragma once

#include "domain/model/common/TulvoResponse.h"
#include "domain/model/common/QualificationType.h"
#include "servicelayer/networking/RequestKey.h"
#include "servicelayer/sync/SyncSupport.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <utility>

// Uploads one qualification of a kind a logbook may hold any number of (MQSync,
// RQSync), recorded offline: its stored record with every field edited offline
// sent at its value from before the first edit, the documents of its
// metrological tests embedded in their tests, and its own edit history. Only
// after the server has accepted it is the local copy removed: its row, its edit
// rows and the attachments it sent. A refused or failed upload leaves
// everything for a retry. One upload at a time per object; failures are thrown
// to the caller.
class RecurringQualificationSync {
public:
    // What sets one kind's upload apart. The kind's registry entry says where
    // its record is stored; its code ("MQ") names its server list that shows
    // an upload taken, the edit history's key in the upload ("mqEditedFields")
    // and where a failed clean-up is logged.
    struct Kind {
        QualificationType type;  // QualificationType::MQ
        syncsupport::AttachmentList attachments;
        // Removes the uploaded row, its edit rows, the attachments it sent and
        // its upload's key, in one transaction.
        QCoro::Task<> (*removeLocally)(qint64 logBookID, qint64 qualificationID, QList<qint64> attachmentIDs);
    };

    virtual ~RecurringQualificationSync() = default;

    // True when the server accepted the upload.
    QCoro::Task<bool> upload(qint64 logBookID, qint64 qualificationID);

    // The body of the last upload.
    const Json &request() const { return m_request; }

protected:
    explicit RecurringQualificationSync(Kind kind) : m_kind(kind) {}

    // The repository's upload of the body, with its key.
    virtual QCoro::Task<TulvoResponse> send(Json body, RequestKey key) = 0;

private:
    QCoro::Task<> load(QString logBookID, qint64 qualificationID);

    const Kind m_kind;
    Json m_request;
    QString m_language;
    syncsupport::SyncAttachments m_attachments;
};

// One kind's upload, sent by the kind's repository operation (for MQ,
// MQRepo::syncMQ); the kind's class gives the rest in its constructor.
template <class Repository, QCoro::Task<TulvoResponse> (Repository::*sendBody)(Json, RequestKey)>
class RecurringQualificationSyncBy : public RecurringQualificationSync {
protected:
    using RecurringQualificationSync::RecurringQualificationSync;

private:
    QCoro::Task<TulvoResponse> send(Json body, RequestKey key) override
    {
        return (m_repository.*sendBody)(std::move(body), std::move(key));
    }

    Repository m_repository;
};

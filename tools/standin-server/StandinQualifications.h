#pragma once

// The stand-in server's logbooks and qualifications, shared by the logbook
// and the qualification routes. Everything lives in the store's areas
// "logbooks" and "qualifications", so a reset forgets it.
//
// A logbook entry is {"logBook": <logbook record>, "status": <status record>};
// a qualification is kept in the form its details request answers (the
// qualification record with its step records under "<prefix>Step<n>").

#include "StandinStore.h"

#include <QString>
#include <vector>

struct QualificationKind {
    const char *area;            // path word: "DQ"
    qint64 typeId;               // 1001
    const char *idKey;           // identifier in requests and step bodies
    const char *recordIdKey;     // identifier in the qualification record
    const char *statusKey;       // status in the qualification record
    const char *stepPrefix;      // step records: prefix + number
    int lastStep;                // the step whose save completes it; 0: a review completes it
    const char *chainStatusKey;  // entry in the logbook's status record; nullptr for MQ and RQ
    const char *next;            // the next qualification of the chain
    const char *numberKey;       // running number of MQ and RQ; nullptr for the others
};

const std::vector<QualificationKind> &qualificationKinds();
const QualificationKind *qualificationKind(const QString &area);
const QualificationKind *qualificationKind(qint64 typeId);

namespace standin {

// The logbook entries by identifier text.
Json &logBooks(StandinStore &store);
Json *logBook(StandinStore &store, qint64 logBookID);

// Creates a logbook from the creation form; its identifier.
qint64 createLogBook(StandinStore &store, Json form, const Json *user);

// The demo logbook that GET LogBook/Sample names (created on first use).
qint64 sampleLogBook(StandinStore &store);

// The qualifications of one kind by identifier text.
Json &qualifications(StandinStore &store, const QualificationKind &kind);
Json *qualification(StandinStore &store, const QualificationKind &kind, qint64 id);
// The newest qualification of that kind of the logbook, or nullptr.
Json *latestQualification(StandinStore &store, const QualificationKind &kind, qint64 logBookID);
// The one a request names by its identifier key, else the logbook's newest.
Json *requestedQualification(StandinStore &store, const QualificationKind &kind, const Json &body);

// Starts a qualification of the logbook (status 1, or 0 when skipped).
Json &createQualification(StandinStore &store, const QualificationKind &kind, qint64 logBookID,
                          const Json *user, const QString &language, qint64 status = 1);

// Keeps a step's body as the step record and moves the logbook's status on;
// the step that ends the qualification completes it unless saved for later.
void saveStep(StandinStore &store, const QualificationKind &kind, Json &qualification, int stepNo, const Json &body,
              const Json *user);

// Marks the qualification completed (3; 4 in the logbook's status record)
// and moves the logbook to the next qualification of the chain.
void complete(StandinStore &store, const QualificationKind &kind, Json &qualification);

// One field edit (the body of POST LogBook/Qualification): its transactions
// join the field's history and its newest value replaces the stored one.
void recordFieldEdit(StandinStore &store, const Json &body, const Json *user);

// A reviewed PQ or RC stands at its second step, the review.
void markReviewed(StandinStore &store, const QualificationKind &kind, Json &qualification);

// The answer Yes in the interface languages (de, en, es, fr, it).
bool isYesAnswer(const QString &answer);
QString yesAnswer(const QString &language);

qint64 identifierOf(const QualificationKind &kind, const Json &qualification);
qint64 logBookOf(const Json &qualification);

// The report's answer for GET LogBook/Report: an envelope whose data lists
// the chain's qualifications, followed by the report's own keys.
Json qualificationReport(StandinStore &store, qint64 logBookID);

// The executor record of a user (config user object, may be nullptr).
Json executorOf(const Json *user);
QString fullName(const Json *user);

} // namespace standin

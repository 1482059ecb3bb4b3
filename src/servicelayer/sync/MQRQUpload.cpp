/*
 * Hands one recurring qualification to the uploader its type's spec names and turns the result
 * into an outcome.
 */
#include "servicelayer/sync/MQRQUpload.h"

#include "servicelayer/steps/QualificationSpecs.h"

bool MQRQUpload::isRecurringType(qint64 qualificationTypeID)
{
    const qualificationtype::Entry *kind = qualificationtype::find(qualificationTypeID);
    return kind && kind->isRecurring();
}

QCoro::Task<UploadOutcome> MQRQUpload::upload(qint64 qualificationTypeID, qint64 logBookID, qint64 qualificationID)
{
    UploadOutcome outcome;
    const QualificationSpec *spec = findQualificationSpec(qualificationTypeID);
    // A known type whose spec has no recurring uploader is refused like an unknown one, before any
    // request.
    if (!spec || !spec->uploadRecurring) {
        outcome.cause = QStringLiteral("unknown qualification type %1").arg(qualificationTypeID);
        co_return outcome;
    }
    try {
        // The synchroniser removes an accepted MQ or RQ from the local store itself.
        outcome.accepted = co_await spec->uploadRecurring(logBookID, qualificationID);
        if (!outcome.accepted)
            outcome.cause = QStringLiteral("the server did not accept the %1 %2 of logbook %3")
                                .arg(spec->code)
                                .arg(qualificationID)
                                .arg(logBookID);
    } catch (...) {
        // Carried in the outcome instead of thrown, so the caller can tell an error (failure set)
        // from a refusal (only the cause set).
        outcome.failure = std::current_exception();
        outcome.accepted = false;
    }
    co_return outcome;
}

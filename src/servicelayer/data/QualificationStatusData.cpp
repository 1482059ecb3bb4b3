/*
 * Reads and writes a logbook's progress record: the current qualification, the entries of the
 * qualifications and the overall status, stored as one encrypted JSON text. applyUpdate holds the
 * rules and works only in memory. updateQualificationStatus wraps it in a read and a write, while
 * a caller that needs other data changed together with the progress reads the record, calls
 * applyUpdate and puts writeCommand's statement into its own transaction.
 */
#include "servicelayer/data/QualificationStatusData.h"

#include "domain/model/common/QualificationType.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LocalRecordCodec.h"

namespace {

// The chain moves on when the save says its qualification is complete: its
// last step saved, a DQ skipped (status 0), the routine checks complete by
// their record (status 4, at whichever step). The rule looks only at the
// save, never at where the chain stands. After the report the logbook
// itself is current.
std::optional<QString> nextQualification(qint64 typeID, const QualificationStatusUpdate &u)
{
    const qualificationtype::Entry *entry = qualificationtype::find(typeID);
    if (!entry || !entry->inChain())
        return std::nullopt;
    bool complete = u.stepNo == entry->lastStep;
    // For RC the status replaces the step test, so its last step with status 1 does not complete
    // it; for DQ the status is an additional way to complete.
    if (entry->type == QualificationType::RC)
        complete = u.status == 4;
    else if (entry->type == QualificationType::DQ)
        complete = complete || u.status == 0;
    if (!complete)
        return std::nullopt;
    // Saving PQ step 2 gives RC; QR has no successor, so its step 2 gives LogBook.
    const std::optional<QualificationType> next = qualificationtype::nextInChain(entry->type);
    return next ? qualificationtype::code(*next) : QStringLiteral("LogBook");
}

} // namespace

void QualificationStatusData::applyUpdate(LogBookStatusDetails &record, qint64 qualificationTypeID,
                                         const QualificationStatusUpdate &update)
{
    // A reset ignores the type id, step and draft flag. Each chain type must have an entry in the
    // record, since the pointer is used without a test.
    if (update.isResetLogbook) {
        record.currentQualification = qualificationtype::code(qualificationtype::chain().front().type);
        for (const qualificationtype::Entry &entry : qualificationtype::chain())
            record.statusFor(entry.id())->reset();
    } else if (std::optional<QualificationStatus> *entry = record.statusFor(qualificationTypeID)) {
        // Reached with a type that has a place in the record, filled or not; the first save
        // creates the entry here, so the assignments below have something to write to.
        if (!*entry) {
            entry->emplace();
            (*entry)->isSavedDraft = false;
        }
        if (const auto next = nextQualification(qualificationTypeID, update))
            record.currentQualification = next;
        (*entry)->status = update.status;
        (*entry)->stepNo = update.stepNo;
        (*entry)->isSavedDraft = update.isSavedDraft;
    }
    // Set even when no entry was found and after a reset, so each update must carry the logbook's
    // intended overall status.
    record.tulvoStatus = update.tulvoStatus;
}

namespace {

// The progress column of the logbook's row as stored (nothing when there is no row).
QCoro::Task<std::optional<QByteArray>> storedStatus(const QString &logBookID)
{
    return DBHelper::getStoredText(QStringLiteral("SELECT qualificationStatus FROM TulvoLogBook WHERE logBookID = ?"),
                                   sqlParams(logBookIdParam(logBookID)));
}

LogBookStatusDetails decodedStatus(const std::optional<QByteArray> &stored, const QString &logBookID)
{
    return LogBookStatusDetails::fromJson(localstore::decryptedStoredObject(
        stored, QStringLiteral("logbook %1").arg(logBookID), QStringLiteral("qualificationStatus")));
}

} // namespace

QCoro::Task<LogBookStatus> QualificationStatusData::getQualificationStatus(QString logBookID)
{
    LogBookStatus response;
    const std::optional<QByteArray> stored = co_await storedStatus(logBookID);
    response.data = decodedStatus(stored, logBookID);
    co_return response;
}

QCoro::Task<std::optional<LogBookStatusDetails>> QualificationStatusData::findQualificationStatus(QString logBookID)
{
    const std::optional<QByteArray> stored = co_await storedStatus(logBookID);
    // Only a missing row is answered with nothing; a record that is there but cannot be decoded
    // still fails.
    if (!stored)
        co_return std::nullopt;
    co_return decodedStatus(stored, logBookID);
}

QCoro::Task<TulvoResponse> QualificationStatusData::updateQualificationStatus(QString logBookID,
                                                                            qint64 qualificationTypeID,
                                                                            QualificationStatusUpdate update)
{
    const LogBookStatus current = co_await getQualificationStatus(logBookID);
    LogBookStatusDetails record = current.data.value_or(LogBookStatusDetails{});
    applyUpdate(record, qualificationTypeID, update);
    co_return co_await updateQualificationStatusData(std::move(record), logBookID);
}

QCoro::Task<TulvoResponse> QualificationStatusData::updateQualificationStatusData(LogBookStatusDetails record,
                                                                                QString logBookID)
{
    const SqlCommand command = writeCommand(record, logBookID);
    TulvoResponse response;
    response.data = co_await DBHelper::updateRawQuery(command.sql, command.params);
    co_return response;
}

SqlCommand QualificationStatusData::writeCommand(const LogBookStatusDetails &record, const QString &logBookID)
{
    // Encryption happens here, before the statement runs, so a failure to encrypt leaves the
    // stored record untouched.
    return {QStringLiteral("UPDATE TulvoLogBook SET qualificationStatus = ? WHERE logBookID = ?"),
            sqlParams(localstore::encryptedJson(record.toJson()), logBookIdParam(logBookID))};
}

/*
 * Keeps the progress record of a logbook, which is one encrypted JSON text in the logbook's row.
 * An update reads and decrypts the whole record, changes it in memory with applyUpdate and writes
 * all of it back, because a single entry cannot be reached in SQL. applyUpdate and writeCommand do
 * not touch the database, so they can also serve a caller that runs its own statements.
 */
#include "servicelayer/data/QualificaionStatusData.h"

#include "domain/model/common/QualificationType.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LocalRecordCodec.h"

namespace {

// The chain moves on when the save says its qualification is complete; the
// rule looks only at the save, never at where the chain stands.
std::optional<QString> nextQualification(qint64 type, const QualificationStatusUpdate &u)
{
    const auto stepIs = [&](qint64 step) { return u.stepNo == step; };
    switch (type) {
    case qualificationtype::dq:
        // Either the last step or status 0 ends the DQ, so status 0 moves on to IQ at whatever
        // step it is saved.
        return (stepIs(6) || u.status == 0) ? std::optional<QString>(QStringLiteral("IQ")) : std::nullopt;
    case qualificationtype::iq:
        return stepIs(11) ? std::optional<QString>(QStringLiteral("OQ")) : std::nullopt;
    case qualificationtype::oq:
        return stepIs(10) ? std::optional<QString>(QStringLiteral("PQ")) : std::nullopt;
    case qualificationtype::pq:
        return stepIs(2) ? std::optional<QString>(QStringLiteral("RC")) : std::nullopt;
    case qualificationtype::rc:
        // The step is ignored here: step 1 with status 4 moves on to QR, while step 2 with status
        // 1 does not.
        return u.status == 4 ? std::optional<QString>(QStringLiteral("QR")) : std::nullopt;
    case qualificationtype::qr:
        return stepIs(2) ? std::optional<QString>(QStringLiteral("LogBook")) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

void QualificaionStatusData::applyUpdate(LogBookStatusDetails &record, qint64 qualificationTypeID,
                                         const QualificationStatusUpdate &update)
{
    if (update.isResetLogbook) {
        record.currentQualification = QStringLiteral("DQ");
        // The first chainLength entries must each have a status in the record, since the pointer
        // is used without a test.
        for (std::size_t i = 0; i < qualificationtype::chainLength; ++i)
            record.statusFor(qualificationtype::all[i].id)->reset();
    } else if (std::optional<QualificationStatus> *entry = record.statusFor(qualificationTypeID)) {
        // A type's first save creates its entry; a type for which statusFor gives null skips this
        // block.
        if (!*entry) {
            entry->emplace();
            (*entry)->isSavedDraft = false;
        }
        // A save of OQ step 10 sets PQ; step 9 leaves the value alone.
        if (const auto next = nextQualification(qualificationTypeID, update))
            record.currentQualification = next;
        (*entry)->status = update.status;
        (*entry)->stepNo = update.stepNo;
        (*entry)->isSavedDraft = update.isSavedDraft;
    }
    // Written on each path, reset included, so the update must carry the value wanted for the
    // whole logbook.
    record.tulvoStatus = update.tulvoStatus;
}

QCoro::Task<LogBookStatus> QualificaionStatusData::getQualificationStatus(QString logBookID)
{
    const SqlRows rows = co_await DBHelper::getRawQueryResult(
        QStringLiteral("SELECT qualificationStatus FROM TulvoLogBook WHERE logBookID = ?"),
        sqlParams(logBookIdParam(logBookID)));
    const SqlRow &row = localstore::firstRow(rows, QStringLiteral("logbook %1").arg(logBookID));
    LogBookStatus response;
    response.data = LogBookStatusDetails::fromJson(localstore::decryptedObject(row, QStringLiteral("qualificationStatus")));
    co_return response;
}

QCoro::Task<TulvoResponse> QualificaionStatusData::updateQualificationStatus(QString logBookID,
                                                                            qint64 qualificationTypeID,
                                                                            QualificationStatusUpdate update)
{
    const LogBookStatus current = co_await getQualificationStatus(logBookID);
    LogBookStatusDetails record = current.data.value_or(LogBookStatusDetails{});
    applyUpdate(record, qualificationTypeID, update);
    co_return co_await updateQualificationStatusData(std::move(record), logBookID);
}

// Overwrites the stored record, so the caller passes all entries and not just the changed one.
QCoro::Task<TulvoResponse> QualificaionStatusData::updateQualificationStatusData(LogBookStatusDetails record,
                                                                                QString logBookID)
{
    const SqlCommand command = writeCommand(record, logBookID);
    TulvoResponse response;
    response.data = co_await DBHelper::updateRawQuery(command.sql, command.params);
    co_return response;
}

SqlCommand QualificaionStatusData::writeCommand(const LogBookStatusDetails &record, const QString &logBookID)
{
    return {QStringLiteral("UPDATE TulvoLogBook SET qualificationStatus = ? WHERE logBookID = ?"),
            sqlParams(localstore::encryptedJson(record.toJson()), logBookIdParam(logBookID))};
}

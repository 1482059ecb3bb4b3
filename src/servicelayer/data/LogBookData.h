#pragma once

// The local store of everything that belongs to an offline logbook as a whole:
// its row (with the logbook record and progress record), its common values, the
// offline list for the dashboard, the logged-in user, attached files, step
// backups and the reset of its qualification chain.
//
// Records are stored as the field cipher's text of their JSON. Logbook
// identifiers arrive as text and are bound as whole numbers (one that is not a
// whole number matches no row). Nothing is caught here: failures reach the
// caller, except in the offline list, which leaves out (logs and counts) a row
// it cannot read so that one damaged row does not hide the others. Without
// the key of the local data every call throws LocalDataKeyMissingError.

#include "domain/model/common/AttachmentDetails.h"
#include "domain/model/common/AuthLoginResponse.h"
#include "domain/model/common/CommonValues.h"
#include "domain/model/common/QualificationType.h"
#include "domain/model/common/TulvoResponse.h"
#include "domain/model/common/UserDetails.h"
#include "domain/model/dashboard/FilteredList.h"
#include "domain/model/dashboard/LogBookDetails.h"
#include "domain/model/dashboard/LogBookStatusDetails.h"
#include "servicelayer/data/DBHelper.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>

// The offline logbook list: data holds one row per stored logbook that could
// be read; skippedRows counts the stored logbooks left out because they could
// not (each one is logged), so the screen can tell the user.
struct OfflineLogbookList : TypedResponse<OfflineLogbookList, std::vector<FilteredList>> {
    int skippedRows = 0;  // not part of the JSON
};

// A reset refused because part of the logbook is already on the server; the
// user finishes the upload first. userMessageKey is the text to show.
class LogbookResetRefused : public std::runtime_error {
public:
    explicit LogbookResetRefused(const QString &logBookID)
        : std::runtime_error(QStringLiteral("logbook %1 is partly uploaded and cannot be reset").arg(logBookID)
                                 .toStdString())
    {
    }
    static constexpr const char *userMessageKey = "dashboard.LBLResetRefusedAfterUpload";
};

class LogBookData {
public:
    // The upload progress of a logbook nothing of which is on the server yet:
    // its upload starts with the chain's first qualification (the DQ).
    static constexpr qint64 firstSyncStatus = qualificationtype::id(qualificationtype::firstInChain());
    static constexpr const char *attachmentFileType = "application/octet-stream";

    // Takes a logbook offline: its common values, its row and its first
    // progress record are written in one transaction, so a failure leaves
    // nothing of it behind. Storing a logbook again replaces its earlier
    // common values, row and progress record. Fails before writing when the
    // ranges are missing or a range lacks its maximum or read-out weight.
    QCoro::Task<> insertLogBookData(LogBookDetails logBook, LogBookStatusDetails firstStatus);

    // The progress record a logbook taken offline starts with: offline, in
    // progress, at "DQ", executed now, in the given interface language.
    static LogBookStatusDetails firstProgressRecord(const LogBookDetails &logBook, const QString &language);
    // The common values a logbook taken offline starts with (weights of its
    // ranges joined with "/", the last range's platform that has one).
    static CommonValues commonValuesFor(const LogBookDetails &logBook);

    QCoro::Task<qint64> addCommonValues(CommonValues values);
    // data: the common values as a JSON object, or empty when there are none.
    QCoro::Task<TulvoResponse> getCommonValues(QString logBookID);
    QCoro::Task<qint64> updateCommonValues(CommonValues values);
    // The statement updateCommonValues runs (for a batch of statements).
    static SqlCommand updateCommonValuesCommand(const CommonValues &values);
    // The statement addCommonValues runs, stamped with the logged-in user and now.
    static QCoro::Task<SqlCommand> addCommonValuesCommand(CommonValues values);

    QCoro::Task<OfflineLogbookList> getLogbookList();
    // The same rows with only what the dashboard shows of their records: of the
    // logbook record maker, type, company, officer and language, of the progress
    // record tulvoStatus. A row counts as unreadable when its number or either
    // record cannot be decrypted and parsed, or a shown field has the wrong type.
    QCoro::Task<OfflineLogbookList> getShownLogbookList();
    // The keys (row ids) and logbook identifiers of the stored rows in the
    // list's order, for a list that reads and decodes a row only when it
    // shows it: they come from the logBookID index alone, without touching
    // the rows' records.
    struct StoredKey {
        qint64 rowId = 0;
        qint64 logBookID = 0;
    };
    QCoro::Task<QList<StoredKey>> getStoredLogbookKeys();
    // The stored rows of the given keys, records still encrypted, in no
    // particular order (each with its key as "id"); a key whose row is gone
    // has none.
    static SqlRows storedLogbookRows(const QList<qint64> &keys);
    // One stored row as getShownLogbookList gives it; throws when it cannot be
    // read (LocalDataKeyMissingError when nothing local can).
    static FilteredList shownLogbookRow(const SqlRow &row);

    // The offline list's derived rows (DBHelper::listRowTableName): a row
    // holds the field cipher's text of the shown texts of the stored row of
    // the same key, or nothing when that row could not be read.
    // The keys of stored rows whose list row is pending (new, or written
    // since it was derived).
    static QList<qint64> keysWithoutListRow();
    // Stores the derived list rows in one transaction (a null value: the row
    // could not be read); they are no longer pending.
    static void storeListRows(const QList<std::pair<qint64, QVariant>> &rows);
    // The derived list rows of the given keys as stored (the cipher text's
    // UTF-8, a null array for a row that could not be read); a key whose list
    // row is pending, or that has none, has none here.
    static QHash<qint64, QByteArray> storedListRows(const QList<qint64> &keys);
    // Logs a stored row left out of the offline list because it cannot be read
    // (inside a catch block: the error in flight is the reason).
    static void logUnreadableRow(const SqlRow &row);
    QCoro::Task<LogBook> getLogbookStartOff(QString logBookID);
    // data: the type id of the next qualification to upload (0 when done).
    QCoro::Task<TulvoResponse> getLogbookSyncStatus(QString logBookID);
    QCoro::Task<qint64> updateLogbookSyncStatus(qint64 qualificationTypeID, QString logBookID);

    QCoro::Task<LogBookStatus> getLogBookStatus(QString logBookID);
    // data: the JSON object of the type's entry, or empty (no entry, or MQ/RQ).
    QCoro::Task<TulvoResponse> getQualificationStatus(QString logBookID, qint64 qualificationTypeID);
    QCoro::Task<qint64> updateQualificationStatus(LogBookStatusDetails status, QString logBookID);

    // Keeps exactly one user: the login answer without its session tokens,
    // which live only in the secure store. Stores nothing while the local data
    // lacks its key (CipherKey::isLocalDataLocked): online work goes on.
    QCoro::Task<> addUserDetails(AuthLoginResponse login);
    QCoro::Task<User> getUserDetails(QString userID);

    // data: the new attachment row's id, which stands for the attachment offline.
    QCoro::Task<TulvoResponse> addAttachment(QString base64Contents, QString fileName, QString logBookID);
    QCoro::Task<FileAttachment> getAttachment(qint64 attachmentID);
    // Links an attachment stored before its logbook existed.
    QCoro::Task<qint64> updateAttachment(QString logBookID, qint64 attachmentID);
    // data: the attachment as a JSON object ready for the upload.
    QCoro::Task<TulvoResponse> callAttachmentAPI(qint64 attachmentID);
    // Removes attachment rows the server has taken with an upload.
    QCoro::Task<> deleteAttachments(QList<qint64> attachmentIDs);

    // Puts the chain back to its start, in one transaction: DQ to QR records
    // cleared (RC kept), the logbook's edit rows detached, the proposed
    // reviewer emptied and the progress record back at the DQ. Refused
    // (LogbookResetRefused, nothing written) once any qualification of the
    // logbook has been uploaded; fails, writing nothing, without common values.
    QCoro::Task<> resetLogbook(QString logBookID);
    QCoro::Task<> resetReviewer(QString logBookID);
    QCoro::Task<qint64> addBackupData(qint64 logBookID, qint64 stepNo, qint64 qualificationTypeID, Json form);
    // data: the form as a JSON object, or empty when there is no such backup.
    QCoro::Task<TulvoResponse> getBackupData(qint64 logBookID, qint64 stepNo, qint64 qualificationTypeID);

private:
    static Reviewer emptyReviewer();
    // Every stored logbook, highest identifier first, each row read by readRow.
    static QCoro::Task<OfflineLogbookList> readLogbookList(FilteredList (*readRow)(const SqlRow &));
};

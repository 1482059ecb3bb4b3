#pragma once

#include "QualificationStatus.h"
#include "domain/model/common/JsonRecord.h"

// A logbook's progress through its qualification chain (DQ to QR).
struct LogBookStatusDetails : JsonRecord<LogBookStatusDetails> {
    std::optional<QString> logBookID;  // text here, an integer elsewhere
    std::optional<QString> logBookNumber;
    std::optional<QString> logBookVersion;
    std::optional<qint64> tulvoStatus;  // 1 in progress, 3 chain completed
    std::optional<QString> equipmentName;
    std::optional<QString> executedDate;  // server form
    std::optional<QString> language;
    std::optional<QString> companyName;
    std::optional<QString> companyEmailID;
    std::optional<QString> currentQualification;  // "DQ" … "QR", or "LogBook" when complete
    std::optional<bool> isOffLine;
    // A qualification never started has no entry.
    std::optional<QualificationStatus> designQualificationStatus;
    std::optional<QualificationStatus> performanceQualificationStatus;
    std::optional<QualificationStatus> operationQualificationStatus;
    std::optional<QualificationStatus> installationQualificationStatus;
    std::optional<QualificationStatus> qualificationReportStatus;
    std::optional<QualificationStatus> routineCheckStatus;

    // The entry of the chain qualification with this type id (its member
    // under its status key), or nullptr for any other id (MQ and RQ have no
    // entry).
    std::optional<QualificationStatus> *statusFor(qint64 qualificationTypeId);
    const std::optional<QualificationStatus> *statusFor(qint64 qualificationTypeId) const;

    template <class IO>
    void io(IO &f);
};

struct LogBookStatus : TypedResponse<LogBookStatus, LogBookStatusDetails> {};

#pragma once

#include "domain/model/common/JsonRecord.h"

// One row of the QR status overview: one qualification of the logbook.
// isDefault and isSelected are grid state only, never JSON keys.
struct OverallStatus : GridRowRecord<OverallStatus> {
    std::optional<qint64> logBookID;
    std::optional<qint64> qualificationID;  // 0 in rows built from the local records
    std::optional<QString> qualificationName;
    std::optional<qint64> qualificationTypeID;  // a QualificationType
    std::optional<QString> reviewedBy;      // "-" when absent
    std::optional<QString> executedBy;
    std::optional<QString> executedDate;    // read into the screen form "dd-MM-yyyy"
    std::optional<QString> reviewedByDate;  // likewise
    std::optional<qint64> status;  // 0 not performed or skipped, 1 in progress, 3 completed

    OverallStatus()
    {
        isDefault = false;
        isSelected = false;
    }

    template <class IO>
    void io(IO &f);
    void afterRead(const Json &source);
};

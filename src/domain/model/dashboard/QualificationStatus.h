#pragma once

#include "domain/model/common/JsonRecord.h"

// Where one qualification of a logbook's chain stands.
struct QualificationStatus : JsonRecord<QualificationStatus> {
    std::optional<qint64> id;      // the qualification's own id; empty or 0 while it has none
    std::optional<qint64> status;  // 0 not performed, 1 in progress, 2 open, 3/4 completed
    std::optional<qint64> stepNo;  // step last saved
    std::optional<bool> isSavedDraft;  // that step reopens instead of the next one
    // Carried from the server and written back unchanged.
    std::optional<QString> qualificationReviewedBy;
    std::optional<QString> qualificationName;
    std::optional<QString> qualificationReviewedDate;

    template <class IO>
    void io(IO &f);
};

#pragma once

#include "domain/model/pq/PerformanceQualificationStep1.h"
#include "domain/model/common/Executor.h"
#include "domain/model/common/Reviewer.h"
#include "domain/model/edit/EditedFieldInfo.h"

// A logbook's performance qualification (QualificationType::PQ). Step 2, the reviewer's
// acceptance, has no step record: it lives in reviewer, executor and status.
struct PQDetails : JsonRecord<PQDetails> {
    std::optional<bool> isSavedForLater = false;
    std::optional<Reviewer> reviewer;
    std::optional<Executor> executor;  // offline, the row's modifier and modification time
    std::optional<qint64> logBookID;
    std::optional<qint64> performanceQualificationID;  // 0 until a PQ made offline is uploaded
    std::optional<QString> language;
    std::optional<qint64> performanceQualificationStatus;  // 1 in progress, 3 completed
    std::optional<QString> createdDate;
    std::optional<QString> createdBy;
    std::optional<QString> modifiedDate;
    std::optional<QString> modifiedBy;
    std::optional<PerformanceQualificationStep1> performanceQualificationStep1;
    std::optional<std::vector<EditedFieldInfo>> editedFields;

    template <class IO>
    void io(IO &f);
};

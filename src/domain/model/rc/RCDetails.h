#pragma once

#include "domain/model/common/Executor.h"
#include "domain/model/common/Reviewer.h"
#include "domain/model/edit/EditedFieldInfo.h"
#include "domain/model/rc/RoutineCheck.h"

// A logbook's routine checks by the user (QualificationType::RC). Step 2, the reviewer's
// acceptance, has no step record: it lives in reviewer, executor and status.
struct RCDetails : JsonRecord<RCDetails> {
    std::optional<bool> isSavedForLater = false;  // absent reads, empty writes as false
    std::optional<Reviewer> reviewer;
    std::optional<Executor> executor;  // offline, the row's modifier and modification time
    std::optional<qint64> logBookID;
    std::optional<qint64> routineCheckID;  // 0 until an RC made offline is uploaded
    std::optional<QString> language;
    std::optional<qint64> routineCheckStatus;  // 1 waits for the reviewer, 3 completed
    std::optional<QString> createdDate;
    std::optional<QString> createdBy;
    std::optional<QString> modifiedDate;
    std::optional<QString> modifiedBy;
    std::optional<RoutineCheck> routineCheckStep1;
    std::optional<std::vector<EditedFieldInfo>> editedFields;
    std::optional<bool> isReviewerCall = false;  // step 1 goes on to the reviewer (test sequence Yes)

    template <class IO>
    void io(IO &f);
};

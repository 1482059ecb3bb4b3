#pragma once

#include "domain/model/dq/DesignQualificationStep1.h"
#include "domain/model/dq/DesignQualificationStep2.h"
#include "domain/model/dq/DesignQualificationStep3.h"
#include "domain/model/dq/DesignQualificationStep4.h"
#include "domain/model/dq/DesignQualificationStep5.h"
#include "domain/model/common/Executor.h"
#include "domain/model/common/Reviewer.h"
#include "domain/model/edit/EditedFieldInfo.h"

// A logbook's design qualification (QualificationType::DQ). Step 6, the reviewer's
// acceptance, has no step record: it lives in reviewer, executor and status.
// Step records are stored under "designQualificationStep" + step number.
struct DQDetails : JsonRecord<DQDetails> {
    std::optional<Reviewer> reviewer;
    std::optional<Executor> executor;  // offline, the row's modifier and modification time
    std::optional<qint64> logBookID;
    std::optional<QString> language;
    std::optional<qint64> designQualificationId;  // "...Id" here, "...ID" in the step records
    std::optional<qint64> designQualificationStatus;  // 0 skipped, 1 in progress, 3 completed
    std::optional<QString> createdDate;
    std::optional<QString> createdBy;
    std::optional<QString> modifiedDate;
    std::optional<QString> modifiedBy;
    std::optional<DesignQualificationStep1> designQualificationStep1;
    std::optional<DesignQualificationStep2> designQualificationStep2;
    std::optional<DesignQualificationStep3> designQualificationStep3;
    std::optional<DesignQualificationStep4> designQualificationStep4;
    std::optional<DesignQualificationStep5> designQualificationStep5;
    std::optional<std::vector<EditedFieldInfo>> editedFields;

    template <class IO>
    void io(IO &f);
};

#pragma once

#include "domain/model/edit/EditedFieldInfo.h"
#include "domain/model/mq/MaintenanceQualificationStep1.h"
#include "domain/model/mq/MaintenanceQualificationStep2.h"
#include "domain/model/mq/MaintenanceQualificationStep3.h"

// One maintenance qualification (QualificationType::MQ) of a logbook: what the server
// answers, what the local MQ table keeps for a logbook worked offline, and what
// the upload reads back. The step keys (and "maintenanceLog" inside step 3) are
// the field paths of edit histories and attachments, so they never change.
struct MQDetails : JsonRecord<MQDetails> {
    std::optional<bool> isSavedForLater = false;  // of the last saved step; fromJson leaves an absent flag empty
    std::optional<qint64> logBookID;
    // Online the server's; offline the number of listed MQs plus 1.
    std::optional<qint64> maintenanceQualificationID;
    // "<logbook number>_MQ<n>"; an MQ created offline keeps it only in its list row.
    std::optional<QString> maintenanceQualificationNumber;
    std::optional<qint64> stepNo;  // the step last saved, 1 to 3
    std::optional<QString> language;
    std::optional<qint64> maintenanceQualificationStatus;  // 1 in progress, 3 completed
    std::optional<QString> createdDate;                    // server form
    std::optional<QString> createdBy;
    std::optional<QString> modifiedDate;
    std::optional<QString> modifiedBy;
    std::optional<qint64> stepStatus;  // 1 in progress, 3 completed
    std::optional<MaintenanceQualificationStep1> maintenanceQualificationStep1;
    std::optional<MaintenanceQualificationStep2> maintenanceQualificationStep2;
    std::optional<MaintenanceQualificationStep3> maintenanceQualificationStep3;
    std::optional<std::vector<EditedFieldInfo>> editedFields;  // fields changed after completion

    template <class IO>
    void io(IO &f);
};

// The server's answer with an MQ.
struct MQView : TypedResponse<MQView, MQDetails> {};

/*
 * Gathers one repair qualification: its head data, the step reached and the two step records, both
 * optional. The record and its steps repeat logBookID and repairQualificationID, so a change of
 * either identifier has to reach three places to keep them in agreement.
 */
#pragma once

#include "domain/model/common/JsonRecord.h"
#include "domain/model/edit/EditedFieldInfo.h"
#include "domain/model/rq/RepairQualificationStep1.h"
#include "domain/model/rq/RepairQualificationStep2.h"

// One repair qualification (QualificationType::RQ) of a logbook.
struct RQDetails : JsonRecord<RQDetails> {
    // Also serves step 1, whose record has no such flag; step 2 carries its own.
    std::optional<bool> isSavedForLater;
    std::optional<qint64> logBookID;
    std::optional<qint64> repairQualificationID;
    std::optional<QString> repairQualificationNumber;
    std::optional<QString> language;
    std::optional<qint64> stepNo;                     // the step reached, 1 or 2
    std::optional<qint64> repairQualificationStatus;  // 1 in progress, 3 completed
    std::optional<QString> createdDate;
    std::optional<QString> createdBy;
    std::optional<QString> modifiedDate;
    std::optional<QString> modifiedBy;
    std::optional<qint64> stepStatus;  // read as "stepStatus", written as "status"
    std::optional<RepairQualificationStep1> repairQualificationStep1;
    std::optional<RepairQualificationStep2> repairQualificationStep2;
    std::optional<std::vector<EditedFieldInfo>> editedFields;

    template <class IO>
    void io(IO &f);
};

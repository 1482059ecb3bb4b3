#pragma once

#include "domain/model/common/JsonRecord.h"
#include "domain/model/edit/EditedFieldInfo.h"

// QR step 1 ("qualificationReportStep1"). It also holds what the other
// qualifications keep at their top level: the QR's identifier, status and
// edited fields.
struct EquipmentQualification : JsonRecord<EquipmentQualification> {
    std::optional<bool> isSavedForLater = false;  // absent reads, empty writes as false
    std::optional<qint64> logBookID;
    std::optional<qint64> qualificationReportID;  // 0 until a QR made offline is uploaded
    std::optional<qint64> qualificationReportStatus;  // 1 in progress, 3 completed
    std::optional<QString> qrRequirements;      // does the equipment meet all requirements
    std::optional<QString> qrBalanceOperation;  // is the balance operational
    std::optional<QString> qrRemarks;
    std::optional<QString> language;
    std::optional<std::vector<EditedFieldInfo>> editedFields;

    template <class IO>
    void io(IO &f);
};

#pragma once

#include "domain/model/common/Executor.h"
#include "domain/model/common/Reviewer.h"
#include "domain/model/mq/MaintenanceInterval.h"
#include "domain/model/qr/EquipmentQualification.h"
#include "domain/model/qr/OverallStatus.h"

// The qualification report (QualificationType::QR) in two roles: the server's answer to
// the report request (an envelope whose data lists the status of every
// qualification), and the QR record of a logbook kept offline, whose keys
// follow the envelope's. It has no language, identifier or edited fields of
// its own: those live in the step record.
struct QualificationReportDetails : JsonRecord<QualificationReportDetails> {
    std::optional<QString> version;
    std::optional<qint64> responseCode;
    std::optional<Json> error;
    std::optional<std::vector<OverallStatus>> data;  // not set in the stored QR record
    std::optional<Reviewer> reviewer;
    std::optional<Executor> executor;  // offline, the row's modifier and modification time
    std::optional<qint64> logBookID;
    std::optional<QString> createdDate;  // executed date of step 2, server form
    std::optional<QString> status;  // a number in text form: "3" when completed
    std::optional<MaintenanceIntervalData> scheduleMaintenance;
    std::optional<EquipmentQualification> qualificationReportStep1;

    template <class IO>
    void io(IO &f);
};

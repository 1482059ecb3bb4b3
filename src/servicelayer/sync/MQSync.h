#pragma once

#include "repository/MQRepo.h"
#include "servicelayer/sync/RecurringQualificationSync.h"

// Uploads one maintenance qualification recorded offline (as
// RecurringQualificationSync tells), its metrological tests' documents from
// maintenanceQualificationStep3 / maintenanceLog, its edit history under
// "mqEditedFields".
class MQSync : public RecurringQualificationSyncBy<MQRepo, &MQRepo::syncMQ> {
public:
    MQSync();
};

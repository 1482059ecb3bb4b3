#pragma once

#include "repository/RQRepo.h"
#include "servicelayer/sync/RecurringQualificationSync.h"

// Uploads one repair qualification recorded offline (as
// RecurringQualificationSync tells), its metrological tests' documents from
// repairQualificationStep1 / faultDetection, its edit history under
// "rqEditedFields".
class RQSync : public RecurringQualificationSyncBy<RQRepo, &RQRepo::syncRQ> {
public:
    RQSync();
};

/*
 * Sets up the shared recurring upload for MQ. Type, attachment step and local delete must all
 * belong to the same kind, or an accepted upload would remove the wrong record.
 */
#include "servicelayer/sync/MQSync.h"

#include "domain/model/common/QualificationType.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/MQData.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/networking/RequestKey.h"

MQSync::MQSync()
    : RecurringQualificationSyncBy({.type = QualificationType::MQ,
                                    .attachments = syncsupport::mqAttachments,
                                    .removeLocally = &DBHelper::deleteMQ})
{
}

/*
 * Gives the shared recurring upload what it needs for this kind: the registry type, the place of
 * the documents and the function that removes the local copy after acceptance.
 */
#include "servicelayer/sync/RQSync.h"

#include "domain/model/common/QualificationType.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/data/RQData.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/networking/RequestKey.h"

RQSync::RQSync()
    : RecurringQualificationSyncBy({.type = QualificationType::RQ,
                                    .attachments = syncsupport::rqAttachments,
                                    .removeLocally = &DBHelper::deleteRQ})
{
}

#include "servicelayer/sync/MQSync.h"

#include "presentation/helpers/DBHelper.h"
#include "servicelayer/data/MQData.h"

MQSync::MQSync()
    : RecurringQualificationSync({.table = MQKind::table(),
                                  .typeID = qualificationTypeID,
                                  .attachments = syncsupport::mqAttachments,
                                  .removeLocally = &DBHelper::deleteMQ})
{
}

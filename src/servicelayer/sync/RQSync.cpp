#include "servicelayer/sync/RQSync.h"

#include "presentation/helpers/DBHelper.h"
#include "servicelayer/data/RQData.h"

RQSync::RQSync()
    : RecurringQualificationSync({.table = RQKind::table(),
                                  .typeID = qualificationTypeID,
                                  .attachments = syncsupport::rqAttachments,
                                  .removeLocally = &DBHelper::deleteRQ})
{
}

/*
 * Builds the repair qualifications' table description once, on first use.
 */
#include "servicelayer/data/RQData.h"

const RecurringQualificationTable &RQKind::table()
{
    static const RecurringQualificationTable table = RecurringQualificationTable::of(QualificationType::RQ);
    return table;
}

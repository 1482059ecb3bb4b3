/*
 * Supplies the MQ table description, built once on first use.
 */
#include "servicelayer/data/MQData.h"

const RecurringQualificationTable &MQKind::table()
{
    static const RecurringQualificationTable table = RecurringQualificationTable::of(QualificationType::MQ);
    return table;
}

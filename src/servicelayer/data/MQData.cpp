#include "servicelayer/data/MQData.h"

const RecurringQualificationTable &MQKind::table()
{
    static const RecurringQualificationTable table{.code = QStringLiteral("MQ"),
                                                   .table = QStringLiteral("TulvoMQLogBookDetails"),
                                                   .idColumn = QStringLiteral("maintenanceQualificationID"),
                                                   .numberColumn = QStringLiteral("maintenanceQualificationNumber"),
                                                   .recordColumn = QStringLiteral("mq")};
    return table;
}

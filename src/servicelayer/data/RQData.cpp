#include "servicelayer/data/RQData.h"

const RecurringQualificationTable &RQKind::table()
{
    static const RecurringQualificationTable table{.code = QStringLiteral("RQ"),
                                                   .table = QStringLiteral("TulvoRQLogBookDetails"),
                                                   .idColumn = QStringLiteral("repairQualificationID"),
                                                   .numberColumn = QStringLiteral("repairQualificationNumber"),
                                                   .recordColumn = QStringLiteral("rq")};
    return table;
}

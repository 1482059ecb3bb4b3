/*
 * Fills the part of the list description that both kinds share, from the caller's keys and the
 * kind's registry entry; load, reloadRows, newIdentifier and createRoute stay empty until the
 * caller sets them.
 */
#include "presentation/screens/common/RecurringQualificationList.h"

namespace recurringlist {

QualificationListDescription listDescription(const RecurringListKeys &keys)
{
    const qualificationtype::Entry &kind = qualificationtype::entry(keys.kind);
    QualificationListDescription d;
    d.kind = keys.kind;
    d.routeName = keys.routeName;
    d.title = TrText::key(QString::fromLatin1(kind.nameKey));
    d.performLabel = keys.performLabel;
    d.emptyLabel = keys.emptyLabel;
    d.numberMarker = QLatin1Char('_') + QString::fromLatin1(kind.code);
    d.lastStep = kind.lastStep;
    const auto column = [](const char *title, double width) {
        GridColumn c{title};
        c.config->columnWidth = width;
        return c;
    };
    // Titles and columnKeys belong together by position: the first title heads the number read
    // under kind.numberKey, the last one stepStatus. Adding or moving a column means changing both
    // lists alike.
    d.columns = {column("mq.LBLQualificationnumber", 180), column("qr.LBLReviewedandpassed", 150),
                 column("LBLCreateddate", 0), column("LBLQualificationstatus", 0)};
    d.columnKeys = {QString::fromLatin1(kind.numberKey), "executorFullName", "createdDate", "stepStatus"};
    d.screenLabel = keys.screenLabel;
    d.widgetLabel = keys.widgetLabel;
    d.source = keys.source;
    d.loadMethod = keys.loadMethod;
    return d;
}

} // namespace recurringlist

/*
 * Checks the typed dates of a maintenance or repair protocol and sets the limits of their date
 * pickers. Both go through range(), so a day the picker offers is judged by the same limits as a
 * typed one; picker() also calls errorKey() to decide whether the typed day can be its starting
 * point.
 */
#include "MaintenanceDateRules.h"

#include "domain/model/common/DateTimeHelper.h"
#include "servicelayer/components/RegExHelper.h"

namespace {

const QDate earliestMaintenancePick(1940, 1, 1);

// An invalid QDate stands for any text that fails the format check or names no calendar day.
QDate maintenanceDayOf(const QString &screenDate)
{
    return RegExHelper::isInputDateCompliant(screenDate)
               ? QDate::fromString(screenDate, QString::fromLatin1(DateTimeHelper::screenFormat))
               : QDate();
}

} // namespace

MaintenanceDateRules::Range MaintenanceDateRules::range(MaintenanceDate which)
{
    const QDate today = DateTimeHelper::now().date();
    if (which == MaintenanceDate::Performed)
        return {QDate(), today};
    // addYears falls back to the last day of the month when the day does not exist: from 29
    // February 2028, five years ahead is 28 February 2033.
    return {today, today.addYears(which == MaintenanceDate::Next ? nextMaintenanceYears : nextAfterRepairYears)};
}

std::optional<QString> MaintenanceDateRules::errorKey(MaintenanceDate which, const QString &text,
                                                      const char *emptyKey)
{
    if (text.isEmpty())
        return QString::fromLatin1(emptyKey);
    const QDate day = maintenanceDayOf(text);
    if (!day.isValid())
        return QStringLiteral("LBLInvalidDateFormat");
    const Range allowed = range(which);
    // Both limits are themselves allowed, so today passes for all three kinds of date.
    if ((allowed.earliest.isValid() && day < allowed.earliest) || day > allowed.latest) {
        switch (which) {
        case MaintenanceDate::Performed:
            return QStringLiteral("LBLPleaseEnterTheCurrentDateOrPreviousDate");
        case MaintenanceDate::Next:
            return QStringLiteral("LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate");
        case MaintenanceDate::NextWithinYear:
            return QStringLiteral("LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate");
        }
    }
    return std::nullopt;
}

DatePickerBounds MaintenanceDateRules::picker(MaintenanceDate which, const QString &text)
{
    const Range allowed = range(which);
    const QDate today = DateTimeHelper::now().date();
    DatePickerBounds bounds{today, allowed.earliest.isValid() ? allowed.earliest : earliestMaintenancePick,
                            allowed.latest};
    // The empty key does no harm here: errorKey still returns a filled optional for an empty text,
    // and only its presence is tested.
    if (!errorKey(which, text, ""))
        bounds.initial = maintenanceDayOf(text);
    // The clock is read more than once, so at midnight today can already lie one day past
    // allowed.latest; clamping keeps the starting day within the limits.
    bounds.initial = qBound(bounds.first, bounds.initial, bounds.last);
    return bounds;
}

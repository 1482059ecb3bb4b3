#include "LogbookDateRules.h"

#include "domain/model/common/DateTimeHelper.h"
#include "servicelayer/components/DateFieldCheck.h"
#include "servicelayer/components/RegExHelper.h"

namespace {

constexpr int outOfServiceYears = 50;
const QDate earliestInstallation(1940, 1, 1);

// dateValidation answers the empty text for a valid date; a check that could
// not run at all counts as an unreadable date.
std::optional<QString> failureOf(const std::optional<QString> &checked)
{
    if (!checked)
        return qtTrId("LBLInvalidDateFormat");
    if (checked->isEmpty())
        return std::nullopt;
    return checked;
}

QDate dayOf(const QString &screenDate)
{
    return RegExHelper::isInputDateCompliant(screenDate) ? DateTimeHelper::convertStringToDateTime(screenDate, true).date()
                                                         : QDate();
}

} // namespace

std::optional<QString> LogbookDateRules::installationDateError(const QString &installationDate)
{
    if (installationDate.isEmpty())
        return qtTrId("LogBook.ERREnterinstallationdate");
    return failureOf(DateFieldCheck::dateValidation(installationDate));
}

std::optional<QString> LogbookDateRules::outOfServiceDateError(const QString &outOfServiceDate,
                                                               const QString &installationDate)
{
    if (outOfServiceDate.isEmpty())
        return std::nullopt;
    return failureOf(DateFieldCheck::dateValidation(
        outOfServiceDate, {.isDependentDate = installationDate, .isFutureDate = true}));
}

DatePickerBounds LogbookDateRules::installationPicker(const QString &installationDate)
{
    const QDate today = DateTimeHelper::now().date();
    const QDate entered = dayOf(installationDate);
    DatePickerBounds bounds{today, earliestInstallation, today};
    if (entered.isValid() && entered <= today)
        bounds.initial = entered;
    // A valid date before 1940 opens the picker at its first day.
    bounds.initial = qBound(bounds.first, bounds.initial, bounds.last);
    return bounds;
}

DatePickerBounds LogbookDateRules::outOfServicePicker(const QString &outOfServiceDate, const QString &installationDate)
{
    const QDate today = DateTimeHelper::now().date();
    const QDate installed = dayOf(installationDate);
    const QDate entered = dayOf(outOfServiceDate);
    DatePickerBounds bounds{today, installed.isValid() ? installed : today, today.addYears(outOfServiceYears)};
    if (bounds.first > bounds.last)
        bounds.first = bounds.last;
    if (entered.isValid() && entered >= today)
        bounds.initial = entered;
    // A date outside the range (more than 50 years ahead, or before a future
    // installation date) opens the picker at the nearest end.
    bounds.initial = qBound(bounds.first, bounds.initial, bounds.last);
    return bounds;
}

/*
 * Checks a date field in two stages: the text must first have the input form, then its day is held
 * against the one limit that the rules select. An exception on the way ends as nullopt, apart from
 * the empty text of a valid date.
 */
#include "DateFieldCheck.h"

#include "domain/model/common/DateTimeHelper.h"
#include "RegExHelper.h"

#include <QDate>

namespace {

QDate enteredDay(const QString &screenDate)
{
    return DateTimeHelper::convertStringToDateTime(screenDate, true).date();
}

bool isOutOfRange(const QDate &day, const DateFieldCheck::DateRules &rules)
{
    const QDate today = DateTimeHelper::now().date();
    // The first rule that applies decides alone: a period outranks a dependent date, which
    // outranks isFutureDate. With a period of 1 on 10 March 2024, 10 March 2025 still passes and
    // 11 March 2025 fails.
    if (rules.specifiTimpePeriod >= 1) {
        // From 29 February the limit is 28 February of the target year, which keeps it in the same month.
        const QDate limit = today.addYears(rules.specifiTimpePeriod);
        return day < today || day > limit;
    }
    if (!rules.isDependentDate.isEmpty())
        return day < enteredDay(rules.isDependentDate);
    if (rules.isFutureDate)
        return day < today;
    return day > today;
}

} // namespace

std::optional<QString> DateFieldCheck::dateValidation(const QString &date, const DateRules &rules)
{
    try {
        // Tested first, so only text of the right form is parsed.
        if (!RegExHelper::isInputDateCompliant(date))
            return qtTrId("LBLInvalidDateFormat");
        if (!isOutOfRange(enteredDay(date), rules))
            return QString();
        if (rules.specifiTimpePeriod == 5)
            return qtTrId("LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate");
        if (rules.specifiTimpePeriod == 1)
            return qtTrId("LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate");
        if (rules.isFutureDate)
            return qtTrId("LBLPleaseEnterCurrentDateOrFutureDate");
        return qtTrId("LBLPleaseEnterTheCurrentDateOrPreviousDate");
    } catch (...) {
        // logged by the caller: hook for Errorlog.capture("CommonHelper", "dateValidation", "commonhelper")
        return std::nullopt;
    }
}

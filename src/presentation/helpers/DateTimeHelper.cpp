#include "DateTimeHelper.h"

#include "domain/model/common/JsonRecord.h"

namespace {

std::function<QDateTime()> &clockOverride()
{
    static std::function<QDateTime()> clock;
    return clock;
}

std::optional<QDateTime> parseServerDate(const QString &text)
{
    // Anything after the seconds (fractions, a zone) is ignored: the server's dates are UTC. Date and time
    // are read apart so that a wall time which does not exist locally (a daylight-saving gap) still reads.
    if (text.size() < 19 || text.at(10) != u'T')
        return std::nullopt;
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

// The local calendar day of a server date. The screens show four-digit years
// only: where the time zone moves a date at either end of that range past it
// (31 December 9999 late in the evening, east of UTC), the server's own day
// is shown instead.
QDate shownDay(const QDateTime &utc)
{
    const QDate local = utc.toLocalTime().date();
    if (local.isValid() && local.year() >= 1 && local.year() <= 9999)
        return local;
    return utc.date();
}

QDate parseScreenDate(const QString &text)
{
    return QDate::fromString(text, QLatin1String(DateTimeHelper::screenFormat));
}

QString toScreenForm(const QDate &date)
{
    return date.toString(QLatin1String(DateTimeHelper::screenFormat));
}

QString toServerForm(const QDateTime &dt)
{
    return dt.toString(QLatin1String(DateTimeHelper::serverFormat));
}

} // namespace

QDateTime DateTimeHelper::now()
{
    const auto &clock = clockOverride();
    return clock ? clock().toLocalTime() : QDateTime::currentDateTime();
}

void DateTimeHelper::setClockForTesting(std::function<QDateTime()> clock)
{
    clockOverride() = std::move(clock);
}

QString DateTimeHelper::toShortDateForUI(const std::optional<QString> &serverDate)
{
    if (auto shown = toShortDateForGrid(serverDate))
        return *shown;
    return toScreenForm(now().date());
}

std::optional<QString> DateTimeHelper::toShortDateForGrid(const std::optional<QString> &serverDate)
{
    if (!serverDate || serverDate->isEmpty())
        return std::nullopt;
    const auto dt = parseServerDate(*serverDate);
    if (!dt)
        return std::nullopt;
    return toScreenForm(shownDay(*dt));
}

QString DateTimeHelper::toLongDateTimeForServer(const QString &screenDate)
{
    const QDateTime current = now();
    if (screenDate.isEmpty()) {
        // Capped at 11 o'clock so that the server day stays the local day in every time zone from UTC-11
        // to UTC+12. The wall-clock hour is set directly, which also holds on a daylight-saving change day.
        const QTime t = current.time();
        if (t.hour() <= 11)
            return toServerForm(current);
        return toServerForm(QDateTime(current.date(), QTime(11, t.minute(), t.second())));
    }
    const QDate day = parseScreenDate(screenDate);
    if (!day.isValid())
        return toServerForm(current);
    return toServerForm(QDateTime(day, QTime(11, 59), Qt::UTC));
}

QString DateTimeHelper::toServerDateOrEmpty(const QString &screenDate)
{
    // The pattern holds the form to two-digit days and months, which the parser alone would let pass as "1-1-2024".
    if (screenDate.size() != 10 || !parseScreenDate(screenDate).isValid())
        return QString::fromLatin1(emptyServerDate);
    return toLongDateTimeForServer(screenDate);
}

bool DateTimeHelper::isEmptyDate(const std::optional<QString> &serverDate)
{
    return !serverDate || serverDate->isEmpty() || serverDate->startsWith(QLatin1String(emptyServerDate));
}

QDateTime DateTimeHelper::convertStringToDateTime(const QString &screenDate, bool isDateValidation)
{
    const QDate day = parseScreenDate(screenDate);
    if (!day.isValid())
        return now();
    return QDateTime(day, QTime(0, 0), isDateValidation ? Qt::LocalTime : Qt::UTC);
}

QString DateTimeHelper::toShortDateForUIFromDatePicker(const std::optional<QDateTime> &picked)
{
    if (!picked || !picked->isValid())
        return toScreenForm(now().date());
    return toScreenForm(picked->date());
}

std::optional<QString> record::gridDateFromServer(const std::optional<QString> &serverDate)
{
    return DateTimeHelper::toShortDateForGrid(serverDate);
}

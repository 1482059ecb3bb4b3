#include "DateTimeHelper.h"

#include "domain/model/common/JsonRecord.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <limits>

namespace {

std::function<QDateTime()> &clockOverride()
{
    static std::function<QDateTime()> clock;
    return clock;
}

// The number of the decimal digits at text[from, from + count); -1 when one is not a digit.
int digitsAt(const QString &text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

std::optional<QDateTime> parseServerDate(const QString &text)
{
    // Anything after the seconds (fractions, a zone) is ignored: the server's dates are UTC. Date and time
    // are read apart so that a wall time which does not exist locally (a daylight-saving gap) still reads.
    if (text.size() < 19 || text.at(10) != u'T')
        return std::nullopt;
    // The usual form, digits where the format has them, is read directly: the
    // format parser costs a list of many dates most of its time. Anything else
    // goes to the parser, which decides as before.
    if (text.at(4) == u'-' && text.at(7) == u'-' && text.at(13) == u':' && text.at(16) == u':') {
        const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
        const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
        if (year >= 0 && month >= 0 && day >= 0 && hour >= 0 && minute >= 0 && second >= 0) {
            const QDate date(year, month, day);
            const QTime time(hour, minute, second);
            if (!date.isValid() || !time.isValid())
                return std::nullopt;
            return QDateTime(date, time, Qt::UTC);
        }
    }
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

// The local calendar day of an instant, by the C library's zone rules, which
// QDateTime::toLocalTime reads too. QDateTime asks the library to re-read the
// zone (tzset, a look at the zone file) on every conversion, most of the time
// a list of dates takes; here it is re-read at most once a second, so that a
// change of the computer's zone still shows within a second.
std::optional<QDate> localDayOf(const QDateTime &utc)
{
#ifdef Q_OS_UNIX
    using Clock = std::chrono::steady_clock;
    static std::atomic<Clock::rep> zoneReadAt{std::numeric_limits<Clock::rep>::min()};
    const Clock::rep now = Clock::now().time_since_epoch().count();
    const Clock::rep second = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)).count();
    Clock::rep readAt = zoneReadAt.load(std::memory_order_relaxed);
    if (readAt == std::numeric_limits<Clock::rep>::min() || now - readAt >= second) {
        tzset();
        zoneReadAt.store(now, std::memory_order_relaxed);
    }
    const std::time_t seconds = std::time_t(utc.toSecsSinceEpoch());
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return std::nullopt;
    return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
#else
    return utc.toLocalTime().date();
#endif
}

// The local calendar day of a server date. The screens show four-digit years
// only: where the time zone moves a date at either end of that range past it
// (31 December 9999 late in the evening, east of UTC), the server's own day
// is shown instead.
QDate shownDay(const QDateTime &utc)
{
    const QDate local = localDayOf(utc).value_or(QDate());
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
    // dd-MM-yyyy, written directly for the four-digit years the screens show.
    if (date.isValid() && date.year() >= 1000 && date.year() <= 9999) {
        const int parts[] = {date.day(), date.month(), date.year()};
        char16_t out[10];
        out[0] = char16_t(u'0' + parts[0] / 10);
        out[1] = char16_t(u'0' + parts[0] % 10);
        out[2] = u'-';
        out[3] = char16_t(u'0' + parts[1] / 10);
        out[4] = char16_t(u'0' + parts[1] % 10);
        out[5] = u'-';
        for (int i = 0, year = parts[2]; i < 4; ++i, year /= 10)
            out[9 - i] = char16_t(u'0' + year % 10);
        return QString(reinterpret_cast<const QChar *>(out), 10);
    }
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

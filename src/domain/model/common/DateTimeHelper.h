#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

// Conversions between the screen form "dd-MM-yyyy" and the server form "yyyy-MM-ddTHH:mm:ss" of dates.
//
// They keep a calendar day stable between machines in different time zones: a day the user enters is sent
// at 11:59:00, the present moment is sent with its hour capped at 11, and a date that comes back is read as
// UTC and shown in local time. None of them fails: unreadable input falls back to today or to now.
class DateTimeHelper {
public:
    static constexpr const char *emptyServerDate = "1753-01-01T00:00:00";
    static constexpr const char *screenFormat = "dd-MM-yyyy";
    static constexpr const char *serverFormat = "yyyy-MM-ddTHH:mm:ss";

    // Server form read as UTC, shown as the local calendar day; absent, empty or unreadable dates give
    // today's date.
    static QString toShortDateForUI(const std::optional<QString> &serverDate);

    // Like toShortDateForUI, but a date that is absent, empty or unreadable stays empty: a record must never
    // carry a date nobody entered.
    static std::optional<QString> toShortDateForGrid(const std::optional<QString> &serverDate);

    // A screen date as that day at 11:59:00; the empty text stands for now, its hour capped at 11.
    static QString toLongDateTimeForServer(const QString &screenDate = {});

    // The date a record stores for a date field: a whole screen day as that day at 11:59:00; anything else
    // (an empty box, a day typed in part, a day that does not exist) as the empty date, never as now.
    static QString toServerDateOrEmpty(const QString &screenDate);
    // A stored date that holds no day: absent, empty or the empty date.
    static bool isEmptyDate(const std::optional<QString> &serverDate);

    // A screen date as midnight UTC, or with isDateValidation as midnight local time of that calendar day.
    static QDateTime convertStringToDateTime(const QString &screenDate, bool isDateValidation = false);

    // The picked date-time's own calendar day in screen form; nothing picked gives today.
    static QString toShortDateForUIFromDatePicker(const std::optional<QDateTime> &picked);

    // The present moment in local time. Every "today" and "now" of the helpers comes from here.
    static QDateTime now();
    // Replaces the clock behind now(); an empty function restores the system clock.
    static void setClockForTesting(std::function<QDateTime()> clock);
};

#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Conversions between the screen form "dd-MM-yyyy" and the server form
// "yyyy-MM-ddTHH:mm:ss" of dates.
class DateTimeHelper {
public:
    static constexpr const char *emptyServerDate = "1753-01-01T00:00:00";

    // Server form read as UTC, shown as the local calendar day; absent, empty
    // or unreadable dates give today's date.
    static QString toShortDateForUI(const std::optional<QString> &serverDate);

    // Like toShortDateForUI, but a date that is absent, empty or unreadable
    // stays empty: a record must never carry a date nobody entered.
    static std::optional<QString> toShortDateForGrid(const std::optional<QString> &serverDate);
};

#pragma once

// The two dates of the logbook creation form: the checks at saving and the
// bounds of their pickers. Dates are in screen form "dd-MM-yyyy"; days are
// compared by calendar day against DateTimeHelper::now().

#include <QDate>
#include <QString>
#include <optional>

struct DatePickerBounds {
    QDate initial;
    QDate first;
    QDate last;
};

class LogbookDateRules {
public:
    // The installation date: required, a real date, not after today. The
    // failure's translated message, or nothing when it passes.
    static std::optional<QString> installationDateError(const QString &installationDate);

    // The date of putting out of service: may stay empty; otherwise a real
    // date not before the installation date (when that field holds text) or
    // not before today (when it is empty).
    static std::optional<QString> outOfServiceDateError(const QString &outOfServiceDate,
                                                        const QString &installationDate);

    // Installation picker: 1 January 1940 to today.
    static DatePickerBounds installationPicker(const QString &installationDate);
    // Out-of-service picker: the installation date (today when that field is
    // empty or invalid) to today plus 50 years.
    static DatePickerBounds outOfServicePicker(const QString &outOfServiceDate, const QString &installationDate);
};

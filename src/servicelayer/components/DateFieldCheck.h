#pragma once

#include <QString>
#include <optional>

// The rules of a form's date field; written with designated initialisers, for example
// DateFieldCheck::dateValidation(text, {.isFutureDate = true}).
struct DateValidationRules {
    QString isDependentDate;    // screen-form date the entered date must not precede
    bool isFutureDate = false;  // today or later instead of today or earlier
    int specifiTimpePeriod = 0; // years: today up to the same day that many years ahead
};

class DateFieldCheck {
public:
    using DateRules = DateValidationRules;

    // The check of a form's date field: the empty text when the date is valid, else the translated message
    // of the failed rule; nothing when the check itself failed.
    static std::optional<QString> dateValidation(const QString &date, const DateRules &rules = {});
};

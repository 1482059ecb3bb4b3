#pragma once

#include <QString>
#include <optional>

// A person's full name as every record and screen composes it.
class PersonName {
public:
    // The first name, one blank and the last name, each part trimmed; a
    // missing or blank part leaves no stray blank ("Lukas", not "Lukas ").
    static QString fullName(const std::optional<QString> &firstName, const std::optional<QString> &lastName);
};

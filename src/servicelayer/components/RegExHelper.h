#pragma once

#include <QString>

// The two input patterns of the forms.
class RegExHelper {
public:
    // "dd-MM-yyyy" with the real month lengths and leap years, years 1900 to 9999 (29 February from 1600 on).
    static constexpr const char *datePattern =
        R"re(^(((0[1-9]|[12]\d|3[01])-(0[13578]|1[02])-((19|[2-9]\d)\d{2}))|((0[1-9]|[12]\d|30)-(0[13456789]|1[012])-((19|[2-9]\d)\d{2}))|((0[1-9]|1\d|2[0-8])-02-((19|[2-9]\d)\d{2}))|(29-02-((1[6-9]|[2-9]\d)(0[48]|[2468][048]|[13579][26])|((16|[2468][048]|[3579][26])00))))$)re";
    // Matched case-insensitively. Top-level domains run from 2 to 63 letters ("de", "info", "digital").
    static constexpr const char *emailPattern =
        R"re(^([_a-z0-9-]+(\.[_a-z0-9-]+)*@[a-z0-9-]+(\.[a-z0-9-]+)*(\.[a-z]{2,63})$))re";

    static bool isInputDateCompliant(const QString &text);
    static bool isEmailAddressCompliant(const QString &text);
};

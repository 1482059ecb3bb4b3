#pragma once

#include <QRegularExpression>

// Input filters of a text field: typed text that the pattern does not match
// as a whole, or that is longer than maxLength, is not accepted.
struct InputFormat {
    QRegularExpression allowed; // empty: any text
    int maxLength = 0;          // 0: no limit

    static InputFormat digitsOnly(int maxLength = 0)
    {
        return {QRegularExpression(QStringLiteral("\\d*")), maxLength};
    }
    // A typed date "dd-MM-yyyy": digits and hyphens, ten characters at most.
    static InputFormat screenDate()
    {
        return {QRegularExpression(QStringLiteral("[-0-9]*")), 10};
    }
    bool isEmpty() const { return allowed.pattern().isEmpty() && maxLength == 0; }
};

#include "RegExHelper.h"

#include <QRegularExpression>

namespace {

// The patterns are anchored with ^ and $, but "$" alone would also accept a trailing line break; the extra
// anchors make them match the whole text only.
QRegularExpression compile(const char *pattern, QRegularExpression::PatternOptions options = {})
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)), options);
}

} // namespace

bool RegExHelper::isInputDateCompliant(const QString &text)
{
    static const QRegularExpression date = compile(datePattern);
    return date.match(text).hasMatch();
}

bool RegExHelper::isEmailAddressCompliant(const QString &text)
{
    static const QRegularExpression email = compile(emailPattern, QRegularExpression::CaseInsensitiveOption);
    try {
        return email.match(text).hasMatch();
    } catch (...) {
        // logged by the caller: hook for Errorlog.capture("RegExHelper", "isEmailAddressCompliant", "regexhelper")
        return false;
    }
}

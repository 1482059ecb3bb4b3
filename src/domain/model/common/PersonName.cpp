/*
 * Composes a name by collecting its non-blank parts and joining them.
 */
#include "PersonName.h"

#include <QStringList>

QString PersonName::fullName(const std::optional<QString> &firstName, const std::optional<QString> &lastName)
{
    QStringList parts;
    for (const std::optional<QString> &part : {firstName, lastName}) {
        // A missing part turns into an empty string here, so the check below drops it too.
        const QString trimmed = part.value_or(QString()).trimmed();
        if (!trimmed.isEmpty())
            parts << trimmed;
    }
    return parts.join(QLatin1Char(' '));
}

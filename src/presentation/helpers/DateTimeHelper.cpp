#include "DateTimeHelper.h"

#include "domain/model/common/JsonRecord.h"

namespace {
std::optional<QDateTime> parseServerDate(const QString &text)
{
    QDateTime dt = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!dt.isValid())
        return std::nullopt;
    dt.setTimeSpec(Qt::UTC);
    return dt;
}
} // namespace

QString DateTimeHelper::toShortDateForUI(const std::optional<QString> &serverDate)
{
    if (auto shown = toShortDateForGrid(serverDate))
        return *shown;
    return QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
}

std::optional<QString> DateTimeHelper::toShortDateForGrid(const std::optional<QString> &serverDate)
{
    if (!serverDate || serverDate->isEmpty())
        return std::nullopt;
    const auto dt = parseServerDate(*serverDate);
    if (!dt)
        return std::nullopt;
    return dt->toLocalTime().date().toString(QStringLiteral("dd-MM-yyyy"));
}

std::optional<QString> record::gridDateFromServer(const std::optional<QString> &serverDate)
{
    return DateTimeHelper::toShortDateForGrid(serverDate);
}

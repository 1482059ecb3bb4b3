/*
 * Joins prefix, running number and current local year: number 3 in 2025 gives IQ_DA_3_2025.
 */
#include "DeviationNumber.h"

#include <QDate>

QString DeviationNumber::deviationNumber(int runningNumber, bool isIQ)
{
    return (isIQ ? QStringLiteral("IQ_DA_") : QStringLiteral("OQ_DA_")) + QString::number(runningNumber)
        + QLatin1Char('_') + QString::number(QDate::currentDate().year());
}

/*
 * Helpers for the step descriptions of recurring qualifications: they compose the running number,
 * check the input of an offline create and look up the executor's name.
 */
#include "presentation/screens/common/RecurringQualificationSteps.h"

#include "domain/model/common/PersonName.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/steps/StepRules.h"

namespace recurringsteps {

QString qualificationNumber(const QString &logBookNumber, QualificationType type, const QString &no)
{
    return logBookNumber + QLatin1Char('_') + qualificationtype::code(type) + no;
}

qint64 newOfflineLogBook(const QString &logBookID, qint64 id, QualificationType type)
{
    // The logbook text is checked first, so its error is the one reported when both are bad.
    // Identifier 0 fails, 1 passes.
    const Json logBook = StepRules::logBookIDValue(logBookID);
    if (!logBook.is_number_integer())
        throw LocalStoreError(QStringLiteral("\"%1\" is no logbook identifier").arg(logBookID));
    if (id <= 0)
        throw LocalStoreError(QStringLiteral("a new %1 needs a positive identifier").arg(qualificationtype::code(type)));
    return logBook.get<qint64>();
}

// A user without data gives an empty name, while an exception from the lookup passes on to the
// awaiting caller.
QCoro::Task<QString> executorFullName(QString userID)
{
    QString executor;
    const User user = co_await LogBookData().getUserDetails(userID);
    if (user.data)
        executor = PersonName::fullName(user.data->firstName, user.data->lastName);
    co_return executor;
}

} // namespace recurringsteps

#include "presentation/screens/common/RecurringQualificationSteps.h"

#include "domain/model/common/PersonName.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/steps/StepRules.h"

namespace recurringsteps {

QualificationSteps qualificationSteps(const RecurringKeys &keys)
{
    QualificationSteps q;
    q.code = keys.code;
    q.typeID = keys.typeID;
    q.idKey = keys.idKey;
    q.statusKey = keys.statusKey;
    q.stepKeyPrefix = keys.stepKeyPrefix;
    q.lastStep = keys.lastStep;
    q.headerTitle = keys.headerTitle;
    q.editedFieldsByQualification = true;
    q.kind = keys.kind;
    return q;
}

OfflineProgress offlineProgress(qint64 stepNo, int lastStep, bool isSavedForLater)
{
    return {.status = stepNo >= lastStep && !isSavedForLater ? 3 : 1, .stepNo = stepNo};
}

Json withOfflineProgress(Json record, const QString &statusKey, int lastStep, qint64 stepNo, bool isSavedForLater)
{
    const OfflineProgress progress = offlineProgress(stepNo, lastStep, isSavedForLater);
    record[statusKey.toStdString()] = progress.status;
    record["stepStatus"] = progress.status;
    record["stepNo"] = progress.stepNo;
    record["isSavedForLater"] = isSavedForLater;
    return record;
}

std::optional<TulvoResponse> storedAnswer(const TulvoResponse &stored)
{
    if (!stored.data.is_number_integer() || stored.data.get<qint64>() == 0)
        return std::nullopt;
    return stored;
}

QString qualificationNumber(const QString &logBookNumber, const QString &code, const QString &no)
{
    return logBookNumber + QLatin1Char('_') + code + no;
}

qint64 newOfflineLogBook(const QString &logBookID, qint64 id, const QString &code)
{
    const Json logBook = StepRules::logBookIDValue(logBookID);
    if (!logBook.is_number_integer())
        throw LocalStoreError(QStringLiteral("\"%1\" is no logbook identifier").arg(logBookID));
    if (id <= 0)
        throw LocalStoreError(QStringLiteral("a new %1 needs a positive identifier").arg(code));
    return logBook.get<qint64>();
}

QCoro::Task<QString> executorFullName(QString userID)
{
    QString executor;
    const User user = co_await LogBookData().getUserDetails(userID);
    if (user.data)
        executor = PersonName::fullName(user.data->firstName, user.data->lastName);
    co_return executor;
}

} // namespace recurringsteps

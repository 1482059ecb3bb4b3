/*
 * Gathers what a record created offline is stamped with. The constructor reads user and time once,
 * so each stamp from one object carries the same time; withLanguage adds the language, and
 * createdAnswer builds the answer to the create.
 */
#include "servicelayer/steps/NewOfflineRecord.h"

#include "domain/model/common/DateTimeHelper.h"
#include "servicelayer/components/InterfaceLanguage.h"
#include "servicelayer/steps/StepRules.h"

NewOfflineRecord::NewOfflineRecord(const QString &logBookText, QString user)
    : userID(std::move(user)), now(DateTimeHelper::toLongDateTimeForServer(QString()))
{
    const Json id = StepRules::logBookIDValue(logBookText);
    if (id.is_number_integer())
        logBookID = id.get<qint64>();
}

QCoro::Task<NewOfflineRecord> NewOfflineRecord::withLanguage(QString logBookText, QString user)
{
    NewOfflineRecord stamp(logBookText, std::move(user));
    stamp.language = co_await InterfaceLanguage::getCurrentLanguage();
    co_return stamp;
}

Executor NewOfflineRecord::executor() const
{
    Executor executor;
    executor.executedBy = userID;
    executor.executedDate = now;
    return executor;
}

std::optional<TulvoResponse> NewOfflineRecord::createdAnswer(const std::optional<TulvoResponse> &stored,
                                                             const QString &idKey, qint64 id)
{
    // A missing answer and one with null data both mean that the store did not take the record.
    if (!stored || stored->data.is_null())
        return std::nullopt;
    TulvoResponse answer = *stored;
    // Only the data is replaced: idKey "id" with 12 gives {"id": 12}.
    answer.data = Json{{idKey.toStdString(), id}};
    return answer;
}

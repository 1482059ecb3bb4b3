#pragma once

// What the step descriptions of the two qualifications a logbook may hold any
// number of, the maintenance (MQ) and the repair qualification (RQ), share:
// the running number and the first step's offline create (its checks, the
// list row and the record it starts). Their keys and services are their
// kinds' (qualificationSteps); each keeps its own reference counter.

#include "domain/model/common/QualificationType.h"
#include "domain/model/common/TulvoResponse.h"
#include "presentation/screens/common/StepDescription.h"
#include "servicelayer/steps/NewOfflineRecord.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace recurringsteps {

// The running number of a qualification of the logbook: "LB-7", MQ and "3" give "LB-7_MQ3".
QString qualificationNumber(const QString &logBookNumber, QualificationType type, const QString &no);

// The logbook a new offline qualification of the kind with identifier id
// goes to; fails (LocalStoreError) for a text that is no logbook identifier
// or an identifier that is not positive.
qint64 newOfflineLogBook(const QString &logBookID, qint64 id, QualificationType type);

// "First Last" of the locally stored user (empty parts when unknown).
QCoro::Task<QString> executorFullName(QString userID);

// The list row and the record of a new offline qualification at step 1, in
// progress, not saved for later; the caller sets the identifier and number.
template <class Row>
Row newListRow(qint64 logBookID, const QString &logBookNumber, const QString &executor, const NewOfflineRecord &stamp)
{
    Row row;
    row.logBookID = logBookID;
    row.logbookNumber = logBookNumber;
    row.executorFullName = executor;
    row.isSavedForLater = false;
    row.stepStatus = 1;
    row.stepNo = 1;
    row.language = stamp.language;
    return row;
}

template <class Record>
Record newRecord(qint64 logBookID, const NewOfflineRecord &stamp)
{
    Record record;
    record.isSavedForLater = false;
    record.logBookID = logBookID;
    stamp.stampCreation(record);
    return record;
}

} // namespace recurringsteps

#pragma once

// What the lists of the maintenance (MQ) and the repair qualifications (RQ)
// share in configuring QualificationListScreen: the description with the
// same columns and the rows read out of each one's list records. Each keeps
// its own kind, routes, labels, services and error-log names.

#include "presentation/screens/common/QualificationListScreen.h"

#include <memory>
#include <optional>
#include <vector>

namespace recurringlist {

// What sets one list apart besides its kind's registry entry (its name as the
// title, its steps, its code as the numbers' marker "_MQ", its running number
// as the first column).
struct RecurringListKeys {
    QualificationType kind = QualificationType::MQ;
    QString routeName;     // the list's own route
    TrText performLabel;   // "mq.LBLPerformmaintenancequalification"
    TrText emptyLabel;     // "LBLNomqrecords"
    // Error-log labels (QualificationListDescription).
    QString screenLabel;
    QString widgetLabel;
    QString source;
    QString loadMethod;    // "getMQList"
};

// The description with those keys and the columns: number, executor, creation
// date, status. The services and the new qualification's route are the caller's.
QualificationListDescription listDescription(const RecurringListKeys &keys);

// The rows of a list's records (MQListDetails, RQListDetails) with their
// identifier and number.
template <class Row>
std::vector<ListedQualification> listedRows(const std::vector<Row> &rows, std::optional<qint64> Row::*id,
                                            std::optional<QString> Row::*number)
{
    std::vector<ListedQualification> listed;
    for (const Row &row : rows)
        listed.push_back({.row = {.qualificationID = (row.*id).value_or(0),
                                  .logBookID = row.logBookID,
                                  .number = (row.*number).value_or(QString()),
                                  .stepNo = row.stepNo,
                                  .stepStatus = row.stepStatus,
                                  .isSavedForLater = row.isSavedForLater},
                          .record = std::make_shared<Row>(row)});
    return listed;
}

} // namespace recurringlist

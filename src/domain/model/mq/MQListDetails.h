#pragma once

#include "domain/model/iq/QualificationRowRecord.h"

// One row of a logbook's MQ list, from the server or from the local MQ table.
// The grid flags are no JSON keys: a decoded row keeps both empty.
struct MQListDetails : QualificationRowRecord<MQListDetails> {
    // The local MQ table stores it as 0 or 1, so fromJson takes an integer
    // (1 is true) or a flag; any other value leaves it empty, without an error.
    std::optional<bool> isSavedForLater = false;
    std::optional<bool> status = false;
    std::optional<qint64> logBookID;
    std::optional<QString> logbookNumber;
    std::optional<qint64> maintenanceQualificationID;
    // "<logbook number>_MQ<n>": the list takes the part after "_MQ" as the running number.
    std::optional<QString> maintenanceQualificationNumber;
    std::optional<QString> executorFirstName;
    std::optional<QString> executorLastName;
    std::optional<QString> executorFullName;
    std::optional<QString> createdDate;  // display form "dd-MM-yyyy", converted while reading
    std::optional<qint64> stepNo;        // the step last saved, 1 to 3
    std::optional<qint64> stepStatus;    // 1 in progress, 3 completed
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

// A logbook's MQ list.
struct MQList : TypedResponse<MQList, std::vector<MQListDetails>> {};

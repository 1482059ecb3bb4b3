#pragma once

#include "domain/model/common/JsonRecord.h"

// A row of the RQ list grid, from the server or from the local RQ table.
struct RQListDetails : GridRowRecord<RQListDetails> {
    std::optional<bool> status = false;  // carried as received
    std::optional<qint64> logBookID;
    std::optional<QString> logbookNumber;
    std::optional<bool> isSavedForLater = false;  // the local table keeps it as 0/1
    std::optional<qint64> repairQualificationID;
    std::optional<QString> repairQualificationNumber;  // logbook number, "_RQ", running number
    std::optional<QString> executorFirstName;
    std::optional<QString> executorLastName;
    std::optional<QString> executorFullName;
    std::optional<QString> createdDate;  // display form "dd-MM-yyyy"
    std::optional<qint64> stepNo;
    std::optional<qint64> stepStatus;  // 1 in progress, 3 completed
    std::optional<QString> language;

    // A row made for an RQ created offline.
    RQListDetails()
    {
        isDefault = false;
        isSelected = false;
    }

    template <class IO>
    void io(IO &f);
};

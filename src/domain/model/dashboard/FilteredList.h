#pragma once

#include "LogBookDetails.h"
#include "LogBookStatusDetails.h"
#include "domain/model/common/JsonRecord.h"

// One row of the logbook list. The server embeds the status and logbook
// records as JSON text; toJson writes them as objects, so a row is only ever
// decoded from the server's or the local store's maps, never from its own toJson.
struct FilteredList : GridRowRecord<FilteredList> {
    std::optional<QString> companyName;
    std::optional<qint64> logBookID;
    std::optional<QString> logBookNumber;
    std::optional<QString> logBookVersion;
    std::optional<QString> manufacturer;
    std::optional<QString> equipmentType;
    std::optional<QString> executedBy;
    std::optional<QString> executedDate;  // display form "dd-MM-yyyy"
    std::optional<QString> createdBy;
    std::optional<QString> createdOn;  // display form "dd-MM-yyyy"
    std::optional<QString> logBookStatus;
    std::optional<bool> isMaintenanceReminderAvailable;
    std::optional<QString> language;
    std::optional<LogBookStatusDetails> qualificationStatus;
    std::optional<LogBookDetails> logBookStartOff;
    std::optional<bool> isSampleLogBook;

    template <class IO>
    void io(IO &f);
};

#pragma once

#include "LogBookDetails.h"
#include "LogBookStatusDetails.h"
#include "domain/model/common/EmbeddedRecord.h"
#include "domain/model/common/JsonRecord.h"

// One row of the logbook list. The server embeds the status and logbook
// records as JSON text, decoded when first asked for (EmbeddedRecord); toJson
// writes them as objects, so a row is only ever decoded from the server's or
// the local store's maps, never from its own toJson.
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
    EmbeddedRecord<LogBookStatusDetails> qualificationStatus;
    EmbeddedRecord<LogBookDetails> logBookStartOff;
    std::optional<bool> isSampleLogBook;

    // Decodes the embedded records now: a reader that must find a damaged
    // row while it reads it (the offline list) calls it.
    void decodeEmbedded() const
    {
        qualificationStatus.decode();
        logBookStartOff.decode();
    }

    template <class IO>
    void io(IO &f);
};

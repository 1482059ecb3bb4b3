#pragma once

#include "Range.h"
#include "domain/model/common/JsonRecord.h"

// The logbook: instrument, customer, service contract, dates and the people involved.
struct LogBookDetails : JsonRecord<LogBookDetails> {
    std::optional<QString> serialNumber;
    std::optional<QString> inventoryNumber;
    std::optional<QString> qualificationOfficer;
    std::optional<QString> companyName;
    std::optional<QString> companyEmailId;
    std::optional<qint64> manufacturerID;
    std::optional<qint64> logBookID;
    std::optional<QString> logBookNumber;
    std::optional<QString> forerunnerNo;
    std::optional<QString> subsequentNo;
    std::optional<QString> qoVisa;
    std::optional<QString> dateofInstallation;  // server form
    std::optional<QString> dateofPuttingOOS;    // server form; the empty date when none
    std::optional<QString> serviceContract;
    std::optional<QString> manufacturer;
    std::optional<QString> operatingInstructionsManagedby;
    Json uploadServiceContract;  // attachment id of the contract, kept as sent
    std::optional<QString> serviceCaseTelephone;
    std::optional<QString> verifiedvalue;
    std::optional<qint64> status;
    std::optional<std::vector<Range>> ranges;
    std::optional<QString> language;
    std::optional<QString> model;
    std::optional<QString> equipmentType;
    std::optional<QString> scaleType;
    std::optional<QString> verified;              // "Yes" / "No"
    std::optional<QString> connectedAccessories;  // accessory names joined by ';'
    std::optional<QString> notes;
    std::optional<QString> executedBy;
    std::optional<QString> reviewedBy;
    std::optional<QString> createdBy;
    std::optional<qint64> modifiedBy;  // user id, unlike the text createdBy
    std::optional<QString> serviceContractFileName;
    std::optional<QString> filetype;
    std::optional<QString> singleRangeDevice;    // "Yes" / "No"
    std::optional<QString> multiRangeDevice;     // "Yes" / "No"
    std::optional<QString> multiIntervalDevice;  // "Yes" / "No"

    template <class IO>
    void io(IO &f);
};

struct LogBook : TypedResponse<LogBook, LogBookDetails> {};

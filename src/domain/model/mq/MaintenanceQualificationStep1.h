#pragma once

#include "domain/model/common/JsonRecord.h"

// MQ step 1, service provider. It has no saved-for-later flag of its own: the
// MQ record carries it.
struct MaintenanceQualificationStep1 : JsonRecord<MaintenanceQualificationStep1> {
    std::optional<qint64> logBookID;
    std::optional<qint64> maintenanceQualificationID;
    std::optional<QString> mqStep1PersonName;  // contact person of the service provider
    std::optional<QString> mqStep1Address;
    std::optional<QString> mqStep1PostalCode;
    std::optional<QString> mqStep1City;
    std::optional<QString> mqStep1Country;
    std::optional<QString> mqStep1PhoneNumber;
    std::optional<QString> mqStep1Fax;
    std::optional<QString> mqStep1Email;
    std::optional<QString> mqStep1MaintenanceAvailable;  // option text shown
    std::optional<QString> language;
    // Offline: the logbook's MQ reference counter in its common values plus 1.
    std::optional<qint64> mqReferenceID;

    template <class IO>
    void io(IO &f);
};

/*
 * Maps the service provider step to and from JSON as a flat list of keys. Renaming a member leaves
 * the JSON as it is, but changing a string here means records stored earlier no longer match.
 */
#include "domain/model/mq/MaintenanceQualificationStep1.h"

template <class IO>
void MaintenanceQualificationStep1::io(IO &f)
{
    f("logBookID", logBookID);
    f("maintenanceQualificationID", maintenanceQualificationID);
    f("mqStep1PersonName", mqStep1PersonName);
    f("mqStep1Address", mqStep1Address);
    f("mqStep1PostalCode", mqStep1PostalCode);
    f("mqStep1City", mqStep1City);
    f("mqStep1Country", mqStep1Country);
    f("mqStep1PhoneNumber", mqStep1PhoneNumber);
    f("mqStep1Fax", mqStep1Fax);
    f("mqStep1Email", mqStep1Email);
    f("mqStep1MaintenanceAvailable", mqStep1MaintenanceAvailable);
    f("language", language);
    f("mqReferenceID", mqReferenceID);
}

TULVO_RECORD_IO(MaintenanceQualificationStep1)

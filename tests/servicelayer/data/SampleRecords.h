/*
 * Builds a logbook from one JSON template through LogBookDetails::fromJson, so the tests get it
 * the way the program reads one. sampleLogBook only returns the record; storeSampleLogBook also
 * writes it through LogBookData and needs an open database with its schema.
 */
#pragma once

// Realistic records for the offline store tests and the benchmark.

#include "domain/model/dashboard/LogBookDetails.h"
#include "servicelayer/data/LogBookData.h"

#include <QCoro/QCoroTask>

namespace storetest {

// Without a number the logbook gets one made from its id: sampleLogBook(7) is numbered "LB-7".
inline LogBookDetails sampleLogBook(qint64 logBookID, const QString &number = {})
{
    // The delimiter json is needed because the notes contain a closing bracket followed by a
    // quote, which would end a plain raw string. The umlauts and the µ make sure that text beyond
    // ASCII passes through storage.
    Json j = Json::parse(R"json({
        "serialNumber": "B-4711-22", "inventoryNumber": "INV-0093", "qualificationOfficer": "Dana Roth",
        "companyName": "Example Labs", "companyEmailId": "qa@example.test", "manufacturerID": 12,
        "logBookID": 0, "logBookNumber": "", "forerunnerNo": "B-4000-01", "subsequentNo": null,
        "qoVisa": "DR", "dateofInstallation": "2024-03-05T11:59:00", "dateofPuttingOOS": "1753-01-01T00:00:00",
        "serviceContract": "Yes", "manufacturer": "Example Scales", "operatingInstructionsManagedby": "Lab lead",
        "uploadServiceContract": 0, "serviceCaseTelephone": "+49 30 1234567", "verifiedvalue": "0.01 g",
        "status": 1,
        "ranges": [
            {"maxWeight": "220 g", "minWeight": "10 mg", "readOutWeight": "0.001 g", "verificationValue": "0.01 g",
             "weighingPlatform": null, "isDefault": false, "isSelected": false},
            {"maxWeight": "4200 g", "minWeight": "0.5 g", "readOutWeight": "0.01 g", "verificationValue": "0.1 g",
             "weighingPlatform": "WP1", "isDefault": false, "isSelected": false}
        ],
        "language": "de", "model": "XS-4200", "equipmentType": "Analytical balance",
        "scaleType": "Multi-range balance", "verified": "Yes", "connectedAccessories": "Printer;Draft shield",
        "notes": "Ablesung geprüft – Wägebereich 2 überprüft (µg)", "executedBy": "42", "reviewedBy": null,
        "createdBy": "42", "modifiedBy": 42, "serviceContractFileName": "contract.pdf", "filetype": "pdf",
        "singleRangeDevice": "No", "multiRangeDevice": "Yes", "multiIntervalDevice": "No"
    })json");
    // Replaces the 0 and the empty text of the template, so several samples can lie in one
    // database.
    j["logBookID"] = logBookID;
    j["logBookNumber"] = (number.isEmpty() ? QStringLiteral("LB-%1").arg(logBookID) : number).toStdString();
    return LogBookDetails::fromJson(j);
}

// The sample logbook in the local database with its first progress record,
// as taking a logbook offline leaves it.
inline QCoro::Task<> storeSampleLogBook(qint64 logBookID, QString number = {}, QString language = QStringLiteral("en"))
{
    // A local of the coroutine, so it outlives each suspension of the insert below; the text
    // parameters are taken by value for the same reason.
    const LogBookDetails logBook = sampleLogBook(logBookID, number);
    co_await LogBookData().insertLogBookData(logBook, LogBookData::firstProgressRecord(logBook, language));
}

} // namespace storetest

/*
 * Two records made up of optional fields and bound to JSON through their io templates.
 * CommonValues holds EquipmentRange, Reviewer and MaintenanceInterval as optional members, so a
 * whole part can be absent as well as a single value.
 */
#pragma once

#include "JsonRecord.h"
#include "Reviewer.h"
#include "domain/model/mq/MaintenanceInterval.h"

// The instrument's weighing range.
struct EquipmentRange : JsonRecord<EquipmentRange> {
    // Weights are kept as text: "10" sorts before "9", so convert them before comparing.
    std::optional<QString> maxWeight;
    std::optional<QString> minWeight;
    std::optional<QString> readOutWeight;      // readability
    std::optional<QString> verificationValue;  // verification scale interval
    std::optional<QString> weighingPlatform;

    // The body is in the .cpp, so other source files cannot instantiate it themselves.
    template <class IO>
    void io(IO &f);
};

// Per-logbook values that many steps show or prefill.
struct CommonValues : JsonRecord<CommonValues> {
    std::optional<qint64> logBookID;
    std::optional<QString> serialNumber;
    std::optional<QString> manufacturer;
    std::optional<QString> model;
    std::optional<EquipmentRange> equipmentRange;
    std::optional<QString> companyEmailId;
    std::optional<QString> companyName;
    std::optional<QString> equipmentType;
    std::optional<QString> minSampleWeight;
    std::optional<QString> netInitialWeight;
    // Held separately from equipmentRange->weighingPlatform; setting one leaves the other as it
    // was.
    std::optional<QString> weighingPlatform;
    std::optional<QString> oqStep3Readability;
    std::optional<QString> oqStep3WeighingRange;
    std::optional<QString> oqStep3USPLogNumber;
    std::optional<QString> oqStep3DakksLogNumber;
    std::optional<QString> requiredAccuracy;
    std::optional<QString> installationAddress;
    std::optional<QString> installationPostalCode;
    std::optional<QString> installationCountry;
    std::optional<QString> installationCity;
    std::optional<QString> language;
    std::optional<Reviewer> reviewer;
    std::optional<MaintenanceInterval> maintenanceInterval;  // stored and sent as "maintainanceInterval"
    // Last reference numbers given to MQs / RQs created offline for this logbook.
    std::optional<qint64> mqReferenceID;
    // Empty in a newly built record, not 0, so check before counting up.
    std::optional<qint64> rqReferenceID;

    template <class IO>
    void io(IO &f);
};

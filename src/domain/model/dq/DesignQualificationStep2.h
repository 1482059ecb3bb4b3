#pragma once

#include "domain/model/dq/AccessoriesStep.h"
#include "domain/model/dq/TextValueRow.h"
#include "domain/model/dashboard/Technical.h"

// Further interfaces, calibration (adjustment) methods and applications that
// the user adds in DQ step 2; one text each.
struct Interface : TextValueRow<Interface> {
    std::optional<QString> interfaceName;  // "interface" (a macro on some platforms)
    static constexpr const char *valueKey = "interface";
    static constexpr auto valueField = &Interface::interfaceName;
};

struct Adjustment : TextValueRow<Adjustment> {
    std::optional<QString> adjustment;
    static constexpr const char *valueKey = "adjustment";
    static constexpr auto valueField = &Adjustment::adjustment;
};

struct Application : TextValueRow<Application> {
    std::optional<QString> application;
    static constexpr const char *valueKey = "application";
    static constexpr auto valueField = &Application::application;
};

// DQ step 2: the requirements for the balance or weighing system.
//
// Two forms of the same data read back alike: the screen's request map, whose
// row lists hold bare texts, and the stored JSON, whose rows are objects. The
// edit history writes a changed text list back as one ";"-joined text, so the
// text lists also read such a text. Every list but unit reads absent, null or
// "" as an empty list.
struct DesignQualificationStep2 : JsonRecord<DesignQualificationStep2> {
    std::optional<bool> isSavedForLater = false;
    std::optional<qint64> designQualificationID;
    std::optional<qint64> logBookID;
    std::optional<QString> dqMaxWeight;
    std::optional<QString> readoutAccuracy;
    std::optional<QStringList> unit;  // stays empty when absent; "" is one empty unit
    std::optional<QString> verifiability;
    std::optional<QString> dqVerified;
    std::optional<QString> minSampleWeight;
    std::optional<QString> netInitialWeight;
    std::optional<QString> tareWeight;
    std::optional<QString> requiredAccuracy;
    std::optional<QString> reproducibility;
    std::optional<QString> linearity;
    std::optional<QString> stabilizationTime;
    std::optional<QString> temperatureRangeFrom;
    std::optional<QString> temperatureRangeTo;
    std::optional<QString> weighingPlatform;
    std::optional<QString> weighingPlatformHeight;
    std::optional<QString> supplyVoltageFrom;
    std::optional<QString> supplyVoltageTo;
    std::optional<QString> supplyVoltageHz;
    std::optional<QStringList> electricalProtectionClass;
    std::optional<QStringList> cleanroomClass;
    std::optional<QString> winshield;  // keys spelt without the d of windshield
    std::optional<QString> automaticWinshield;
    std::optional<QString> manualWinshield;
    std::optional<std::vector<Interface>> interfaces;
    std::optional<QStringList> calibratingMethods;
    std::optional<std::vector<Adjustment>> dqOtherWeights;
    std::optional<QStringList> techFeatures;
    std::optional<std::vector<Technical>> dqOtherFeatures;
    std::optional<QStringList> applications;
    std::optional<std::vector<Application>> dqOtherApplications;
    std::optional<std::vector<AccessoriesStep>> accessories;
    std::optional<QStringList> deviceRange;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

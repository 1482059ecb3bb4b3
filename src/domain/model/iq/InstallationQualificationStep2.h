/*
 * Holds the answers of IQ step 2 on top of the fields IQStepRecord supplies. Its own fields start
 * empty, so an unset answer can be told from an empty text.
 */
#pragma once

#include "domain/model/iq/IQStepRecord.h"

// IQ step 2, place of installation. Answers hold the option text shown.
struct InstallationQualificationStep2 : IQStepRecord<InstallationQualificationStep2> {
    std::optional<QString> installationBuilding;
    std::optional<QString> installationFloor;
    std::optional<QString> installationRoom;
    std::optional<QString> installationPlace;
    std::optional<QString> installationAddress;
    std::optional<QString> installationCountry;
    std::optional<QString> installationPostalCode;
    std::optional<QString> installationCity;
    std::optional<QString> heatRadiation;
    std::optional<QString> windowFan;
    std::optional<QString> operatorInstructions;
    // A text like the two fields after it, so code that needs a number has to parse it.
    std::optional<QString> temperatureInstallation;
    std::optional<QString> voltageInstallation;
    std::optional<QString> frequencyInstallation;
    std::optional<QString> installationRemarks;

    // A member added above is neither read nor written until the body lists it.
    template <class IO>
    void io(IO &f);
};

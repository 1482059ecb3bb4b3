/*
 * Adds the hardware installation answers to the shared step fields, as optional texts with no
 * initial value.
 */
#pragma once

#include "domain/model/iq/IQStepRecord.h"

// IQ step 3, hardware installation. Answers hold the option text shown.
struct InstallationQualificationStep3 : IQStepRecord<InstallationQualificationStep3> {
    std::optional<QString> balanceInstallation;
    std::optional<QString> cableConnected;
    std::optional<QString> powerConnection;
    std::optional<QString> peripheralsConnection;
    std::optional<QString> equipmentLevel;
    std::optional<QString> warmUpTime;
    std::optional<QString> hardwareRemarks;

    // A new member needs its own line in the body to reach the JSON.
    template <class IO>
    void io(IO &f);
};

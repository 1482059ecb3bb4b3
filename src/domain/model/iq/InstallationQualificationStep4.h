#pragma once

#include "domain/model/iq/IQStepRecord.h"

// IQ step 4, equipment settings. Answers hold the option text shown.
struct InstallationQualificationStep4 : IQStepRecord<InstallationQualificationStep4> {
    std::optional<QString> equipmentSettings;
    std::optional<QString> equipmentConditions;
    std::optional<QString> parameterInterface;
    std::optional<QString> equipmentRemarks;

    template <class IO>
    void io(IO &f);
};

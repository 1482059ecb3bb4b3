#pragma once

#include "domain/model/iq/Deviation.h"
#include "domain/model/iq/IQStepRecord.h"

// IQ step 8, deviations. Offline the screen keeps its rows as records: it
// decodes its form map and assigns them to `deviations` unchanged.
struct InstallationQualificationStep8 : IQStepRecord<InstallationQualificationStep8> {
    std::optional<std::vector<Deviation>> deviations;
    std::optional<QString> deviationRemarks;

    template <class IO>
    void io(IO &f);
};

#pragma once

#include "domain/model/iq/Deviations.h"
#include "domain/model/iq/IQStepRecord.h"

// IQ step 9, assessment of deviations. Offline the screen keeps its rows as
// records: it decodes its form map and assigns them to `deviations` unchanged.
struct InstallationQualificationStep9 : IQStepRecord<InstallationQualificationStep9> {
    std::optional<std::vector<Deviations>> deviations;

    template <class IO>
    void io(IO &f);
};

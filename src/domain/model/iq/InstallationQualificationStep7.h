#pragma once

#include "domain/model/iq/IQStepRecord.h"

// IQ step 7, generic risk analysis; the date is in server form.
struct InstallationQualificationStep7 : IQStepRecord<InstallationQualificationStep7> {
    std::optional<QString> manufacturer;
    std::optional<QString> model;
    std::optional<QString> analysisCreatedDate;
    std::optional<QString> analysisByAuthor;

    template <class IO>
    void io(IO &f);
};

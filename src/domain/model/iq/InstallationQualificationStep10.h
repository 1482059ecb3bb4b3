#pragma once

#include "domain/model/common/Executor.h"
#include "domain/model/common/Reviewer.h"
#include "domain/model/iq/IQStepRecord.h"

// IQ step 10, final report; the date is in server form.
struct InstallationQualificationStep10 : IQStepRecord<InstallationQualificationStep10> {
    std::optional<QString> assessmentOfIQ;
    std::optional<QString> qualificationCompleted;  // option text: yes, no or with reservations
    std::optional<QString> reservationDetails;
    std::optional<QString> qualificationCreatedDate;
    std::optional<Reviewer> reviewer;
    std::optional<Executor> executor;

    template <class IO>
    void io(IO &f);
};

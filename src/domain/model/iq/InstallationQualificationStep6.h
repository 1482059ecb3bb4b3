#pragma once

#include "domain/model/iq/IQStepRecord.h"
#include "domain/model/iq/QualificationRowRecord.h"

// One work instruction of IQ step 6 (grid row).
struct WorkInstructions : QualificationRowRecord<WorkInstructions> {
    std::optional<QString> workInstructionsTitle;
    std::optional<QString> availabilityManner;
    // Attachment of the uploaded instruction document; the upload of offline work fetches it by this.
    std::optional<qint64> documentNumber;
    std::optional<QString> revisionNumber;
    std::optional<QString> documentName;

    template <class IO>
    void io(IO &f);
};

// IQ step 6, work instructions. Offline the screen keeps its rows as records:
// it decodes its form map and assigns them to `instructions` unchanged.
struct InstallationQualificationStep6 : IQStepRecord<InstallationQualificationStep6> {
    std::optional<std::vector<WorkInstructions>> instructions;
    std::optional<QString> workInstructionRemarks;

    template <class IO>
    void io(IO &f);
};

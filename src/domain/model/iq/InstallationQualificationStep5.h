#pragma once

#include "domain/model/iq/IQStepRecord.h"

// IQ step 5, initial cleaning. Answers hold the option text shown; the date is in server form.
struct InstallationQualificationStep5 : IQStepRecord<InstallationQualificationStep5> {
    std::optional<QString> cleaningInstructions;
    std::optional<QString> cleaningDocumentNumber;
    std::optional<QString> cleaningDocumentName;
    // Attachment of the uploaded cleaning document; 0 when none was uploaded,
    // and the upload of offline work fetches only a non-zero one.
    std::optional<qint64> cleaningDocumentID;
    std::optional<QString> placeOfStorage;
    std::optional<QString> cleaningPerformedby;
    std::optional<QString> performedDate;
    std::optional<QString> cleaningRemarks;

    template <class IO>
    void io(IO &f);
};

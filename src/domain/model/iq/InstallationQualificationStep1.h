#pragma once

#include "domain/model/iq/IQStepRecord.h"

// IQ step 1, visual check of the system components. Answers hold the option text shown.
struct InstallationQualificationStep1 : IQStepRecord<InstallationQualificationStep1> {
    std::optional<QString> deliveryBill;
    std::optional<QString> deliveryNoteNumber;
    std::optional<QString> iqEquipmentType;
    std::optional<QString> iqType;
    std::optional<QString> iqEquipmentSerialnumber;
    std::optional<QString> supplyUnit;
    std::optional<QString> weighingPlate;
    std::optional<QString> operatingInstructions;
    std::optional<QString> publicationNumber;
    std::optional<QString> ceConfirmity;

    template <class IO>
    void io(IO &f);
};

/*
 * Maps the equipment settings answers to JSON and back, after the shared head and with the
 * language listed separately.
 */
#include "domain/model/iq/InstallationQualificationStep4.h"

template <class IO>
void InstallationQualificationStep4::io(IO &f)
{
    ioHead(f);
    f("equipmentSettings", equipmentSettings);
    f("equipmentConditions", equipmentConditions);
    f("parameterInterface", parameterInterface);
    f("language", language);
    f("equipmentRemarks", equipmentRemarks);
}

TULVO_RECORD_IO(InstallationQualificationStep4)

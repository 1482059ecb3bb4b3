/*
 * Maps the hardware installation answers to JSON and back; after the shared head the keys carry
 * optional texts, none with a default for an absent key.
 */
#include "domain/model/iq/InstallationQualificationStep3.h"

template <class IO>
void InstallationQualificationStep3::io(IO &f)
{
    ioHead(f);
    f("balanceInstallation", balanceInstallation);
    f("cableConnected", cableConnected);
    f("powerConnection", powerConnection);
    f("peripheralsConnection", peripheralsConnection);
    f("equipmentLevel", equipmentLevel);
    f("warmUpTime", warmUpTime);
    f("language", language);
    f("hardwareRemarks", hardwareRemarks);
}

TULVO_RECORD_IO(InstallationQualificationStep3)

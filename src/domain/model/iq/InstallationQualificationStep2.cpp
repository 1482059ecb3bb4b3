/*
 * Maps IQ step 2 to JSON and back. ioHead covers the flag and both IDs but not the language, so
 * the step has to list that itself.
 */
#include "domain/model/iq/InstallationQualificationStep2.h"

template <class IO>
void InstallationQualificationStep2::io(IO &f)
{
    ioHead(f);
    f("installationBuilding", installationBuilding);
    f("installationFloor", installationFloor);
    f("installationRoom", installationRoom);
    f("installationPlace", installationPlace);
    f("installationAddress", installationAddress);
    f("installationCountry", installationCountry);
    f("installationPostalCode", installationPostalCode);
    f("installationCity", installationCity);
    f("heatRadiation", heatRadiation);
    f("windowFan", windowFan);
    f("operatorInstructions", operatorInstructions);
    // Temperature, voltage and frequency are texts, so no number is parsed and no range checked
    // here.
    f("temperatureInstallation", temperatureInstallation);
    f("voltageInstallation", voltageInstallation);
    f("frequencyInstallation", frequencyInstallation);
    f("language", language);
    f("installationRemarks", installationRemarks);
}

TULVO_RECORD_IO(InstallationQualificationStep2)

/*
 * Builds one fixed set of form values in memory, the same on each call but for the language, which
 * the caller passes in and which is stored unchecked.
 */
#pragma once

// A new logbook's start data as a user fills it in on the stand-in server's
// demo catalogue: one range and two connected accessories.

#include "servicelayer/logbook/LogbookRequest.h"

inline LogbookFormValues sampleLogbookValues(const QString &language)
{
    LogbookFormValues values;
    values.serialNumber = QStringLiteral("SN-1");
    values.companyName = QStringLiteral("Example Labs");
    values.companyEmailId = QStringLiteral("qa@example.test");
    values.operatingInstructionsManagedby = QStringLiteral("Lab lead");
    values.dateofInstallation = QStringLiteral("05-03-2024");
    values.manufacturer = QStringLiteral("Demo Scales Ltd");
    values.manufacturerID = 1;
    values.equipmentType = QStringLiteral("Analytical balance");
    values.model = QStringLiteral("Analytical balance DX-200");
    values.language = language;
    Range range;
    // The weights are texts that carry their own unit, g here and mg below, so their numbers
    // cannot be compared directly.
    range.maxWeight = QStringLiteral("220 g");
    range.readOutWeight = QStringLiteral("0.1 mg");
    range.verificationValue = QStringLiteral("1 mg");
    range.minWeight = QStringLiteral("10 mg");
    range.isDefault = false;
    range.isSelected = false;
    values.ranges = {range};
    Accessories printer;
    // The comma is part of this one name: joining both names with commas and splitting them again
    // would give three.
    printer.accessoryName = QStringLiteral("Printer, thermal");
    Accessories shield;
    shield.accessoryName = QStringLiteral("Draft shield");
    values.accessories = {printer, shield};
    return values;
}

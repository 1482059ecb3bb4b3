#pragma once

// The filled step records of the demo IQs: every value is derived from the
// logbook's running number, so every start shows the same answers.

#include "StandinStore.h"

#include <QDateTime>
#include <QString>

// What a demo IQ's step records are made of.
struct DemoIQ {
    int n = 0;                  // the logbook's running number in the demo set
    QString language;           // "en", "de", "fr", "it" or "es"
    qint64 logBookID = 0;
    qint64 iqID = 0;
    QDateTime when;             // the day the IQ was carried out
    QString manufacturer;
    QString equipmentType;
    QString serialNumber;
    QString officerFirstName;   // the qualification officer
    QString officerLastName;
    QString reviewerFirstName;
    QString reviewerLastName;
    QString companyName;
    QString street;             // where the instrument stands
    QString postalCode;
    QString city;
    QString country;
    Json executor;              // the IQ's executor record
};

// The record of IQ step 1 to 11 as the step's save would have left it.
// Steps that name a document get it through the attachment store.
Json demoIQStep(StandinStore &store, const DemoIQ &iq, int stepNo, bool savedForLater);

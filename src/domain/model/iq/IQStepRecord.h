#pragma once

#include "domain/model/common/JsonRecord.h"

// The fields every IQ step record of steps 1 to 10 carries. A step made by a
// screen starts as not saved for later; fromJson leaves an absent flag empty.
template <class Derived>
struct IQStepRecord : JsonRecord<Derived> {
    std::optional<bool> isSavedForLater = false;
    std::optional<qint64> logBookID;
    std::optional<qint64> installationQualificationID;
    std::optional<QString> language;  // interface language when the step was saved

protected:
    // How steps 2 to 10 begin.
    template <class IO>
    void ioHead(IO &f)
    {
        f("isSavedForLater", isSavedForLater);
        f("logBookID", logBookID);
        f("installationQualificationID", installationQualificationID);
    }
};

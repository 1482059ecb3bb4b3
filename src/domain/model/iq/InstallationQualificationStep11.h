#pragma once

#include "domain/model/common/Reviewer.h"

// IQ step 11, signature identification. Unlike the other steps it names the IQ
// `qualificationID` and its saved-for-later flag `issavedforlater`: the screen's
// map carries "isSavedForLater", which this record neither reads nor writes.
// Offline the screen assigns its member rows to `teamMembers` unchanged.
struct InstallationQualificationStep11 : JsonRecord<InstallationQualificationStep11> {
    std::optional<qint64> logBookID;
    std::optional<qint64> qualificationID;
    std::optional<bool> issavedforlater = false;
    std::optional<QString> language;
    std::optional<std::vector<Reviewer>> teamMembers;  // everyone involved in the IQ, with signature

    template <class IO>
    void io(IO &f);
};

#pragma once

#include "domain/model/common/JsonRecord.h"

// DQ step 1: the description of the balance or weighing system.
struct DesignQualificationStep1 : JsonRecord<DesignQualificationStep1> {
    std::optional<bool> isSavedForLater = false;
    std::optional<QString> description;
    Json serviceDocumentName;  // file name of the description document, kept as it came
    std::optional<qint64> serviceDocumentID;  // its attachment; 0 when there is none
    std::optional<QString> language;
    std::optional<qint64> logBookID;
    std::optional<qint64> designQualificationID;

    template <class IO>
    void io(IO &f);
};

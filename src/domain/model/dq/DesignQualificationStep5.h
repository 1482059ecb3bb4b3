#pragma once

#include "domain/model/dq/AccessoriesStep.h"

// DQ step 5: the decision for a balance.
struct DesignQualificationStep5 : JsonRecord<DesignQualificationStep5> {
    std::optional<bool> isSavedForLater = false;
    std::optional<qint64> designQualificationID;
    std::optional<qint64> logBookID;
    std::optional<QString> manufacturer;
    std::optional<QString> model;
    std::optional<QString> step5WeighingPlatform;
    std::optional<std::vector<AccessoriesStep>> accessories;  // absent, null or "" read as none
    std::optional<QString> step5SystemRemarks;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

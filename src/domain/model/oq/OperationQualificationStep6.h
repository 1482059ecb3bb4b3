/*
 * Holds the briefing of users, with the people who gave it and those who received it.
 */
#pragma once

#include "domain/model/common/JsonRecord.h"
#include "domain/model/common/Reviewer.h"

// Operational qualification step 6: briefing of users.
struct OperationQualificationStep6 : JsonRecord<OperationQualificationStep6> {
    std::optional<qint64> logBookID;
    std::optional<bool> isSavedForLater = false;
    std::optional<QString> language;
    std::optional<qint64> operationQualificationID;
    // Both lists hold Reviewer records, so the list a person is in decides the role.
    std::optional<std::vector<Reviewer>> trainers;
    std::optional<std::vector<Reviewer>> trainees;
    std::optional<QString> oqStep6UserRemarks;
    std::optional<bool> isTrainer = false;

    template <class IO>
    void io(IO &f);
};

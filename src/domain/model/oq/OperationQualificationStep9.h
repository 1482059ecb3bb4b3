/*
 * Holds the step 9 report as optional fields, so a value that is not set stays distinct from
 * false, 0 or an empty text; io hands the fields by reference to an IO object.
 */
#pragma once

#include "domain/model/common/Executor.h"
#include "domain/model/common/JsonRecord.h"
#include "domain/model/common/Reviewer.h"

// Operational qualification step 9: final report.
struct OperationQualificationStep9 : JsonRecord<OperationQualificationStep9> {
    // Starts unset, whereas PerformanceQualificationStep1 starts its flag at false.
    std::optional<bool> isSavedForLater;
    std::optional<qint64> logBookID;
    std::optional<qint64> operationQualificationID;
    std::optional<QString> oqStep9AssessmentOfOQ;
    std::optional<QString> oqStep9QualificationSuccessfull;
    std::optional<QString> oqStep9DetailsOfReservation;
    std::optional<QString> qualificationCreatedDate;
    std::optional<Reviewer> reviewer;
    std::optional<Executor> executor;
    std::optional<QString> language;

    template <class IO>
    void io(IO &f);
};

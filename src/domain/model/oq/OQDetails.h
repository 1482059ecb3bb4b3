/*
 * Gathers a logbook's OQ in one record: who reviews and executes it, its state, its ten steps and
 * its edit history. Each member is optional, so a value that is absent stays distinct from one
 * that is zero, false or an empty text. Callers therefore test a step before they use it. OQView
 * wraps the record as the typed payload of a server answer.
 */
#pragma once

#include "domain/model/common/Executor.h"
#include "domain/model/common/JsonRecord.h"
#include "domain/model/common/Reviewer.h"
#include "domain/model/edit/EditedFieldInfo.h"
#include "domain/model/oq/OperationQualificationStep1.h"
#include "domain/model/oq/OperationQualificationStep10.h"
#include "domain/model/oq/OperationQualificationStep2.h"
#include "domain/model/oq/OperationQualificationStep3.h"
#include "domain/model/oq/OperationQualificationStep4.h"
#include "domain/model/oq/OperationQualificationStep5.h"
#include "domain/model/oq/OperationQualificationStep6.h"
#include "domain/model/oq/OperationQualificationStep7.h"
#include "domain/model/oq/OperationQualificationStep8.h"
#include "domain/model/oq/OperationQualificationStep9.h"

// A logbook's operational qualification (QualificationType::OQ) with one record per step.
// Steps not saved yet are absent. An OQ created offline has identifier 0
// until it is uploaded.
struct OQDetails : JsonRecord<OQDetails> {
    std::optional<Reviewer> reviewer;
    std::optional<Executor> executor;
    std::optional<qint64> logBookID;
    // Empty and 0 differ: 0 marks an OQ created offline, so a test for presence alone does not
    // show that it was uploaded.
    std::optional<qint64> operationQualificationID;
    std::optional<QString> language;
    std::optional<qint64> operationQualificationStatus;  // 1 in progress, 3 completed
    std::optional<QString> createdDate;
    std::optional<QString> createdBy;
    std::optional<QString> modifiedDate;
    std::optional<QString> modifiedBy;
    std::optional<OperationQualificationStep1> operationQualificationStep1;
    std::optional<OperationQualificationStep2> operationQualificationStep2;
    std::optional<OperationQualificationStep3> operationQualificationStep3;
    std::optional<OperationQualificationStep4> operationQualificationStep4;
    std::optional<OperationQualificationStep5> operationQualificationStep5;
    std::optional<OperationQualificationStep6> operationQualificationStep6;
    std::optional<OperationQualificationStep7> operationQualificationStep7;
    std::optional<OperationQualificationStep8> operationQualificationStep8;
    std::optional<OperationQualificationStep9> operationQualificationStep9;
    // Unlike the other steps, this one spells its flag issavedforlater and has no
    // operationQualificationID.
    std::optional<OperationQualificationStep10> operationQualificationStep10;
    std::optional<std::vector<EditedFieldInfo>> editedFields;

    // Defined in the .cpp file, so a new IO type must be instantiated there to link.
    template <class IO>
    void io(IO &f);
};

#pragma once

#include "domain/model/common/Executor.h"
#include "domain/model/common/Reviewer.h"
#include "domain/model/edit/EditedFieldInfo.h"
#include "domain/model/iq/InstallationQualificationStep1.h"
#include "domain/model/iq/InstallationQualificationStep10.h"
#include "domain/model/iq/InstallationQualificationStep11.h"
#include "domain/model/iq/InstallationQualificationStep2.h"
#include "domain/model/iq/InstallationQualificationStep3.h"
#include "domain/model/iq/InstallationQualificationStep4.h"
#include "domain/model/iq/InstallationQualificationStep5.h"
#include "domain/model/iq/InstallationQualificationStep6.h"
#include "domain/model/iq/InstallationQualificationStep7.h"
#include "domain/model/iq/InstallationQualificationStep8.h"
#include "domain/model/iq/InstallationQualificationStep9.h"

// The installation qualification (QualificationType::IQ) of one logbook: what the server
// answers, what the local database keeps for a logbook taken offline, and what
// the upload reads back. A step that was never saved is absent. The step keys
// are also the field paths of edit histories and attachments, so they never change.
struct IQDetails : JsonRecord<IQDetails> {
    std::optional<Reviewer> reviewer;  // offline, step 10's save copies its reviewer here
    std::optional<Executor> executor;
    std::optional<qint64> logBookID;
    std::optional<qint64> installationQualificationID;  // 0 for an IQ created offline until uploaded
    std::optional<QString> language;
    std::optional<qint64> installationQualificationStatus;  // 1 in progress, 3 completed
    std::optional<QString> createdDate;                     // server form
    std::optional<QString> createdBy;
    std::optional<QString> modifiedDate;
    std::optional<QString> modifiedBy;
    std::optional<InstallationQualificationStep1> installationQualificationStep1;
    std::optional<InstallationQualificationStep2> installationQualificationStep2;
    std::optional<InstallationQualificationStep3> installationQualificationStep3;
    std::optional<InstallationQualificationStep4> installationQualificationStep4;
    std::optional<InstallationQualificationStep5> installationQualificationStep5;
    std::optional<InstallationQualificationStep6> installationQualificationStep6;
    std::optional<InstallationQualificationStep7> installationQualificationStep7;
    std::optional<InstallationQualificationStep8> installationQualificationStep8;
    std::optional<InstallationQualificationStep9> installationQualificationStep9;
    std::optional<InstallationQualificationStep10> installationQualificationStep10;
    std::optional<InstallationQualificationStep11> installationQualificationStep11;
    std::optional<std::vector<EditedFieldInfo>> editedFields;  // fields changed after completion

    template <class IO>
    void io(IO &f);
};

// The server's answer with an IQ.
struct IQView : TypedResponse<IQView, IQDetails> {};

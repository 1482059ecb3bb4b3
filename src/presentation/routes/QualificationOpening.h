#pragma once

// Where a qualification of the chain (DQ to QR) opens: from its entry in the
// logbook's status record, decide the step route to put on top of the home
// outlet, with which step and whether the screen is editable or read-only.
// The qualification-progress column gathers the inputs (and reads the entry
// afresh when asked to) and then only calls qualificationStepRoute.
//
// Rules, for qualification X:
// - a fresh read whose step number is 0 (IQ to QR only) restarts X at step 1
//   with the identifier the entry had before the read, unless its status says
//   X is completed (3 or more): X then opens completed, read-only;
// - no entry at all: DQ opens its start page (CreateDQRoute), the others step 1
//   with identifier 0; nothing opens once another step has been selected;
// - status 0 opens nothing for DQ, IQ and OQ; PQ, RC and QR resume;
//   status 1 or 2 resumes; any other status, also none, counts as completed;
// - completed: step 1 read-only with the read-only step number (DQ 6, IQ 11,
//   OQ 10, PQ 4, RC 4); QR opens the report (step 2) completed;
// - resume (only with a logbook identifier and an entry id other than 0): a
//   step saved as draft reopens, a completely saved one leads to the next;
//   outside X's steps, DQ, PQ, RC and QR start at step 1 and IQ and OQ open
//   step 1 carrying the draft flag and that step number.
// The QR routes carry the column's isRCSkipped, except the completed report.

#include "domain/model/common/QualificationType.h"
#include "domain/model/dashboard/QualificationStatus.h"
#include "presentation/routes/StepRouteTable.h"

#include <QString>
#include <optional>

// The chain's kind of a code, "DQ", "IQ", ... "QR" (these open at a step;
// MQ and RQ open their lists); nullopt for any other text.
std::optional<QualificationType> chainQualificationFromCode(const QString &code);

struct QualificationOpening {
    // A kind of the chain.
    QualificationType qualification = QualificationType::DQ;
    // X's entry in the column's status record, before any fresh read.
    std::optional<QualificationStatus> entry;
    // Only when the entry was read afresh and the read answered with data.
    std::optional<QualificationStatus> freshEntry;
    // The status record's logbook identifier.
    std::optional<QString> recordLogBookID;
    // The routine checks ended in their first step (passed on to the QR routes).
    bool isRCSkipped = false;
    // X's step is still the selected one of the column when its read completed.
    bool isStillActive = true;
};

// Copies what a fresh read brings (id, draft flag, step number, status) over
// an entry; absent fresh values make the entry's values absent too.
void copyFreshStatus(QualificationStatus &entry, const QualificationStatus &fresh);

// The route at which X opens, or nullopt when nothing opens.
std::optional<PageRouteInfo> qualificationStepRoute(const QualificationOpening &opening);

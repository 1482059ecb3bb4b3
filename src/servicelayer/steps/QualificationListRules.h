#pragma once

// The rules of the maintenance and repair lists that need no widgets: which
// step a listed qualification opens at, with which route values.

#include "servicelayer/steps/StepRules.h"

#include <optional>

// What the lists read of a row.
struct ListedQualificationRow {
    qint64 qualificationID = 0;
    std::optional<qint64> logBookID;
    QString number;                        // "<logbook number>_MQ<n>"
    std::optional<qint64> stepNo;
    std::optional<qint64> stepStatus;      // 1 in progress, 3 completed
    std::optional<bool> isSavedForLater;   // unset: not readable as a flag
};

// Where opening a row leads: the qualification's step and its route values.
struct ListOpening {
    int step = 1;
    StepRouteValues values;

    friend bool operator==(const ListOpening &, const ListOpening &) = default;
};

class QualificationListRules {
public:
    // The running number after the marker ("LB-7_MQ3", "_MQ": "3"); nothing
    // when the number holds no marker.
    static std::optional<QString> numberSuffix(const QString &number, const QString &marker);

    // Opening a row of a qualification of lastStep steps: nothing opens for a
    // number without the marker, for a row to resume without its logbook or
    // identifier, or without a readable draft flag. A row that is not in
    // progress (stepStatus other than 0, 1 or 2) opens step 1 read-only and
    // completed at stepNo lastStep; a row in progress resumes after its last
    // saved step (or at it when it was saved for later); a step outside the
    // qualification opens step 1 without draft.
    static std::optional<ListOpening> open(const ListedQualificationRow &row, const QString &marker, int lastStep);

    // Whether a new qualification may be started: not while a row is in
    // progress (stepStatus 1), nor on a sample logbook.
    static bool canPerform(const QList<ListedQualificationRow> &rows, bool isSampleLogbook);
};

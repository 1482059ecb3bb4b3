#include "presentation/routes/QualificationOpening.h"

namespace {

using Q = QualificationType;

PageRouteInfo openingRoute(Q qualification, qint64 step, const StepRouteValues &values)
{
    return ::stepRoute(qualification, int(step), values);
}

// Step 1 from its beginning: editable, not completed, no draft, step number 1.
PageRouteInfo stepOneNew(Q qualification, qint64 id, bool isRCSkipped)
{
    return openingRoute(qualification, 1, {.qualificationID = id, .stepNo = 1, .isRCSkipped = isRCSkipped});
}

// The step number a completed qualification is shown with, read-only, at
// step 1: its last step; PQ and RC are shown with 4, past their two steps.
qint64 readOnlyStepNo(Q qualification)
{
    if (qualification == Q::PQ || qualification == Q::RC)
        return 4;
    return qualificationtype::entry(qualification).lastStep;
}

PageRouteInfo completedRoute(Q qualification, qint64 id)
{
    if (qualification == Q::QR)
        return openingRoute(qualification, 2, {.qualificationID = id, .isCompleted = true, .stepNo = 2});
    return openingRoute(qualification, 1,
                        {.qualificationID = id, .isReadOnly = true, .isCompleted = true,
                         .stepNo = readOnlyStepNo(qualification)});
}

std::optional<PageRouteInfo> resumedRoute(Q qualification, const QualificationStatus &entry,
                                          const std::optional<QString> &recordLogBookID, bool isRCSkipped)
{
    const bool hasLogBook = recordLogBookID && !recordLogBookID->isEmpty();
    if (!hasLogBook || entry.id == 0)
        return std::nullopt;
    const qint64 id = entry.id.value_or(0);
    const bool isSavedDraft = entry.isSavedDraft.value_or(false);
    // A step saved as draft reopens; a step saved completely leads to the next.
    std::optional<qint64> step = entry.stepNo;
    if (entry.isSavedDraft == false && step && *step != 0)
        *step += 1;
    if (step && *step >= 1 && *step <= stepCount(qualification))
        return openingRoute(qualification, *step,
                            {.qualificationID = id, .isSavedDraft = isSavedDraft, .stepNo = *step,
                             .isRCSkipped = isRCSkipped});
    if (qualification == Q::IQ || qualification == Q::OQ)
        return openingRoute(qualification, 1,
                            {.qualificationID = id, .isSavedDraft = isSavedDraft, .stepNo = step.value_or(0)});
    return stepOneNew(qualification, id, isRCSkipped);
}

} // namespace

std::optional<QualificationType> chainQualificationFromCode(const QString &code)
{
    const std::optional<QualificationType> type = qualificationtype::fromCode(code);
    if (!type || !qualificationtype::entry(*type).inChain())
        return std::nullopt;
    return type;
}

void copyFreshStatus(QualificationStatus &entry, const QualificationStatus &fresh)
{
    entry.id = fresh.id;
    entry.isSavedDraft = fresh.isSavedDraft;
    entry.stepNo = fresh.stepNo;
    entry.status = fresh.status;
}

std::optional<PageRouteInfo> qualificationStepRoute(const QualificationOpening &opening)
{
    const Q qualification = opening.qualification;
    std::optional<QualificationStatus> entry = opening.entry;
    if (opening.freshEntry) {
        // Only DQ has its own start page for a qualification not yet begun. A
        // completed one is never begun anew, whatever step number it names:
        // its save would create a second one.
        const std::optional<qint64> freshStatus = opening.freshEntry->status;
        const bool saysCompleted = freshStatus && *freshStatus >= 3;
        if (qualification != Q::DQ && opening.freshEntry->stepNo == 0 && !saysCompleted)
            return stepOneNew(qualification, entry ? entry->id.value_or(0) : 0, opening.isRCSkipped);
        if (!entry) {
            entry.emplace();
            entry->isSavedDraft = false;
        }
        copyFreshStatus(*entry, *opening.freshEntry);
    }

    if (!entry) {
        if (!opening.isStillActive)
            return std::nullopt;
        if (qualification == Q::DQ)
            return CreateDQRoute();
        return stepOneNew(qualification, 0, opening.isRCSkipped);
    }

    const std::optional<qint64> status = entry->status;
    const bool resumesWhenNotPerformed = qualification == Q::PQ || qualification == Q::RC || qualification == Q::QR;
    if (status == 0 && !resumesWhenNotPerformed)
        return std::nullopt;
    if (status == 0 || status == 1 || status == 2)
        return resumedRoute(qualification, *entry, opening.recordLogBookID, opening.isRCSkipped);
    return completedRoute(qualification, entry->id.value_or(0));
}

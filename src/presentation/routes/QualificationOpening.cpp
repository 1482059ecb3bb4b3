#include "domain/model/common/QualificationType.h"
#include "presentation/routes/QualificationOpening.h"

#include <array>

namespace {

using Q = ChainQualification;

// The chain's qualifications in the step-route table.
Qualification tableQualification(Q qualification)
{
    switch (qualification) {
    case Q::DQ:
        return Qualification::DQ;
    case Q::IQ:
        return Qualification::IQ;
    case Q::OQ:
        return Qualification::OQ;
    case Q::PQ:
        return Qualification::PQ;
    case Q::RC:
        return Qualification::RC;
    case Q::QR:
        break;
    }
    return Qualification::QR;
}

PageRouteInfo openingRoute(Q qualification, qint64 step, const StepRouteValues &values)
{
    return ::stepRoute(tableQualification(qualification), int(step), values);
}

// Step 1 from its beginning: editable, not completed, no draft, step number 1.
PageRouteInfo stepOneNew(Q qualification, qint64 id, bool isRCSkipped)
{
    return openingRoute(qualification, 1, {.qualificationID = id, .stepNo = 1, .isRCSkipped = isRCSkipped});
}

// The step number a completed qualification is shown with, read-only, at step 1.
qint64 readOnlyStepNo(Q qualification)
{
    switch (qualification) {
    case Q::DQ:
        return 6;
    case Q::IQ:
        return 11;
    case Q::OQ:
        return 10;
    default:
        return 4;
    }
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
    if (step && *step >= 1 && *step <= qualificationStepCount(qualification))
        return openingRoute(qualification, *step,
                            {.qualificationID = id, .isSavedDraft = isSavedDraft, .stepNo = *step,
                             .isRCSkipped = isRCSkipped});
    if (qualification == Q::IQ || qualification == Q::OQ)
        return openingRoute(qualification, 1,
                            {.qualificationID = id, .isSavedDraft = isSavedDraft, .stepNo = step.value_or(0)});
    return stepOneNew(qualification, id, isRCSkipped);
}

} // namespace

qint64 qualificationTypeId(ChainQualification qualification)
{
    switch (qualification) {
    case Q::DQ:
        return qualificationtype::dq;
    case Q::IQ:
        return qualificationtype::iq;
    case Q::OQ:
        return qualificationtype::oq;
    case Q::PQ:
        return qualificationtype::pq;
    case Q::RC:
        return qualificationtype::rc;
    case Q::QR:
        break;
    }
    return qualificationtype::qr;
}

std::optional<ChainQualification> chainQualificationFromCode(const QString &code)
{
    static const std::array<std::pair<const char *, Q>, 6> codes{{
        {"DQ", Q::DQ}, {"IQ", Q::IQ}, {"OQ", Q::OQ}, {"PQ", Q::PQ}, {"RC", Q::RC}, {"QR", Q::QR},
    }};
    for (const auto &[text, qualification] : codes)
        if (code == QLatin1String(text))
            return qualification;
    return std::nullopt;
}

int qualificationStepCount(ChainQualification qualification)
{
    return stepCount(tableQualification(qualification));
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

/*
 * Decides which page of the qualification chain opens for a given qualification and its recorded
 * progress. qualificationStepRoute() first merges the fresh status into a copy of the entry, then
 * picks between a new start, a resumed step, a read-only view of a completed qualification, or
 * nothing. The chosen values travel in a StepValues, which fill() copies into the argument record
 * of the route taken from the step tables. Those tables also determine the step counts, so routing
 * and range checks share one source.
 */
#include "presentation/helpers/QualificationOpening.h"

#include <array>
#include <vector>

namespace {

using Q = ChainQualification;

// The values a step route of the chain carries.
struct StepValues {
    // Callers set fields by designated initializers, which must follow this declaration order; a
    // field left out keeps the default given here.
    qint64 id = 0;
    bool isReadOnly = false;
    bool isCompleted = false;
    bool isSavedDraft = false;
    qint64 stepNo = 0;
    bool isRCSkipped = false;
};

// Fills any of the chain's step records: each names its identifier and
// completed flag after its qualification; the report's second step has no
// read-only flag and only the QR records carry isRCSkipped.
template <class Args>
void fill(Args &r, const StepValues &v)
{
    // Chosen at compile time by which identifier the record has, so the branches not taken need
    // not compile for it. The first match wins, and a record with none of the tested names must
    // have the QR fields.
    if constexpr (requires { r.dqID; }) {
        r.dqID = v.id;
        r.isDQCompleted = v.isCompleted;
    } else if constexpr (requires { r.iqID; }) {
        r.iqID = v.id;
        r.isIQCompleted = v.isCompleted;
    } else if constexpr (requires { r.oqID; }) {
        r.oqID = v.id;
        r.isOQCompleted = v.isCompleted;
    } else if constexpr (requires { r.pqID; }) {
        r.pqID = v.id;
        r.isPQCompleted = v.isCompleted;
    } else if constexpr (requires { r.rcID; }) {
        r.rcID = v.id;
        r.isRCCompleted = v.isCompleted;
    } else {
        r.qrID = v.id;
        r.isQRCompleted = v.isCompleted;
    }
    if constexpr (requires { r.isReadOnly; })
        r.isReadOnly = v.isReadOnly;
    if constexpr (requires { r.isRCSkipped; })
        r.isRCSkipped = v.isRCSkipped;
    r.isSavedDraft = v.isSavedDraft;
    r.stepNo = v.stepNo;
}

using Builder = PageRouteInfo (*)(const StepValues &);

template <class Route>
PageRouteInfo build(const StepValues &values)
{
    typename Route::Args args;
    fill(args, values);
    return Route(std::move(args));
}

// The routes of X's steps, step 1 first.
const std::vector<Builder> &stepRoutes(Q qualification)
{
    // A route's place in its list is its step number less one, and the list's length is the step
    // count. Adding, removing or reordering a route therefore changes which page a stored step
    // number opens.
    static const std::vector<Builder> dq{
        build<DQDescriptionStep1Route>,      build<DQBalanceWeighingSystemStep2Route>,
        build<DQDocumentationStep3Route>,    build<DQServicePerformanceStep4Route>,
        build<DQDecisonForBalanceStep5Route>, build<DQAcceptanceStep6Route>,
    };
    static const std::vector<Builder> iq{
        build<IQVisualCheckStep1Route>,         build<IQPlaceOfInstallationStep2Route>,
        build<IQHardwareInstallationStep3Route>, build<IQEquipmentSettingsStep4Route>,
        build<IQInitialCleaningStep5Route>,     build<IQWorkInstructionsStep6Route>,
        build<IQGenericRiskAnalysisStep7Route>, build<IQDeviationsStep8Route>,
        build<IQAssessmentOfDeviationStep9Route>, build<IQFinalReportStep10Route>,
        build<IQSignatureIdentificationStep11Route>,
    };
    static const std::vector<Builder> oq{
        build<OQTestBasicFunctionStep1Route>,  build<OQAdjustmentStep2Route>,
        build<OQMetrologicalTestStep3Route>,   build<OQTestProtocolStep4Route>,
        build<OQErrorMeassageStep5Route>,      build<OQBridfingOfUserStep6Route>,
        build<OQDeviationStep7Route>,          build<OQAssessmentOfDeviationsStep8Route>,
        build<OQFinalReportStep9Route>,        build<OQSignatureIdentificationStep10Route>,
    };
    static const std::vector<Builder> pq{build<PQBasicFunctionsStep1Route>, build<PQAcceptanceStep2Route>};
    static const std::vector<Builder> rc{build<RCRoutineChecksByUserStep1Route>, build<RCAcceptanceStep2Route>};
    static const std::vector<Builder> qr{build<QREquipmentqualificationStep1Route>,
                                         build<QualificationReportStep2Route>};
    switch (qualification) {
    case Q::DQ:
        return dq;
    case Q::IQ:
        return iq;
    case Q::OQ:
        return oq;
    case Q::PQ:
        return pq;
    case Q::RC:
        return rc;
    // QR leaves the switch for the return below it, which also gives the function a value on every
    // path.
    case Q::QR:
        break;
    }
    return qr;
}

PageRouteInfo stepRoute(Q qualification, qint64 step, const StepValues &values)
{
    // Steps count from 1. at() throws for a step outside the table, step 0 included, so a stored
    // number must be range-checked first, as resumedRoute() does.
    return stepRoutes(qualification).at(std::size_t(step - 1))(values);
}

// Step 1 from its beginning: editable, not completed, no draft, step number 1.
PageRouteInfo stepOneNew(Q qualification, qint64 id, bool isRCSkipped)
{
    return stepRoute(qualification, 1, {.id = id, .stepNo = 1, .isRCSkipped = isRCSkipped});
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

// QR goes straight to its second step, whose record has no read-only flag to set. The others open
// step 1 read-only while stepNo carries a separate number: a completed IQ gets the step 1 route
// with stepNo 11.
PageRouteInfo completedRoute(Q qualification, qint64 id)
{
    if (qualification == Q::QR)
        return build<QualificationReportStep2Route>({.id = id, .isCompleted = true, .stepNo = 2});
    return stepRoute(qualification, 1,
                     {.id = id, .isReadOnly = true, .isCompleted = true, .stepNo = readOnlyStepNo(qualification)});
}

std::optional<PageRouteInfo> resumedRoute(Q qualification, const QualificationStatus &entry,
                                          const std::optional<QString> &recordLogBookID, bool isRCSkipped)
{
    // Resuming needs both a logbook identifier on the record and an entry whose identifier is not
    // 0; otherwise no page opens.
    const bool hasLogBook = recordLogBookID && !recordLogBookID->isEmpty();
    if (!hasLogBook || entry.id == 0)
        return std::nullopt;
    const qint64 id = entry.id.value_or(0);
    const bool isSavedDraft = entry.isSavedDraft.value_or(false);
    // A step saved as draft reopens; a step saved completely leads to the next.
    std::optional<qint64> step = entry.stepNo;
    // True only when the flag is present and false; with the flag absent the step stays as it is.
    // Step 3 saved completely becomes 4, as a draft it stays 3, and 0 is left alone because no
    // step has been saved yet.
    if (entry.isSavedDraft == false && step && *step != 0)
        *step += 1;
    // Fails for an absent step, for 0, and for the step after the last: DQ step 6 saved completely
    // gives 7, beyond its 6 steps.
    if (step && *step >= 1 && *step <= qualificationStepCount(qualification))
        return stepRoute(qualification, *step,
                         {.id = id, .isSavedDraft = isSavedDraft, .stepNo = *step, .isRCSkipped = isRCSkipped});
    // IQ and OQ return to step 1 but keep the draft flag and the computed number, so a completely
    // saved IQ step 11 arrives as stepNo 12. The others start step 1 afresh with stepNo 1.
    if (qualification == Q::IQ || qualification == Q::OQ)
        return stepRoute(qualification, 1,
                         {.id = id, .isSavedDraft = isSavedDraft, .stepNo = step.value_or(0)});
    return stepOneNew(qualification, id, isRCSkipped);
}

} // namespace

qint64 qualificationTypeId(ChainQualification qualification)
{
    switch (qualification) {
    case Q::DQ:
        return 1001;
    case Q::IQ:
        return 1002;
    case Q::OQ:
        return 1003;
    case Q::PQ:
        return 1004;
    case Q::RC:
        return 1005;
    case Q::QR:
        break;
    }
    return 1000;
}

// The match is exact and case-sensitive, so "dq" or an empty code gives nullopt.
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

// Taken from the route table rather than kept separately, so it follows any change there; IQ gives
// 11, PQ 2.
int qualificationStepCount(ChainQualification qualification)
{
    return int(stepRoutes(qualification).size());
}

// Replaces just these four fields, even with absent values; whatever else the entry holds is kept.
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
    // A copy, so that merging the fresh status leaves the caller's opening unchanged.
    std::optional<QualificationStatus> entry = opening.entry;
    if (opening.freshEntry) {
        // Only DQ has its own start page for a qualification not yet begun.
        if (qualification != Q::DQ && opening.freshEntry->stepNo == 0)
            return stepOneNew(qualification, entry ? entry->id.value_or(0) : 0, opening.isRCSkipped);
        if (!entry) {
            entry.emplace();
            entry->isSavedDraft = false;
        }
        copyFreshStatus(*entry, *opening.freshEntry);
    }

    // Nothing has been recorded yet. An inactive qualification opens no page; an active one starts
    // at DQ's create page or, for the others, at step 1 with identifier 0.
    if (!entry) {
        if (!opening.isStillActive)
            return std::nullopt;
        if (qualification == Q::DQ)
            return CreateDQRoute();
        return stepOneNew(qualification, 0, opening.isRCSkipped);
    }

    const std::optional<qint64> status = entry->status;
    // Status 0 opens nothing for DQ, IQ and OQ, but PQ, RC and QR treat it like 1 and 2 and
    // resume.
    const bool resumesWhenNotPerformed = qualification == Q::PQ || qualification == Q::RC || qualification == Q::QR;
    if (status == 0 && !resumesWhenNotPerformed)
        return std::nullopt;
    if (status == 0 || status == 1 || status == 2)
        return resumedRoute(qualification, *entry, opening.recordLogBookID, opening.isRCSkipped);
    // Reached by a status outside 0 to 2, such as 3, and also by an entry without a status.
    return completedRoute(qualification, entry->id.value_or(0));
}

/*
 * Sets up the shared final report form with the OQ's record keys and labels. prepare() comes
 * first, and its result goes into the constructor.
 */
#include "presentation/screens/oq/OQFinalReportStep9Widget.h"

#include "domain/model/common/QualificationType.h"

namespace {

// The id is the IQ's although the form belongs to the OQ, because the proposed reviewer is taken
// from there.
constexpr qint64 oqFinalReportReviewerTypeID = qualificationtype::id(QualificationType::IQ);

} // namespace

QCoro::Task<FinalReportPrepared> OQFinalReportStep9Widget::prepare(QString logBookID)
{
    // The shared task is returned as it is, without co_await, so this function is not a coroutine
    // itself.
    return prepareFinalReport(std::move(logBookID), oqFinalReportReviewerTypeID);
}

OQFinalReportStep9Widget::OQFinalReportStep9Widget(StepView *view, const FinalReportPrepared &prepared)
    : FinalReportStepForm(view, prepared,
                          {.assessmentKey = QStringLiteral("oqStep9AssessmentOfOQ"),
                           .completionKey = QStringLiteral("oqStep9QualificationSuccessfull"),
                           .detailsKey = QStringLiteral("oqStep9DetailsOfReservation"),
                           .assessmentLabel = "oq.LBLAssessmentofOQ",
                           .assessmentError = "oq.LBLPleaseprovideinputforassessmentofOQ",
                           .completionLabel = "oq.LBLWasoperationqualificationcompletedsuccessfully",
                           .detailsLines = 6})
{
}

/*
 * Sets the shared final report form up for IQ: prepare() runs before the form exists and fetches
 * its data, and the constructor passes that result on with the IQ keys, labels and a three-line
 * details box.
 */
#include "presentation/screens/iq/IQFinalReportStep10Widget.h"

#include "domain/model/common/QualificationType.h"

namespace {

// DQ on purpose, although the step is IQ: prepareFinalReport() gets this id for the reviewer.
constexpr qint64 iqFinalReportReviewerTypeID = qualificationtype::id(QualificationType::DQ);

} // namespace

QCoro::Task<FinalReportPrepared> IQFinalReportStep10Widget::prepare(QString logBookID)
{
    return prepareFinalReport(std::move(logBookID), iqFinalReportReviewerTypeID);
}

IQFinalReportStep10Widget::IQFinalReportStep10Widget(StepView *view, const FinalReportPrepared &prepared)
    : FinalReportStepForm(view, prepared,
                          {.assessmentKey = QStringLiteral("assessmentOfIQ"),
                           .completionKey = QStringLiteral("qualificationCompleted"),
                           .detailsKey = QStringLiteral("reservationDetails"),
                           .assessmentLabel = "iq.LBLAssessmentOfIQ",
                           .assessmentError = "iq.LBLPleaseprovideinputforassessmentofIQ",
                           .completionLabel = "iq.LBLWasinstallationqualificationcompletedsuccessfully",
                           .detailsLines = 3})
{
}

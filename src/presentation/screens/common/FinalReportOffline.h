#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/Json.h"
#include "servicelayer/steps/FinalReportSigners.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// A final report saved offline (IQ step 10, OQ step 9), draft or not, signed
// as FinalReportSigners tells: the qualification's record (Details) with its
// final report step (Details::*stepOf, read from the body when the record has
// none yet) signed, and the logbook's common values to write with it.
template <class Details>
struct SignedFinalReport {
    Details record;
    CommonValues values;
};

template <class Details, class Step>
QCoro::Task<SignedFinalReport<Details>> signFinalReport(Json record, Json body, QString logBookID,
                                                        std::optional<Step> Details::*stepOf)
{
    Details details = Details::fromJson(record);
    Step step = (details.*stepOf).value_or(Step::fromJson(body));
    const QString userID = QString::fromStdString(body.value("userID", std::string()));
    FinalReportSigners signers = co_await FinalReportSigners::read(logBookID, userID, step.reviewer);
    step.executor = signers.executor;
    if (signers.signedReviewer) {
        step.reviewer = signers.signedReviewer;
        details.reviewer = signers.signedReviewer;
    }
    details.*stepOf = step;
    SignedFinalReport<Details> signedReport{std::move(details), std::move(signers.values)};
    co_return signedReport;
}

#pragma once

// The qualification report as the step-screen frame sees it: the core's
// description of QualificationType::QR (qualificationSpec: its keys and
// services) with its step routes and stepper, and the description of each
// QR step.

#include "presentation/screens/common/StepDescription.h"

const QualificationSteps &qrSteps();

// Step 1: the equipment qualification, which creates the report.
const StepDescription &qrEquipmentQualificationStep1();
// Step 2: the report with its status overview, review and schedule.
const StepDescription &qrQualificationReportStep2();

namespace qrsteps {
// Step 1 online: the answer's report identifier, as a map or a bare number;
// an answer with data but none falls back to the route's identifier, else no data.
Json readCreatedQR(const Json &data, const StepRouteValues &route);
// Step 1 offline: a new local report holding only step 1, executed by the user now.
QCoro::Task<std::optional<TulvoResponse>> createQROffline(Json body, QString logBookID, QString userID);
} // namespace qrsteps

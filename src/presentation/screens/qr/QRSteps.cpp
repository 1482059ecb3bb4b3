#include "presentation/screens/qr/QRSteps.h"

#include "domain/model/qr/QualificationReportDetails.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/StepScreenOf.h"
#include "presentation/screens/qr/QREquipmentQualificationStep1Widget.h"
#include "presentation/screens/qr/QualificationReportStep2Screen.h"
#include "repository/QRRepo.h"
#include "servicelayer/data/QRData.h"
#include "servicelayer/steps/NewOfflineRecord.h"
#include "servicelayer/steps/StepRules.h"

namespace {

// The QR steps in order (at the end of this file).
const std::vector<const StepDescription *> &qrStepList();

} // namespace

namespace qrsteps {

// A function, not a constant: the step descriptions may be built before
// this file's constants are (a list of them made before main() would read an
// empty key).
QString qrIDKey()
{
    return QString::fromLatin1(qualificationtype::entry(QualificationType::QR).idKey);
}

QualificationSteps makeQRSteps()
{
    QualificationSteps q = qualificationSteps(QualificationType::QR);
    q.routeArgs = &steparglayouts::qrStep1;
    q.steps = &qrStepList;
    return q;
}

Json readCreatedQR(const Json &data, const StepRouteValues &route)
{
    const Json id = StepRules::createdIdentifier(data, qrIDKey());
    if (id.is_null() && !data.is_null() && route.qualificationID > 0)
        return Json{{qrIDKey().toStdString(), route.qualificationID}};
    return id;
}

// The step writes a new report; it does not read the one stored before. The
// user executed it now: the row's modifier is the user, not a blank.
QCoro::Task<std::optional<TulvoResponse>> createQROffline(Json body, QString logBookID, QString userID)
{
    EquipmentQualification step = EquipmentQualification::fromJson(body);
    step.qualificationReportStatus = 1;
    QualificationReportDetails record;
    // The report keeps no language and no creation of its own.
    const NewOfflineRecord stamp(logBookID, userID);
    stamp.stampLogBook(record);
    stamp.stampExecutor(record);
    record.qualificationReportStep1 = step;
    const std::optional<TulvoResponse> stored = co_await QRData().updateQR(std::move(record), 1);
    co_return NewOfflineRecord::createdAnswer(stored, qrIDKey());
}

} // namespace qrsteps

const QualificationSteps &qrSteps()
{
    static const QualificationSteps steps = qrsteps::makeQRSteps();
    return steps;
}

const StepDescription &qrEquipmentQualificationStep1()
{
    static const StepDescription step = [] {
        StepDescription d = describeStep<EquipmentQualification>(
            qrSteps(),
            {1, QStringLiteral("QREquipmentQualificationStep1Route"), "pq.LBLEquipmentQualification",
             stepPage<QREquipmentQualificationStep1Widget>()},
            {.screen = "equipmentqualification screen",
             .view = "equipmentqualification widget",
             .source = "equipmentqualificationstep1",
             .methods = {{"_saveQR1", "_saveEQ"}, {"_nextQR1", "_nextEQ"}, {"_getQRDetails", "_getEQDetails"}}},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await QRRepo().updateQRStep1(std::move(body), std::move(key));
        },
            {.showBack = false,
             .showSaveForLater = false,
             .knowsDraft = false,
             .checkStyle = StepCheckStyle::Flags,
             .bodyLeadingKeys = {"logBookID", "qualificationReportID", "qrRequirements", "qrBalanceOperation",
                                 "qrRemarks", "language", "isSavedForLater", "userId"},
             .bodyOnlyKeys = {"userId"}});
        d.readOnlineAnswer = qrsteps::readCreatedQR;
        d.createOffline = qrsteps::createQROffline;
        return d;
    }();
    return step;
}

const StepDescription &qrQualificationReportStep2()
{
    static const StepDescription step = [] {
        StepDescription d = describeStep<EquipmentQualification>(
            qrSteps(),
            {2, QStringLiteral("QualificationReportStep2Route"), "LogBook.LBLQualificationsReport",
             [](const StepDescription &, const PageRouteInfo &route) -> QWidget * {
                 return new QualificationReportStep2Screen(stepRouteValues(route));
             },
             &steparglayouts::qrStep2},
            {.screen = "qualificationreport screen",
             .view = "qualificationreport widget",
             .source = "qualificationreportstep2",
             .methods = {{"_getQRDetails", "_getUserDetails"}, {"_backQR2", "_back"}, {"_saveQR2", "_save"}}},
            // Its Submit sends the review and the schedule, no step record.
            {},
            {.showBack = true,
             .showSaveForLater = false,
             .showNext = false,
             .isSubmit = true,
             .hasEditMode = false,
             .announcesBackup = false});
        return d;
    }();
    return step;
}

namespace {

// The QR steps in order: the program registers their routes and pages, and
// builds the QR stepper, from this list.
const std::vector<const StepDescription *> &qrStepList()
{
    static const std::vector<const StepDescription *> list{
        &qrEquipmentQualificationStep1(), &qrQualificationReportStep2()};
    return list;
}

} // namespace

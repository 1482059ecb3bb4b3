/*
 * Describes the eleven IQ steps to the common step code: for each its route, page, online request
 * and body keys, plus an offline routine where a step needs its own. Each step function builds one
 * static description on its first call, based on iqSteps(), and iqStepList() gathers their
 * addresses in order. iqSteps() in turn holds only a pointer to iqStepList(), so building the
 * shared values never starts building the list. Online requests go through IQRepo, while the
 * offline routines here store through IQData.
 */
#include "presentation/screens/iq/IQSteps.h"

#include "domain/model/iq/IQDetails.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/DeviationAssessmentStepForm.h"
#include "presentation/screens/common/FinalReportOffline.h"
#include "presentation/screens/common/SignatureIdentificationStepForm.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/screens/common/StepScreenOf.h"
#include "presentation/screens/iq/IQAssessmentOfDeviationStep9Widget.h"
#include "presentation/screens/iq/IQDeviationsStep8Widget.h"
#include "presentation/screens/iq/IQEquipmentSettingsStep4Widget.h"
#include "presentation/screens/iq/IQFinalReportStep10Widget.h"
#include "presentation/screens/iq/IQGenericRiskAnalysisStep7Widget.h"
#include "presentation/screens/iq/IQHardwareInstallationStep3Widget.h"
#include "presentation/screens/iq/IQInitialCleaningStep5Widget.h"
#include "presentation/screens/iq/IQPlaceOfInstallationStep2Widget.h"
#include "presentation/screens/iq/IQSignatureIdentificationStep11Widget.h"
#include "presentation/screens/iq/IQVisualCheckStep1Widget.h"
#include "presentation/screens/iq/IQWorkInstructionStep6Widget.h"
#include "repository/IQRepo.h"
#include "servicelayer/data/IQData.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/steps/FinalReportSigners.h"
#include "servicelayer/steps/NewOfflineRecord.h"
#include "servicelayer/steps/StepRules.h"

namespace {

// The IQ steps in order (at the end of this file).
const std::vector<const StepDescription *> &iqStepList();

} // namespace

namespace {

// A function, not a constant: the step descriptions may be built before
// this file's constants are (a list of them made before main() would read an
// empty key).
QString iqIDKey()
{
    // The identifier's JSON key comes from the qualification table. Online and offline creation
    // and the step 7 request all take it from here, so they agree on the name.
    return QString::fromLatin1(qualificationtype::entry(QualificationType::IQ).idKey);
}

QualificationSteps makeIQSteps()
{
    QualificationSteps q = qualificationSteps(QualificationType::IQ);
    q.helpTopic = QStringLiteral("iq");
    q.routeArgs = &steparglayouts::iq;
    // The address is stored, not the result of a call: iqStepList() builds the descriptions, which
    // call iqSteps(), and calling it here would re-enter the static in iqSteps() while that is
    // still being initialised.
    q.steps = &iqStepList;
    // The same rule stands in IQStepper::stepStates, and the two have to change together to stay
    // equal. With 11 steps, progress 0 is treated as 1 and progress 12 as completed, while 1 to 11
    // pass unchanged.
    q.stepperStates = [](int stepCount, qint64 stepNo, bool isCompleted) {
        // A new IQ may stand at progress 0; past the last step it is complete
        // in all but name.
        if (stepNo == 0)
            stepNo = 1;
        if (stepNo == stepCount + 1)
            isCompleted = true;
        return StepRules::stepperStates(stepCount, stepNo, isCompleted);
    };
    return q;
}

// Step 1 online: the server creates the IQ and answers its identifier, as a
// map or as a bare number; an answer without a positive identifier is no data.
QCoro::Task<TulvoResponse> createIQOnline(Json body, RequestKey key)
{
    TulvoResponse answer = co_await IQRepo().createIQStep1(std::move(body), std::move(key));
    // Only the data is replaced; the rest of the answer reaches the caller as the repository gave
    // it.
    answer.data = StepRules::createdIdentifier(answer.data, iqIDKey());
    co_return answer;
}

// Step 1 offline: a new local IQ holding only step 1 replaces whatever the
// logbook held. The next step gets the local record's identifier, 0.
QCoro::Task<std::optional<TulvoResponse>> createIQOffline(Json body, QString logBookID, QString userID)
{
    InstallationQualificationStep1 step = InstallationQualificationStep1::fromJson(body);
    // A local record has no number from the server, so 0 stands in the step and in the record
    // alike, whatever the body held.
    step.installationQualificationID = 0;
    IQDetails record;
    record.installationQualificationStep1 = step;
    record.installationQualificationID = 0;
    record.installationQualificationStatus = 1;
    (co_await NewOfflineRecord::withLanguage(logBookID, userID)).stamp(record);
    // The record is moved away here, so the stamp has to come before; from this point on only the
    // store's answer is used.
    const std::optional<TulvoResponse> stored = co_await IQData().updateIQ(std::move(record), false, 1);
    co_return NewOfflineRecord::createdAnswer(stored, iqIDKey());
}

// IQ step 2 offline, draft or not: the logbook's common values take the
// installation address, and are written together with the IQ record and its
// progress. A logbook without common values cannot be saved offline.
QCoro::Task<std::optional<TulvoResponse>> storeIQWithAddress(Json record, Json body, QString logBookID,
                                                             bool isSavedForLater)
{
    // The common values are read before anything is written, so a logbook without them ends in the
    // exception with its stored IQ untouched.
    const TulvoResponse stored = co_await LogBookData().getCommonValues(logBookID);
    if (!stored.data.is_object())
        throw LocalStoreError(QStringLiteral("logbook %1 has no common values").arg(logBookID));
    CommonValues values = CommonValues::fromJson(stored.data);
    const InstallationQualificationStep2 step = InstallationQualificationStep2::fromJson(body);
    // Only these four fields change in the common values; the step's building, room, floor and
    // place are not copied.
    values.installationAddress = step.installationAddress;
    values.installationCountry = step.installationCountry;
    values.installationPostalCode = step.installationPostalCode;
    values.installationCity = step.installationCity;
    co_return co_await IQData().updateIQWithCommonValues(IQDetails::fromJson(record), isSavedForLater, 2,
                                                         std::move(values));
}

// IQ step 7 online: the request also names the logged-in user ("userID",
// after the IQ's identifier), which is no part of the step record: the
// record, its backup and the offline save go without it.
QCoro::Task<TulvoResponse> saveIQStep7Online(Json body, RequestKey key)
{
    // With no stored user the request still gets a userID next to the identifier, as an empty
    // text.
    const std::optional<QString> userID = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"));
    // A new object is filled instead of the body being changed, so that userID can be inserted
    // straight after the identifier. A body of logBookID, identifier and manufacturer is rebuilt
    // as logBookID, identifier, userID, manufacturer.
    Json request = Json::object();
    for (const auto &[key, value] : body.items()) {
        request[key] = value;
        // If the body lacks the identifier, this never matches and no userID is added.
        if (key == iqIDKey().toStdString())
            request["userID"] = userID.value_or(QString()).toStdString();
    }
    // Here key means the request key again: the JSON key of the same name hid it only inside the
    // loop.
    co_return co_await IQRepo().updateIQStep7(std::move(request), std::move(key));
}

// IQ step 10 offline, draft or not, signed as FinalReportSigners tells; the
// common values, the record and its progress are written together.
QCoro::Task<std::optional<TulvoResponse>> storeIQFinalReport(Json record, Json body, QString logBookID,
                                                             bool isSavedForLater)
{
    // The pointer to member tells the shared signing routine which step of IQDetails is the final
    // report. The three other arguments are moved and must not be read afterwards.
    SignedFinalReport<IQDetails> report = co_await signFinalReport(
        std::move(record), std::move(body), std::move(logBookID), &IQDetails::installationQualificationStep10);
    co_return co_await IQData().updateIQWithCommonValues(std::move(report.record), isSavedForLater, 10,
                                                         std::move(report.values));
}

// Step 11 offline with nothing saved: the qualification officer and the
// logbook's reviewer are proposed. Online the server's step record proposes
// whom it will.
QCoro::Task<Json> iqDefaultTeam(Json emptyRecord, QString logBookID, StepRouteValues)
{
    const bool offline = co_await StepFlow::isOffline();
    if (!offline)
        co_return emptyRecord;
    const std::vector<Reviewer> proposed = co_await SignatureIdentificationStepForm::officerAndLogbookReviewer(logBookID);
    // Starting from an explicit array keeps teamMembers a list when nobody is proposed: it is then
    // [], not null.
    Json members = Json::array();
    for (const Reviewer &member : proposed)
        members.push_back(member.toJson());
    emptyRecord["teamMembers"] = std::move(members);
    co_return emptyRecord;
}

// Step 11 offline completes the IQ: the record and its progress together.
QCoro::Task<std::optional<TulvoResponse>> completeIQOffline(Json record, Json, QString, bool)
{
    // The body, the logbook and the draft flag are taken only to fit the storeOffline signature
    // and are ignored, so whatever is to be stored has to be in the record already.
    co_return co_await IQData().completeIQ(IQDetails::fromJson(record));
}

} // namespace

// Built on first use rather than at program start, so a description that is itself built during
// static initialisation still finds it ready. The language guarantees a single initialisation,
// even with several threads.
const QualificationSteps &iqSteps()
{
    static const QualificationSteps steps = makeIQSteps();
    return steps;
}

// The only step that creates the IQ instead of updating one: its body keys name no IQ identifier
// and sendsIdentifier is off, since none exists until the creation has been answered.
const StepDescription &iqVisualCheckStep1()
{
    // The lambda runs once, on the first call, so that createOffline can still be set before the
    // description becomes const.
    static const StepDescription step = [] {
        StepDescription d = describeStep<InstallationQualificationStep1>(
            iqSteps(),
            {1, QStringLiteral("IQVisualCheckStep1Route"), "iq.LBLVisualCheckOfSystemComponents",
             stepPage<IQVisualCheckStep1Widget>()},
            {.screen = "visualhceck step1 screen", .view = "visualcheck widget", .source = "visualcheckstep1"},
            createIQOnline,
            {.showSaveForLater = false,
             .checkStyle = StepCheckStyle::Pointer,
             .sendsIdentifier = false,
             .bodyLeadingKeys = {"logBookID", "isSavedForLater", "deliveryBill", "deliveryNoteNumber",
                                 "iqEquipmentType", "iqType", "iqEquipmentSerialnumber", "supplyUnit", "weighingPlate",
                                 "operatingInstructions", "publicationNumber", "ceConfirmity", "language"}});
        // The counterpart of createIQOnline without a connection; both use iqIDKey() for the
        // identifier they answer with.
        d.createOffline = createIQOffline;
        return d;
    }();
    return step;
}

// bodyLeadingKeys names the floor before the room, while the form and addressKeys() have the room
// first, so one list cannot replace the other without changing an order.
const StepDescription &iqPlaceOfInstallationStep2()
{
    static const StepDescription step = [] {
        StepDescription d = describeStep<InstallationQualificationStep2>(
            iqSteps(),
            {2, QStringLiteral("IQPlaceOfInstallationStep2Route"), "iq.LBLPlaceOfInstallation",
             stepPage<IQPlaceOfInstallationStep2Widget>()},
            {.screen = "placeofinstallation step2 screen",
             .view = "placeofinstallation widget",
             .source = "placeofinstallationstep2"},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            // The lambda captures nothing and takes its arguments by value, so the suspended
            // coroutine owns all it uses and does not depend on the lambda object still being
            // there. The same holds for the other request lambdas below.
            co_return co_await IQRepo().updateIQStep2(std::move(body), std::move(key));
        },
            {.stampsModification = false,
             .checkStyle = StepCheckStyle::Pointer,
             .testTexts = StepTestTexts{"iq.LBLIqstep2testdescription", "iq.LBLIqstep2acceptancecriterion"},
             .bodyLeadingKeys = {"logBookID", "installationQualificationID", "installationBuilding",
                                 "installationFloor", "installationRoom", "installationPlace", "installationAddress",
                                 "installationCity", "installationPostalCode", "installationCountry", "heatRadiation",
                                 "windowFan", "operatorInstructions", "temperatureInstallation", "voltageInstallation",
                                 "frequencyInstallation", "installationRemarks", "language", "isSavedForLater"}});
        // Step 2 needs its own offline save because the address also goes into the logbook's
        // common values.
        d.storeOffline = storeIQWithAddress;
        return d;
    }();
    return step;
}

// Nothing is adjusted after describeStep(), so the description is initialised directly, without
// the lambda of steps 1 and 2. Steps 3 to 8 all have this form.
const StepDescription &iqHardwareInstallationStep3()
{
    static const StepDescription step = describeStep<InstallationQualificationStep3>(
        iqSteps(),
        {3, QStringLiteral("IQHardwareInstallationStep3Route"), "iq.LBLHardwareInstallation",
         stepPage<IQHardwareInstallationStep3Widget>()},
        {.screen = "hardwareinstallation step3 screen",
         .view = "hardwareinstallation widget",
         .source = "hardwareinstallationstep3"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            // The updateIQStep calls all take a JSON body, so a wrong step number here would still
            // compile and would send this step's body to another step's request.
            co_return co_await IQRepo().updateIQStep3(std::move(body), std::move(key));
        },
        {.stampsModification = false,
         .checkStyle = StepCheckStyle::Flags,
         .testTexts = StepTestTexts{"iq.LBLIqstep3testdescription", "iq.LBLIqstep3acceptancecriterion"},
         .bodyLeadingKeys = {"logBookID", "installationQualificationID", "balanceInstallation", "cableConnected",
                             "powerConnection", "peripheralsConnection", "equipmentLevel", "warmUpTime",
                             "hardwareRemarks", "language", "isSavedForLater"}});
    return step;
}

// Uses StepCheckStyle::Flags, as steps 3 and 7 do, where steps 1, 2, 5, 9 and 10 use Pointer.
const StepDescription &iqEquipmentSettingsStep4()
{
    static const StepDescription step = describeStep<InstallationQualificationStep4>(
        iqSteps(),
        {4, QStringLiteral("IQEquipmentSettingsStep4Route"), "iq.LBLEquipmentSettings",
         stepPage<IQEquipmentSettingsStep4Widget>()},
        {.screen = "equipmentsettings step4 screen",
         .view = "equipmentsettings widget",
         .source = "equipmentsettingsstep4"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await IQRepo().updateIQStep4(std::move(body), std::move(key));
        },
        {.stampsModification = false,
         .checkStyle = StepCheckStyle::Flags,
         .testTexts = StepTestTexts{"iq.LBLIqstep4testdescription", "iq.LBLIqstep4acceptancecriterion"},
         .bodyLeadingKeys = {"logBookID", "installationQualificationID", "equipmentSettings", "equipmentConditions",
                             "parameterInterface", "equipmentRemarks", "language", "isSavedForLater"}});
    return step;
}

// Unlike step 2's widget, this one takes a second constructor argument: the user's full name,
// which its static prepare() reads before the step loads. The registration through stepPage looks
// the same for both.
const StepDescription &iqInitialCleaningStep5()
{
    static const StepDescription step = describeStep<InstallationQualificationStep5>(
        iqSteps(),
        {5, QStringLiteral("IQInitialCleaningStep5Route"), "iq.LBLInitialCleaning",
         stepPage<IQInitialCleaningStep5Widget>()},
        {.screen = "initialcleaning step5 screen", .view = "initialcleaning widget", .source = "initialcleaningstep5"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await IQRepo().updateIQStep5(std::move(body), std::move(key));
        },
        {.stampsModification = false,
         .checkStyle = StepCheckStyle::Pointer,
         .testTexts = StepTestTexts{"iq.LBLIqstep5testdescription", "iq.LBLIqstep5acceptancecriterion"},
         .bodyLeadingKeys = {"logBookID", "installationQualificationID", "userID", "cleaningInstructions",
                             "cleaningDocumentNumber", "cleaningDocumentID", "cleaningDocumentName", "placeOfStorage",
                             "performedDate", "cleaningRemarks", "language", "isSavedForLater",
                             "cleaningPerformedby"}});
    return step;
}

const StepDescription &iqWorkInstructionStep6()
{
    static const StepDescription step = describeStep<InstallationQualificationStep6>(
        iqSteps(),
        {6, QStringLiteral("IQWorkInstructionStep6Route"), "iq.LBLWorkInstructions",
         stepPage<IQWorkInstructionStep6Widget>()},
        {.screen = "workinstructions step6 screen",
         .view = "workinstruction widget",
         .source = "workinstructionsstep6"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await IQRepo().updateIQStep6(std::move(body), std::move(key));
        },
        {.stampsModification = false,
         .testTexts = StepTestTexts{"iq.LBLIqstep6testdescription", "iq.LBLIqstep6acceptancecriterion"},
         .bodyLeadingKeys = {"logBookID", "installationQualificationID", "instructions", "workInstructionRemarks",
                             "language", "isSavedForLater"}});
    return step;
}

// Names its own help topic, where the qualification as a whole has "iq". The request goes through
// saveIQStep7Online because it also needs the user's identifier; userID is absent from the keys
// here since that function adds it later.
const StepDescription &iqGenericRiskAnalysisStep7()
{
    static const StepDescription step = describeStep<InstallationQualificationStep7>(
        iqSteps(),
        {7, QStringLiteral("IQGenericRiskAnalysisStep7Route"), "iq.LBLGenericRiskAnalysis",
         stepPage<IQGenericRiskAnalysisStep7Widget>()},
        {.screen = "genericriskanalysis step7 screen",
         .view = "genericriskanalysis widget",
         .source = "genericriskanalysisstep7",
         .methods = {{"_nextIQ7", "nextIQ7"}}},
        saveIQStep7Online,
        {.stampsModification = false,
         .helpTopic = QStringLiteral("iqstep7"),
         .checkStyle = StepCheckStyle::Flags,
         .bodyLeadingKeys = {"logBookID", "installationQualificationID", "manufacturer", "model",
                             "analysisCreatedDate", "language", "isSavedForLater", "analysisByAuthor"}});
    return step;
}

// The deviations entered here are what step 9 starts from: its fillEmpty is built with step number
// 8.
const StepDescription &iqDeviationsStep8()
{
    static const StepDescription step = describeStep<InstallationQualificationStep8>(
        iqSteps(),
        {8, QStringLiteral("IQDeviationsStep8Route"), "iq.LBLDeviations",
         stepPage<IQDeviationsStep8Widget>()},
        {.screen = "deviations step8 screen", .view = "deviations widget", .source = "deviationsstep8"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await IQRepo().updateIQStep8(std::move(body), std::move(key));
        },
        {.stampsModification = false,
         .bodyLeadingKeys = {"logBookID", "installationQualificationID", "deviations", "deviationRemarks", "language",
                             "isSavedForLater"}});
    return step;
}

// Has no edit mode, like step 11; the other steps leave hasEditMode at its default.
const StepDescription &iqAssessmentOfDeviationStep9()
{
    static const StepDescription step = [] {
        StepDescription d = describeStep<InstallationQualificationStep9>(
            iqSteps(),
            {9, QStringLiteral("IQAssessmentOfDeviationStep9Route"), "iq.LBLAssessmentOfDeviations",
             stepPage<IQAssessmentOfDeviationStep9Widget>()},
            {.screen = "assessmentofdeviation step9 screen",
             .view = "assessmentofdeviation widget",
             .source = "assessmentofdeviationstep9"},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await IQRepo().updateIQStep9(std::move(body), std::move(key));
        },
            {.stampsModification = false,
             .hasEditMode = false,
             .checkStyle = StepCheckStyle::Pointer,
             .bodyLeadingKeys = {"logBookID", "installationQualificationID", "deviations", "language",
                                 "isSavedForLater"}});
        // An empty step 9 is filled with the deviations to assess. The 8 names the step they come
        // from, and the function passed along fetches them through IQRepo by logbook and IQ
        // identifier.
        d.fillEmpty = DeviationAssessmentStepForm::deviationsToAssess(
            iqSteps(), 8, [](qint64 logBookID, qint64 iqID) -> QCoro::Task<GetAssessmentDeviation> {
                co_return co_await IQRepo().getDeviation(logBookID, iqID);
            });
        return d;
    }();
    return step;
}

// userID stands in both key lists: it has its place in the request body, but is no part of the
// step record.
const StepDescription &iqFinalReportStep10()
{
    static const StepDescription step = [] {
        StepDescription d = describeStep<InstallationQualificationStep10>(
            iqSteps(),
            {10, QStringLiteral("IQFinalReportStep10Route"), "iq.LBLFinalReport",
             stepPage<IQFinalReportStep10Widget>()},
            {.screen = "finalerport step10 screen",
             .view = "finalreport widget",
             .source = "finalerportstep10",
             .viewSource = QStringLiteral("finalreportstep10")},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await IQRepo().updateIQStep10(std::move(body), std::move(key));
        },
            {.stampsModification = false,
             .checkStyle = StepCheckStyle::Pointer,
             .bodyLeadingKeys = {"logBookID", "installationQualificationID", "assessmentOfIQ",
                                 "qualificationCompleted", "reservationDetails", "qualificationCreatedDate", "userID",
                                 "reviewer", "language", "isSavedForLater"},
             .bodyOnlyKeys = {"userID"}});
        // An offline final report has to be signed and also writes the common values, so it has
        // its own routine, as step 2 does.
        d.storeOffline = storeIQFinalReport;
        return d;
    }();
    return step;
}

// sendsIdentifier is off, and the widget's body() writes the identifier itself, as qualificationID
// rather than the installationQualificationID that steps 2 to 10 use.
const StepDescription &iqSignatureIdentificationStep11()
{
    static const StepDescription step = [] {
        StepDescription d = describeStep<InstallationQualificationStep11>(
            iqSteps(),
            {11, QStringLiteral("IQSignatureIdentificationStep11Route"), "iq.LBLSignatureidentification",
             stepPage<IQSignatureIdentificationStep11Widget>()},
            {.screen = "signatureidentification step11 screen",
             .view = "signatureidentification widget",
             .source = "signatureidentificationstep11",
             .methods = {{"_saveIQ11", "saveIQ11"}, {"_backIQ11", "backIQ11"}}},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await IQRepo().updateIQStep11(std::move(body), std::move(key));
        },
            {.logBookIDAsText = true,
             .stampsModification = false,
             .hasEditMode = false,
             .load = StepLoadStyle::BackupFirst,
             .sendsIdentifier = false,
             .bodyLeadingKeys = {"logBookID", "qualificationID", "userID", "isSavedForLater", "language",
                                 "teamMembers"},
             // The record keeps its flag as "issavedforlater": a submit is never a draft.
             .bodyOnlyKeys = {"userID", "isSavedForLater"}});
        d.fillEmpty = iqDefaultTeam;
        // An offline submit ends in completeIQ() instead of an update, so it closes the IQ rather
        // than saving one more step.
        d.storeOffline = completeIQOffline;
        return d;
    }();
    return step;
}

namespace {

// The IQ steps in order: the program registers their routes and pages, and
// builds the IQ stepper, from this list.
const std::vector<const StepDescription *> &iqStepList()
{
    // The position carries the order: entry 0 is step 1 and entry 10 is step 11.
    // IQStepper::titles() runs in the same order, so a step added or moved here has to change
    // there too, along with the number in its description. The stored addresses stay valid because
    // each function returns a static.
    static const std::vector<const StepDescription *> list{
        &iqVisualCheckStep1(), &iqPlaceOfInstallationStep2(), &iqHardwareInstallationStep3(),
        &iqEquipmentSettingsStep4(), &iqInitialCleaningStep5(), &iqWorkInstructionStep6(),
        &iqGenericRiskAnalysisStep7(), &iqDeviationsStep8(), &iqAssessmentOfDeviationStep9(), &iqFinalReportStep10(),
        &iqSignatureIdentificationStep11()};
    return list;
}

} // namespace

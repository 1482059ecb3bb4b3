/*
 * Describes the ten OQ steps to the step-screen frame: the route, page, repository call and body
 * key order of each, and its own hooks where the common behaviour is not enough. oqSteps() holds
 * what the steps share, and each step function builds its description from it once, on first use.
 * Online saves go through OQRepo. The offline hooks of steps 1, 3, 9 and 10 write through OQData,
 * and steps 8 and 10 also fill in a proposal when nothing is saved yet. The step list at the end
 * fixes the order of the steps.
 */
#include "presentation/screens/oq/OQSteps.h"

#include "domain/model/common/PersonName.h"
#include "domain/model/oq/OQDetails.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/common/DeviationAssessmentStepForm.h"
#include "presentation/screens/common/FinalReportOffline.h"
#include "presentation/screens/common/MetrologicalTestRowEditor.h"
#include "presentation/screens/common/SignatureIdentificationStepForm.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/screens/common/StepScreenOf.h"
#include "presentation/screens/oq/OQAdjustmentStep2Widget.h"
#include "presentation/screens/oq/OQAssessmentOfDeviationsStep8Widget.h"
#include "presentation/screens/oq/OQBriefingOfUsersStep6Widget.h"
#include "presentation/screens/oq/OQDeviationsStep7Widget.h"
#include "presentation/screens/oq/OQErrorMessageStep5Widget.h"
#include "presentation/screens/oq/OQFinalReportStep9Widget.h"
#include "presentation/screens/oq/OQMetrologicalTestStep3Widget.h"
#include "presentation/screens/oq/OQSignatureIdentificationStep10Widget.h"
#include "presentation/screens/oq/OQTestBasicFunctionStep1Widget.h"
#include "presentation/screens/oq/OQTestProtocolStep4Widget.h"
#include "repository/OQRepo.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/OQData.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/steps/FinalReportSigners.h"
#include "servicelayer/steps/NewOfflineRecord.h"
#include "servicelayer/steps/StepRules.h"

#include <algorithm>

namespace {

// The OQ steps in order (at the end of this file).
const std::vector<const StepDescription *> &oqStepList();

} // namespace

namespace oqsteps {

// A function, not a constant: the step descriptions may be built before
// this file's constants are (a list of them made before main() would read an
// empty key).
QString oqIDKey()
{
    return QString::fromLatin1(qualificationtype::entry(QualificationType::OQ).idKey);
}

// Starts from the generic description of the OQ type and adds what only this program part knows.
// It must not call a step function: those call oqSteps(), whose static is still being initialised
// while this runs.
QualificationSteps makeOQSteps()
{
    QualificationSteps q = qualificationSteps(QualificationType::OQ);
    q.helpTopic = QStringLiteral("oq");
    q.routeArgs = &steparglayouts::oq;
    // The address of the function is stored, not its result. Calling it here would build all the
    // steps, and they would re-enter the unfinished initialisation of oqSteps().
    q.steps = &oqStepList;
    // The same rule as OQStepper::stepStates, so the two have to change together. With stepCount
    // 10 and stepNo 0 the states are those of step 1; a stepNo of 4 is passed on unchanged.
    q.stepperStates = [](int stepCount, qint64 stepNo, bool isCompleted) {
        // Progress 0: the OQ is not created yet and stands at its first step.
        return StepRules::stepperStates(stepCount, stepNo == 0 ? 1 : stepNo, isCompleted);
    };
    return q;
}

// Step 1 online: the server creates the OQ and answers its identifier, as a
// map or as a bare number. Data without a positive identifier count as none,
// unless the route already names the OQ, which step 2 then gets.
Json readCreatedOQ(const Json &data, const StepRouteValues &route)
{
    // The result is null when the data hold no positive identifier, and the fallback below depends
    // on that.
    const Json id = StepRules::createdIdentifier(data, oqIDKey());
    // The route is used only if the server answered with some data. Data without an identifier and
    // a route naming OQ 42 give an object with 42 under the identifier key; null data stay null
    // whatever the route says, and so does a route identifier of 0.
    if (id.is_null() && !data.is_null() && route.qualificationID > 0)
        return Json{{oqIDKey().toStdString(), route.qualificationID}};
    return id;
}

// Step 1 offline: a new local OQ holding only step 1 replaces whatever the
// logbook held. The next step gets the local record's identifier, 0.
QCoro::Task<std::optional<TulvoResponse>> createOQOffline(Json body, QString logBookID, QString userID)
{
    // The identifier and the draft flag are set after parsing, so they override whatever the body
    // carried for them.
    OperationQualificationStep1 step = OperationQualificationStep1::fromJson(body);
    step.operationQualificationID = 0;
    step.isSavedForLater = false;
    OQDetails record;
    record.operationQualificationStep1 = step;
    record.operationQualificationID = 0;
    // The record starts at status 1 and is moved to 3 by completeOQOffline when step 10 is
    // submitted.
    record.operationQualificationStatus = 1;
    (co_await NewOfflineRecord::withLanguage(logBookID, userID)).stamp(record);
    // The record is moved away here, so its status, step and stamp all have to be set before this
    // call. The last two arguments store it as no draft and with progress 1.
    const std::optional<TulvoResponse> stored = co_await OQData().updateOQ(std::move(record), false, 1);
    // The answer is built under the same key that readCreatedOQ uses online, so the code that
    // opens step 2 can read both in the same way.
    co_return NewOfflineRecord::createdAnswer(stored, oqIDKey());
}


// OQ step 3 offline, draft or not: the logbook's common values take the log
// numbers of the first two tests' certificates (a test whose certificate is
// N/A leaves its number), written together with the OQ record and its
// progress. A logbook without common values cannot be saved offline.
QCoro::Task<std::optional<TulvoResponse>> storeOQWithLogNumbers(Json record, Json body, QString logBookID,
                                                                bool isSavedForLater)
{
    // The common values are read first and changed in memory only. If the check below throws,
    // neither they nor the OQ record have been written.
    const TulvoResponse stored = co_await LogBookData().getCommonValues(logBookID);
    if (!stored.data.is_object())
        throw LocalStoreError(QStringLiteral("logbook %1 has no common values").arg(logBookID));
    CommonValues values = CommonValues::fromJson(stored.data);
    const OperationQualificationStep3 step = OperationQualificationStep3::fromJson(body);
    // A body without a list of tests counts as an empty list: the step is still stored and both
    // log numbers stay as they were.
    const std::vector<MetrologicalTests> tests = step.metrologicalTests.value_or(std::vector<MetrologicalTests>{});
    // No value means "leave the stored number alone", which differs from an empty text, as that
    // would overwrite it. With a single test in the list, index 1 is out of range, so the DAkkS
    // number is kept while the USP number may change.
    const auto logNumber = [&tests](size_t index) -> std::optional<QString> {
        if (index >= tests.size())
            return std::nullopt;
        const QString name = tests[index].documentName.value_or(QString());
        if (YesNo::isNA(name))
            return std::nullopt;
        return MetrologicalTestRowEditor::logNumberOf(name);
    };
    // The position in the list decides which number is set, not anything in the test itself: entry
    // 0 gives the USP number and entry 1 the DAkkS number. Changing the order of the tests would
    // swap the two.
    if (const std::optional<QString> usp = logNumber(0))
        values.oqStep3USPLogNumber = *usp;
    if (const std::optional<QString> dakks = logNumber(1))
        values.oqStep3DakksLogNumber = *dakks;
    // Both objects go into one call, so the log numbers and the step that supplied them are stored
    // together. The 3 is the progress to record for this step.
    co_return co_await OQData().updateOQWithCommonValues(OQDetails::fromJson(record), isSavedForLater, 3,
                                                         std::move(values));
}

// OQ step 9 offline, draft or not, signed as FinalReportSigners tells; the
// common values, the record and its progress are written together.
QCoro::Task<std::optional<TulvoResponse>> storeOQFinalReport(Json record, Json body, QString logBookID,
                                                             bool isSavedForLater)
{
    // The pointer to member tells the shared signing code which part of the OQ record is its final
    // report. It returns the record together with the common values, and both are needed for the
    // write below.
    SignedFinalReport<OQDetails> report = co_await signFinalReport(
        std::move(record), std::move(body), std::move(logBookID), &OQDetails::operationQualificationStep9);
    co_return co_await OQData().updateOQWithCommonValues(std::move(report.record), isSavedForLater, 9,
                                                         std::move(report.values));
}

// The result is both the name shown for a proposed member and one half of the key by which
// oqDefaultMembers finds duplicates.
QString oqMemberFullName(const Reviewer &member)
{
    return PersonName::fullName(member.reviewerFirstName, member.reviewerLastName);
}

// Step 10 offline with nothing saved: the qualification officer and the
// logbook's reviewer, then step 6's trainers and trainees; a person already
// listed with the same full name and company is listed once. A source that
// cannot be read leaves out only its own members. Online the server's step
// record proposes whom it will.
QCoro::Task<Json> oqDefaultMembers(Json emptyRecord, QString logBookID, StepRouteValues)
{
    // Online the record goes back untouched, before any local data are read.
    const bool offline = co_await StepFlow::isOffline();
    if (!offline)
        co_return emptyRecord;
    // The order of the candidates decides which entry survives a duplicate. The officer and the
    // logbook's reviewer come first, so a trainer with the same name and company is dropped in
    // favour of their entry.
    std::vector<Reviewer> candidates = co_await SignatureIdentificationStepForm::officerAndLogbookReviewer(logBookID);
    // Stays empty when the local OQ cannot be read, has no data or has no step 6. The proposal
    // then consists of the officer and the reviewer alone.
    std::optional<OperationQualificationStep6> briefing;
    try {
        const OQView view = co_await OQData().getOQDetails(logBookID);
        if (view.data)
            briefing = view.data->operationQualificationStep6;
    } catch (...) {
        // Without the local OQ no one briefed is proposed.
    }
    // Trainers are added before trainees, so a person found in both lists keeps the trainer's
    // entry. Each list is optional in itself, and a missing one is skipped.
    if (briefing) {
        for (const auto *list : {&briefing->trainers, &briefing->trainees})
            if (*list)
                candidates.insert(candidates.end(), (*list)->begin(), (*list)->end());
    }
    std::vector<Reviewer> members;
    // The loop works on a copy of each candidate, because its full name and flags are rewritten
    // before it is listed.
    for (Reviewer candidate : candidates) {
        // The full name is built afresh before the comparison, replacing any that the source
        // supplied. Names from all the sources are then put together in the same way, and equal
        // people compare as equal.
        candidate.reviewerFullName = oqMemberFullName(candidate);
        // Two people of the same name from companies X and Y are both listed, while a second one
        // from X is skipped. A missing company is read as an empty text, so it matches another
        // missing or empty one.
        const QString from = candidate.reviewerCompanyName.value_or(QString());
        const bool known = std::any_of(members.begin(), members.end(), [&](const Reviewer &member) {
            return member.reviewerFullName == candidate.reviewerFullName
                   && member.reviewerCompanyName.value_or(QString()) == from;
        });
        if (known)
            continue;
        // A signed flag that is already set is kept and a missing one becomes false. The selected
        // and default flags are cleared for everyone, whatever the source said.
        candidate.reviewerIsAgreementSigned = candidate.reviewerIsAgreementSigned.value_or(false);
        candidate.isSelected = false;
        candidate.isDefault = false;
        members.push_back(candidate);
    }
    Json list = Json::array();
    for (const Reviewer &member : members)
        list.push_back(member.toJson());
    // This is the key that the step 10 form is given as its membersKey, so the proposal is found
    // there just as saved members would be. An existing list under the key is replaced.
    emptyRecord["identifications"] = std::move(list);
    co_return emptyRecord;
}

// Step 10 offline completes the OQ: the record and its progress together.
QCoro::Task<std::optional<TulvoResponse>> completeOQOffline(Json record, Json, QString, bool)
{
    // Only the record is used here. The body, the logbook and the draft flag are ignored, as a
    // submit completes the OQ in any case.
    OQDetails oq = OQDetails::fromJson(record);
    oq.operationQualificationStatus = 3;
    // The progress is set to the type's last step, taken from the same table as the identifier
    // key, so it follows that table if the number of steps changes.
    co_return co_await OQData().updateOQ(std::move(oq), false, qualificationtype::entry(QualificationType::OQ).lastStep);
}

} // namespace oqsteps

const QualificationSteps &oqSteps()
{
    // Built on the first call and shared from then on; C++ makes this initialisation happen once,
    // even with several threads. The step descriptions rely on it being ready when they are built.
    static const QualificationSteps steps = oqsteps::makeOQSteps();
    return steps;
}

// Step 1 creates the OQ, so there is no identifier to send yet and saving for later is not
// offered. Its body therefore carries neither an identifier nor a draft flag, unlike those of
// steps 2 to 9.
const StepDescription &oqTestBasicFunctionStep1()
{
    // The lambda allows the hooks to be set on a local copy before the static becomes const.
    static const StepDescription step = [] {
        StepDescription d = describeStep<OperationQualificationStep1>(
            oqSteps(),
            {1, QStringLiteral("OQTestBasicFunctionStep1Route"), "oq.LBLTestbasicfunctions",
             stepPage<OQTestBasicFunctionStep1Widget>()},
            {.screen = "testbasicfunction screen", .view = "testbasicfunction widget", .source = "testbasicfunctionsstep1"},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            // The body and the key are taken by value, so the coroutine owns them while it is
            // suspended, and they can be moved on to the repository.
            co_return co_await OQRepo().createOQStep1(std::move(body), std::move(key));
        },
            {.stampsModification = false,
             .showSaveForLater = false,
             .checkStyle = StepCheckStyle::Pointer,
             .testTexts = StepTestTexts{"oq.LBLOqstep1testdescription", "oq.LBLOqstep1acceptancecriterion"},
             .sendsIdentifier = false,
             .sendsSavedForLater = false,
             .bodyLeadingKeys = {"logBookID", "oqSwitchCondition", "oqApplianceCondition", "oqTareFunction",
                                 "oqPrintFunction", "specialFunctions", "oqStep1Remarks", "language"}});
        // The two hooks cover both ways of creating the OQ: one reads the identifier from the
        // server's answer, the other makes the local record.
        d.readOnlineAnswer = oqsteps::readCreatedOQ;
        d.createOffline = oqsteps::createOQOffline;
        return d;
    }();
    return step;
}

// From here on the body names the OQ by its identifier. This step needs no hooks, so its
// description is built in a single expression.
const StepDescription &oqAdjustmentStep2()
{
    static const StepDescription step = describeStep<OperationQualificationStep2>(
        oqSteps(),
        {2, QStringLiteral("OQAdjustmentStep2Route"), "oq.LBLAdjustment",
         stepPage<OQAdjustmentStep2Widget>()},
        {.screen = "adjustment screen", .view = "adjustment widget", .source = "adjustmentstep2"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await OQRepo().updateOQStep2(std::move(body), std::move(key));
        },
        {.stampsModification = false,
         .checkStyle = StepCheckStyle::Flags,
         .testTexts = StepTestTexts{"oq.LBLOqstep2testdescription", "oq.LBLOqstep2acceptancecriterion"},
         .bodyLeadingKeys = {"logBookID", "operationQualificationID", "oqStep2BalanceAdjustedBy",
                             "oqStep2PrintMessage", "oqStep2AdjustmentSuccessfull", "oqStep2Remarks", "language",
                             "isSavedForLater"}});
    return step;
}

const StepDescription &oqMetrologicalTestStep3()
{
    static const StepDescription step = [] {
        // The widget's own keys are placed between the tests and the language. A field added to
        // bodyKeys() thus gets its place in the body's order without a change here.
        QStringList keys{"logBookID", "operationQualificationID", "metrologicalTests"};
        keys << OQMetrologicalTestStep3Widget::bodyKeys() << "language" << "isSavedForLater";
        StepDescription d = describeStep<OperationQualificationStep3>(
            oqSteps(),
            {3, QStringLiteral("OQMetrologicalTestStep3Route"), "oq.LBLMetrologicaltest",
             stepPage<OQMetrologicalTestStep3Widget>()},
            {.screen = "metrologicaltest screen", .view = "metrologicaltest widget", .source = "metrologicalteststep3"},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await OQRepo().updateOQStep3(std::move(body), std::move(key));
        },
            {.stampsModification = false,
             .checkStyle = StepCheckStyle::Pointer,
             .testTexts = StepTestTexts{"oq.LBLOqstep3testdescription", "oq.LBLOqstep3acceptancecriterion"},
             .bodyLeadingKeys = keys});
        // The step has its own offline store because its certificates also change the logbook's
        // common values, not just the OQ record.
        d.storeOffline = oqsteps::storeOQWithLogNumbers;
        return d;
    }();
    return step;
}

// Steps 4 to 6 leave the check style at its default and need no hooks. They differ in their page,
// repository call, texts and body keys.
const StepDescription &oqTestProtocolStep4()
{
    static const StepDescription step = describeStep<OperationQualificationStep4>(
        oqSteps(),
        {4, QStringLiteral("OQTestProtocolStep4Route"), "oq.LBLTestprotocols",
         stepPage<OQTestProtocolStep4Widget>()},
        {.screen = "testprotocol screen", .view = "testprotocol widget", .source = "testprotocolsstep4"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await OQRepo().updateOQStep4(std::move(body), std::move(key));
        },
        {.stampsModification = false,
         .testTexts = StepTestTexts{"oq.LBLOqstep4testdescription", "oq.LBLOqstep4acceptancecriterion"},
         .bodyLeadingKeys = {"logBookID", "operationQualificationID", "testDocuments", "otherTestDocuments",
                             "oqStep4TestDocumentsRemarks", "language", "isSavedForLater"}});
    return step;
}

const StepDescription &oqErrorMessageStep5()
{
    static const StepDescription step = describeStep<OperationQualificationStep5>(
        oqSteps(),
        {5, QStringLiteral("OQErrorMessageStep5Route"), "oq.LBLErrormessages",
         stepPage<OQErrorMessageStep5Widget>()},
        {.screen = "errorMeassage screen", .view = "errorMeassage widget", .source = "errorMeassagesstep5"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await OQRepo().updateOQStep5(std::move(body), std::move(key));
        },
        {.stampsModification = false,
         .testTexts = StepTestTexts{"oq.LBLOqstep5testdescription", "oq.LBLOqstep5acceptancecriterion"},
         .bodyLeadingKeys = {"logBookID", "operationQualificationID", "errorMessages", "oqStep5ErrorMessagesRemarks",
                             "language", "isSavedForLater"}});
    return step;
}

// The trainers and trainees saved by this step are used again: oqDefaultMembers proposes them as
// signers when step 10 is opened offline with nothing saved.
const StepDescription &oqBriefingOfUsersStep6()
{
    static const StepDescription step = describeStep<OperationQualificationStep6>(
        oqSteps(),
        {6, QStringLiteral("OQBriefingOfUsersStep6Route"), "oq.LBLBriefingofusers",
         stepPage<OQBriefingOfUsersStep6Widget>()},
        {.screen = "bridfingofuser screen", .view = "bridfingofusers widget", .source = "bridfingofusersstep6"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await OQRepo().updateOQStep6(std::move(body), std::move(key));
        },
        {.stampsModification = false,
         .testTexts = StepTestTexts{"oq.LBLOqstep6testdescription", "oq.LBLOqstep6acceptancecriterion"},
         .bodyLeadingKeys = {"logBookID", "operationQualificationID", "trainers", "trainees", "oqStep6UserRemarks",
                             "language", "isSavedForLater"}});
    return step;
}

// Step 8 refers to this step by its number, 7, to find the deviations to assess, so the two
// descriptions depend on each other.
const StepDescription &oqDeviationsStep7()
{
    // A saved OQ without step 7 opens the empty list, not the error box.
    static const StepDescription step = describeStep<OperationQualificationStep7>(
        oqSteps(),
        {7, QStringLiteral("OQDeviationsStep7Route"), "oq.LBLDeviations",
         stepPage<OQDeviationsStep7Widget>()},
        {.screen = "deviation screen", .view = "deviations widget", .source = "deviationstep7"},
        [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await OQRepo().updateOQStep7(std::move(body), std::move(key));
        },
        {.stampsModification = false,
         .emptyWhenMissing = true,
         .bodyLeadingKeys = {"logBookID", "operationQualificationID", "deviations", "oqStep7DeviationRemarks",
                             "language", "isSavedForLater"}});
    return step;
}

// The body sends the deviations themselves, now with their assessment, under the same "deviations"
// key as step 7. There is no edit mode for this step.
const StepDescription &oqAssessmentOfDeviationsStep8()
{
    static const StepDescription step = [] {
        StepDescription d = describeStep<OperationQualificationStep8>(
            oqSteps(),
            {8, QStringLiteral("OQAssessmentOfDeviationsStep8Route"), "oq.LBLAssessmentofdeviations",
             stepPage<OQAssessmentOfDeviationsStep8Widget>()},
            {.screen = "assessmentofdeviation screen",
             .view = "assessmentofdeviation widget",
             .source = "assessmentofdeviationstep8",
             .methods = {{"_getOQDetails", "getOQDetails"}}},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await OQRepo().updateOQStep8(std::move(body), std::move(key));
        },
            {.stampsModification = false,
             .hasEditMode = false,
             .checkStyle = StepCheckStyle::Pointer,
             .bodyLeadingKeys = {"logBookID", "operationQualificationID", "deviations", "language",
                                 "isSavedForLater"}});
        // With nothing saved for step 8, the proposal is made from the deviations of step 7. The
        // lambda supplies the server's side of it, fetching them by logbook and OQ identifier.
        d.fillEmpty = DeviationAssessmentStepForm::deviationsToAssess(
            oqSteps(), 7, [](qint64 logBookID, qint64 oqID) -> QCoro::Task<GetAssessmentDeviation> {
                co_return co_await OQRepo().getDeviation(logBookID, oqID);
            });
        return d;
    }();
    return step;
}

const StepDescription &oqFinalReportStep9()
{
    // The userID is part of the request but listed as body-only, so it is not a field of the
    // step's record.
    static const StepDescription step = [] {
        StepDescription d = describeStep<OperationQualificationStep9>(
            oqSteps(),
            {9, QStringLiteral("OQFinalReportStep9Route"), "oq.LBLFinalreport",
             stepPage<OQFinalReportStep9Widget>()},
            {.screen = "finalreport screen", .view = "finalreport widget", .source = "finalreportstep9"},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await OQRepo().updateOQStep9(std::move(body), std::move(key));
        },
            {.stampsModification = false,
             .checkStyle = StepCheckStyle::Pointer,
             .bodyLeadingKeys = {"logBookID", "operationQualificationID", "userID", "oqStep9AssessmentOfOQ",
                                 "oqStep9QualificationSuccessfull", "oqStep9DetailsOfReservation",
                                 "qualificationCreatedDate", "reviewer", "language", "isSavedForLater"},
             .bodyOnlyKeys = {"userID"}});
        // Signing the report touches the common values as well as the record, so the step needs a
        // store that writes both.
        d.storeOffline = oqsteps::storeOQFinalReport;
        return d;
    }();
    return step;
}

// The step's form writes the OQ identifier and a lower-case draft flag into the body itself, which
// is why sendsIdentifier is off. Both spellings of the flag appear in the key order, but only the
// lower-case one belongs to the record.
const StepDescription &oqSignatureIdentificationStep10()
{
    static const StepDescription step = [] {
        StepDescription d = describeStep<OperationQualificationStep10>(
            oqSteps(),
            {10, QStringLiteral("OQSignatureIdentificationStep10Route"), "oq.LBLSignatureidentification",
             stepPage<OQSignatureIdentificationStep10Widget>()},
            {.screen = "signatureidentification screen",
             .view = "signatureidentification widget",
             .source = "signatureidentificationstep10",
             .methods = {{"_getOQDetails", "getOQDetails"}}},
            [](Json body, RequestKey key) -> QCoro::Task<TulvoResponse> {
            co_return co_await OQRepo().updateOQStep10(std::move(body), std::move(key));
        },
            {.logBookIDAsText = true,
             .stampsModification = false,
             .hasEditMode = false,
             .load = StepLoadStyle::BackupFirst,
             .sendsIdentifier = false,
             .bodyLeadingKeys = {"logBookID", "operationqualificationID", "userID", "issavedforlater", "language",
                                 "teamMembers", "isSavedForLater", "identifications"},
             // The record keeps its flag as "issavedforlater" and names the OQ
             // by its logbook: a submit is never a draft.
             .bodyOnlyKeys = {"operationqualificationID", "userID", "teamMembers", "isSavedForLater"}});
        // The first hook proposes members for an empty step; the second replaces the common
        // offline store, because this submit also changes the status of the OQ.
        d.fillEmpty = oqsteps::oqDefaultMembers;
        d.storeOffline = oqsteps::completeOQOffline;
        return d;
    }();
    return step;
}

namespace {

// The OQ steps in order: the program registers their routes and pages, and
// builds the OQ stepper, from this list.
const std::vector<const StepDescription *> &oqStepList()
{
    // The position has to match the step number and OQStepper::titles(): entry 0 is step 1 and
    // entry 9 is step 10. The first call builds all ten descriptions. The pointers stay valid
    // because each one refers to a function-local static.
    static const std::vector<const StepDescription *> list{
        &oqTestBasicFunctionStep1(), &oqAdjustmentStep2(), &oqMetrologicalTestStep3(), &oqTestProtocolStep4(),
        &oqErrorMessageStep5(), &oqBriefingOfUsersStep6(), &oqDeviationsStep7(), &oqAssessmentOfDeviationsStep8(),
        &oqFinalReportStep9(), &oqSignatureIdentificationStep10()};
    return list;
}

} // namespace

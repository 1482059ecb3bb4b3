#pragma once

// What configures the step-screen frame: one QualificationSteps per
// qualification (its type, keys, services and the list of its steps) and one
// StepDescription per step (its number, route, stepper title, form, log
// labels, save call and the few points where a step departs from the frame's
// defaults). The program registers every step's page, route and route name,
// and builds every stepper, from these descriptions (registeredQualifications):
// a new step is one description in its qualification's list and one form.
//
//     const StepDescription &step = describeStep<DesignQualificationStep3>(dqSteps(),
//         {3, "DQDocumentationStep3Route", "dq.LBLDocumentation", stepPage<DQDocumentationStep3Widget>()},
//         {...labels...},
//         [](Json body) -> QCoro::Task<TulvoResponse> { co_return co_await DQRepo().updateDQStep3(std::move(body)); },
//         {.logBookIDAsText = true});

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/TulvoResponse.h"
#include "presentation/routes/PageRouteInfo.h"
#include "presentation/routes/StepRouteTable.h"
#include "presentation/startup/TrText.h"
#include "servicelayer/steps/StepRules.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

class QWidget;
struct StepDescription;

// What a stepper is built from: the step on screen and where the
// qualification stands (the draft of a save for later in place of the route's).
struct StepperValues {
    qint64 qualificationID = 0;
    int currentStep = 1;
    bool isCompleted = false;
    bool isSavedDraft = false;
    qint64 stepNo = 0;
    QString qualificationNo;  // MQ and RQ: carried on to the tapped step
    bool isRCSkipped = false;  // QR: carried on to the tapped step
};

struct QualificationSteps {
    QString code;           // "DQ": also the middle of the method names in the error log
    qint64 typeID = 0;      // 1001: step backups, edited fields
    QString idKey;          // "designQualificationID": request bodies and step records
    QString statusKey;      // "designQualificationStatus" in the qualification record
    QString stepKeyPrefix;  // "designQualificationStep": step n's record is under prefix + n
    int lastStep = 0;       // the step that completes the qualification (its footer submits)
    TrText headerTitle;     // "LogBook.LBLDesignqualification"
    QString helpTopic;      // help document of the header's help icon; none when empty
    bool isMQ = false;      // Exit leaves for the maintenance list
    bool isRQ = false;      // Exit leaves for the repair list
    // An online record without its "editedFields" list fails the load.
    bool requiresEditedFields = false;
    // The offline edited fields are those of the one qualification (MQ, RQ),
    // not of every qualification of the type in the logbook.
    bool editedFieldsByQualification = false;
    // The qualification's status and, online, its edited fields sit in the
    // step record (the report keeps no top-level record of its own).
    bool statusInStepRecord = false;

    // The record online: the details request, the answer's data (null when none).
    std::function<QCoro::Task<Json>(Json request)> loadOnline;
    // The record offline; fails when the logbook has none.
    std::function<QCoro::Task<Json>(QString logBookID, qint64 qualificationID)> loadOffline;
    // Writes the record offline and moves the logbook's progress on; nothing
    // when the record's row was not changed.
    std::function<QCoro::Task<std::optional<TulvoResponse>>(Json record, bool isSavedForLater, qint64 stepNo)>
        storeOffline;
    // Its step routes in the step-route table.
    Qualification kind = Qualification::DQ;
    // The record its step routes carry (a step may name another).
    const StepArgsLayout *routeArgs = nullptr;
    // Its steps in order: their routes, pages and the stepper are made from this list.
    const std::vector<const StepDescription *> &(*steps)() = nullptr;
    // The states its stepper shows (unset: StepRules::stepperStates).
    std::function<QList<StepperState>(int stepCount, qint64 stepNo, bool isCompleted)> stepperStates;

    QString stepKey(int stepNumber) const { return stepKeyPrefix + QString::number(stepNumber); }
    QList<StepperState> statesOfStepper(int stepCount, qint64 stepNo, bool isCompleted) const
    {
        return stepperStates ? stepperStates(stepCount, stepNo, isCompleted)
                             : StepRules::stepperStates(stepCount, stepNo, isCompleted);
    }
    // The route of a step of this qualification.
    PageRouteInfo route(int step, const StepRouteValues &values) const { return stepRoute(kind, step, values); }
};

// Where a step's failures are logged.
struct StepLogLabels {
    QString screen;  // the loading part: "description step1 screen"
    QString view;    // the form: "description step1 widget"
    QString source;  // "descriptionstep1"
    // The form's own source label where it differs from the loading part's
    // (unset: source).
    std::optional<QString> viewSource;
    // Method names a step logs under a name of its own: the frame's name
    // ("_nextIQ7", "_getOQDetails", "widgetbuild") to the logged one.
    std::map<QString, QString> methods;

    QString screenSource() const { return source; }
    QString formSource() const { return viewSource.value_or(source); }
    QString method(const QString &frameName) const
    {
        const auto it = methods.find(frameName);
        return it == methods.end() ? frameName : it->second;
    }
};

// How a step opens.
enum class StepLoadStyle {
    // The load rule: the saved record, or the step backup, or the empty record.
    Rule,
    // The step backup first (an editable step only); without one the saved
    // record, whatever the route says (the empty record where the answer holds none).
    BackupFirst,
    // Read-only the whole qualification record; editable what the step's
    // prefill reads (the acceptance steps: the logged-in user).
    Prefill,
};

// How save and next shows a failed check.
enum class StepCheckStyle {
    // Each failing field shows its own message, nothing else.
    Fields,
    // The failing fields show their messages and the error snack bar follows.
    Flags,
    // The first failing field is scrolled into view and the error snack bar shown.
    Pointer,
};

// Where the open logbook's identifier is read.
enum class LogBookIDSource {
    Progress,      // ProgressProvider's open logbook
    StatusRecord,  // the logbook identifier of ProgressProvider's status record
};

// The two lines under the header: the test description and its acceptance criterion.
struct StepTestTexts {
    TrText description;  // "iq.LBLIqstep3testdescription"
    TrText criterion;    // "iq.LBLIqstep3acceptancecriterion"
};

// The points where a step departs from the frame. Unset values follow the
// step's place in its qualification.
struct StepOptions {
    // The details request carries the logbook identifier as text.
    bool logBookIDAsText = false;
    // The offline save stamps the record's modifiedDate and modifiedBy.
    bool stampsModification = true;
    std::optional<bool> showBack;          // default: from step 2 on
    std::optional<bool> showSaveForLater;  // default: every step but the last
    std::optional<bool> showNext;          // default: every step but the last
    std::optional<bool> isSubmit;          // default: the last step
    // A save for later exists: a draft of this step loads editable. A step
    // without one opens a draft route like any step not yet passed.
    bool knowsDraft = true;
    // The header offers the edit switch of a completed qualification.
    bool hasEditMode = true;
    // A restored step backup is announced with the information notice.
    bool announcesBackup = true;
    // In place of the qualification's header title and help topic.
    std::optional<TrText> headerTitle;
    std::optional<QString> helpTopic;
    StepLoadStyle load = StepLoadStyle::Rule;
    // A load whose answer holds no step record opens the empty record instead
    // of the error box.
    bool emptyWhenMissing = false;
    // The form's read-only flag is the route's, not the one the load rule left.
    bool readOnlyFromRoute = false;
    LogBookIDSource logBookIDSource = LogBookIDSource::Progress;
    StepCheckStyle checkStyle = StepCheckStyle::Fields;
    std::optional<StepTestTexts> testTexts;
    // The body carries the qualification's identifier (a step that creates
    // the qualification has none yet).
    bool sendsIdentifier = true;
    // The body carries "isSavedForLater" (a step without save for later may send none).
    bool sendsSavedForLater = true;
    // The keys a body starts with, in this order (the frame's values or the
    // form's fields); the form's other fields follow, then the frame's other
    // values ("logBookID", the identifier key, "language", "isSavedForLater").
    QStringList bodyLeadingKeys;
    // Keys a body carries that its step record does not keep: the acting user,
    // which only the server reads, or a value the record names otherwise.
    QStringList bodyOnlyKeys;
};

// What an offline create knows besides its body: the route it was saved
// from, the open logbook's number (from its status record) and the common
// values the route brought (MQ step 1).
struct StepCreateContext {
    StepRouteValues route;
    QString logBookNumber;
    std::optional<CommonValues> commonValues;
};

// The offline create of a step that creates its qualification: a callable of
// (body, logBookID, userID) or of (body, logBookID, userID, context).
class OfflineCreate {
public:
    using Result = QCoro::Task<std::optional<TulvoResponse>>;
    using Call = std::function<Result(Json body, QString logBookID, QString userID, StepCreateContext context)>;

    OfflineCreate() = default;
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, OfflineCreate>
                 && std::is_invocable_r_v<Result, F &, Json, QString, QString, StepCreateContext>)
    OfflineCreate(F create) : _call(std::move(create))
    {
    }
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, OfflineCreate>
                 && !std::is_invocable_r_v<Result, F &, Json, QString, QString, StepCreateContext>
                 && std::is_invocable_r_v<Result, F &, Json, QString, QString>)
    OfflineCreate(F create)
        : _call([create = std::move(create)](Json body, QString logBookID, QString userID,
                                             StepCreateContext) mutable {
              return create(std::move(body), std::move(logBookID), std::move(userID));
          })
    {
    }

    explicit operator bool() const { return bool(_call); }
    Result operator()(Json body, QString logBookID, QString userID, StepCreateContext context = {}) const
    {
        return _call(std::move(body), std::move(logBookID), std::move(userID), std::move(context));
    }

private:
    Call _call;
};

// Builds a step's page for its route: the frame's StepScreenOf<Form> for a
// form on the frame (stepPage<Form>(), StepScreenOf.h), or a screen of its own.
using StepPageFactory = std::function<QWidget *(const StepDescription &step, const PageRouteInfo &route)>;

// Where a step stands and what shows it.
struct StepPlace {
    int number = 0;
    QString routeName;     // "DQDocumentationStep3Route"
    TrText stepperTitle;   // "dq.LBLDocumentation": its title (and tooltip) in the stepper
    StepPageFactory page;  // its form
    // The record its route carries (unset: the qualification's).
    const StepArgsLayout *routeArgs = nullptr;
};

struct StepDescription {
    const QualificationSteps *qualification = nullptr;
    int number = 0;
    QString routeName;
    TrText stepperTitle;
    StepPageFactory page;
    // The record its route carries (unset: the qualification's).
    const StepArgsLayout *routeArgs = nullptr;
    StepLogLabels labels;
    StepOptions options;
    // PUT/POST of the step's body; its answer's data is present when the server took it.
    std::function<QCoro::Task<TulvoResponse>(Json body)> saveOnline;
    // How the step reads the data of an online answer, knowing the route it
    // was saved from (a create answer without an identifier may stand for the
    // route's). Unset: the data as answered; null counts as no data.
    std::function<Json(const Json &data, const StepRouteValues &route)> readOnlineAnswer;
    // The step record a body stands for (its record type's reading and writing).
    std::function<Json(const Json &body)> stepRecordFromBody;
    // The record a step opens with when there is nothing to load.
    std::function<Json()> emptyStepRecord;
    // Fills the empty record a step opens with (the deviations to assess, read
    // from another record). Unset: the empty record stays empty.
    std::function<QCoro::Task<Json>(Json emptyRecord, QString logBookID, StepRouteValues route)> fillEmpty;
    // The record an editable prefill step opens with (StepLoadStyle::Prefill);
    // logged under prefillMethod when it fails.
    std::function<QCoro::Task<Json>(QString logBookID, QString userID)> prefill;
    QString prefillMethod;
    // In place of the qualification's offline write, for a step that writes
    // further local records in the same transaction as the record (unset: the
    // qualification's storeOffline). record: the stored record with the step's
    // record replaced; body: what the step sent.
    std::function<QCoro::Task<std::optional<TulvoResponse>>(Json record, Json body, QString logBookID,
                                                            bool isSavedForLater)>
        storeOffline;

    // In place of the offline write of the stored record: a step that creates
    // its qualification writes a new record. The answer's data holds the
    // local record's identifier under the qualification's identifier key.
    // Given (body, logBookID, userID), or with the StepCreateContext as a
    // fourth argument where the create needs the route.
    OfflineCreate createOffline;

    const QualificationSteps &q() const { return *qualification; }
    const StepArgsLayout *routeArgsLayout() const { return routeArgs ? routeArgs : q().routeArgs; }
    // The step's route with the values its record carries.
    PageRouteInfo route(const StepRouteValues &values) const { return q().route(number, values); }
    QString stepKey() const { return q().stepKey(number); }
    bool isLast() const { return number == q().lastStep; }
    bool showBack() const { return options.showBack.value_or(number > 1); }
    bool showSaveForLater() const { return options.showSaveForLater.value_or(!isLast()); }
    bool showNext() const { return options.showNext.value_or(!isLast()); }
    bool isSubmit() const { return options.isSubmit.value_or(isLast()); }
    TrText headerTitle() const { return options.headerTitle.value_or(q().headerTitle); }
    QString helpTopic() const { return options.helpTopic.value_or(q().helpTopic); }
    // "_saveDQ3", "_getDQDetails" ...: the method labels of the error log.
    QString method(const char *role) const
    {
        return labels.method(QString::fromLatin1(role) + q().code + QString::number(number));
    }
    QString loadMethod() const { return labels.method(QStringLiteral("_get%1Details").arg(q().code)); }
};

// A step whose record type is Record: its body is read back through Record.
template <class Record>
StepDescription describeStep(const QualificationSteps &qualification, StepPlace place, StepLogLabels labels,
                             std::function<QCoro::Task<TulvoResponse>(Json body)> saveOnline,
                             StepOptions options = {})
{
    return {.qualification = &qualification,
            .number = place.number,
            .routeName = std::move(place.routeName),
            .stepperTitle = std::move(place.stepperTitle),
            .page = std::move(place.page),
            .routeArgs = place.routeArgs,
            .labels = std::move(labels),
            .options = options,
            .saveOnline = std::move(saveOnline),
            .stepRecordFromBody = [](const Json &body) { return Record::fromJson(body).toJson(); },
            .emptyStepRecord = [] { return Record().toJson(); }};
}

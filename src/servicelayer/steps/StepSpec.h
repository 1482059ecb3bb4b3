#pragma once

// What the step flow (StepFlow) knows of a qualification and of each of its
// steps: keys, record readers, the server and local-store calls, and the
// points where a step departs from the defaults. The screens' descriptions
// (QualificationSteps, StepDescription in the UI library) extend these with
// routes, titles and forms.

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/JsonRecord.h"
#include "domain/model/common/QualificationType.h"
#include "domain/model/common/TulvoResponse.h"
#include "servicelayer/networking/RequestKey.h"
#include "servicelayer/steps/StepRules.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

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

// The two lines under the header, as localisation keys: the test
// description and its acceptance criterion.
struct StepTestTexts {
    const char *description = nullptr;  // "iq.LBLIqstep3testdescription"
    const char *criterion = nullptr;    // "iq.LBLIqstep3acceptancecriterion"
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
    // In place of the qualification's header title (a localisation key) and help topic.
    std::optional<QString> headerTitle;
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

// One qualification kind as the core reads, writes and uploads it: the keys
// of its registry entry (QualificationType.h) with its services. The
// program's own are qualificationSpec(type) (QualificationSpecs.h); a test
// may make one of its own.
struct QualificationSpec {
    QString code;           // "DQ": also the middle of the method names in the error log
    qint64 typeID = 0;      // its QualificationType: step backups, edited fields
    QString idKey;          // "designQualificationID": request bodies and step records
    QString statusKey;      // "designQualificationStatus" in the qualification record
    QString stepKeyPrefix;  // "designQualificationStep": step n's record is under prefix + n
    int lastStep = 0;       // the step that completes the qualification (its footer submits)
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

    // Edit mode, offline: the stored record's JSON object as it stands (null
    // when there is none), whose single keys a field change rewrites. Unset for
    // a kind whose fields are never edited once it is complete (RC).
    std::function<QCoro::Task<Json>(QString logBookID, qint64 qualificationID)> loadStored;
    // Where the fields of step n sit in the record: the keys from the record
    // down to the object holding them. Unset: step n's record.
    std::function<std::vector<std::string>(qint64 stepNo)> fieldPath;
    // What the kind's record declares the field at the path to hold.
    record::FieldKind (*declaredFieldKind)(std::vector<std::string> path) = nullptr;
    // A chain kind's upload of its offline record, sent with the key the
    // chain's upload keeps (ChainUpload); true when the server accepted it.
    std::function<QCoro::Task<bool>(QString logBookID, RequestKey key)> uploadChainRecord;
    // A recurring kind's upload of one offline qualification, which keeps its
    // own key and removes the local copy once the server holds it; true when
    // the server accepted it.
    std::function<QCoro::Task<bool>(qint64 logBookID, qint64 qualificationID)> uploadRecurring;

    QString stepKey(int stepNumber) const { return stepKeyPrefix + QString::number(stepNumber); }
    QualificationType type() const { return QualificationType(typeID); }
    // The keys down to step n's fields; empty for a kind whose fields are
    // never edited.
    std::vector<std::string> fieldsAt(qint64 stepNo) const
    {
        if (!loadStored)
            return {};
        if (fieldPath)
            return fieldPath(stepNo);
        return {stepKey(int(stepNo)).toStdString()};
    }
};

// One step as the step flow loads and saves it.
struct StepSpec {
    const QualificationSpec *qualification = nullptr;
    int number = 0;
    StepOptions options;
    // The write of the step's body, sent once with its key (a POST or PUT of
    // its repository); its answer's data is present when the server took it.
    std::function<QCoro::Task<TulvoResponse>(Json body, RequestKey key)> saveOnline;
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
    OfflineCreate createOffline;
    // The step creates its qualification online (its first save makes the
    // record; a second key could make a second one).
    bool createsOnline() const { return bool(createOffline); }

    const QualificationSpec &q() const { return *qualification; }
    QString stepKey() const { return q().stepKey(number); }
    bool isLast() const { return number == q().lastStep; }
};

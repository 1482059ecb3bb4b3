#include "servicelayer/steps/StepFlow.h"

#include "domain/model/common/DateTimeHelper.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/InterfaceLanguage.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/EditQualificationData.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/sync/SyncSupport.h"
#include "servicelayer/writes/OnceOnlyWrite.h"

#include <QPointer>
#include <stdexcept>

namespace {

qint64 integerOr(const Json &object, const QString &key, qint64 fallback)
{
    const auto it = object.find(key.toStdString());
    return it != object.end() && it->is_number_integer() ? it->get<qint64>() : fallback;
}

std::vector<EditedFieldInfo> stepFlowEditedFields(const Json &list)
{
    std::vector<EditedFieldInfo> fields;
    for (const Json &entry : list)
        fields.push_back(EditedFieldInfo::fromJson(entry));
    return fields;
}

} // namespace

QCoro::Task<bool> StepFlow::isOffline()
{
    const std::optional<QString> value = co_await TulvoLocalStorage::readFromStore(QStringLiteral("isOffline"));
    co_return value == QStringLiteral("true");
}

Json StepFlow::composeBody(const StepSpec &step, const StepBodyValues &values, const Json &fields)
{
    Json carried = Json::object();
    carried["logBookID"] = values.logBookID;
    if (step.options.sendsIdentifier)
        carried[values.idKey.toStdString()] = values.qualificationID;
    carried["language"] = values.language.toStdString();
    if (step.options.sendsSavedForLater)
        carried["isSavedForLater"] = values.isSavedForLater;

    Json body = Json::object();
    for (const QString &key : step.options.bodyLeadingKeys) {
        const std::string name = key.toStdString();
        if (carried.contains(name))
            body[name] = carried[name];
        else if (fields.is_object() && fields.contains(name))
            body[name] = fields[name];
    }
    if (fields.is_object())
        for (const auto &[key, value] : fields.items())
            if (!body.contains(key) && !carried.contains(key))
                body[key] = value;
    for (const auto &[key, value] : carried.items())
        if (!body.contains(key))
            body[key] = value;
    return body;
}

namespace {

// The saved qualification record and its edited fields, online or offline.
struct StepFlowLoaded {
    Json data;
    std::vector<EditedFieldInfo> editedFields;
};

// requireEdited: an online record without its list of edited fields fails
// the load where the qualification asks for one.
QCoro::Task<StepFlowLoaded> stepFlowLoadSaved(const StepSpec &step, QString logBookID, StepRouteValues route,
                                              bool requireEdited = true)
{
    const QualificationSpec &q = step.q();
    const QString language = co_await InterfaceLanguage::getCurrentLanguage();
    Json request = Json::object();
    request["language"] = language.toStdString();
    request["logBookID"] = step.options.logBookIDAsText ? Json(logBookID.toStdString())
                                                        : StepRules::logBookIDValue(logBookID);
    request[q.idKey.toStdString()] = route.qualificationID;
    request["stepNo"] = step.number;

    StepFlowLoaded loaded;
    const bool offline = co_await StepFlow::isOffline();
    if (offline) {
        loaded.data = co_await q.loadOffline(logBookID, route.qualificationID);
        const EditedFieldNamesResponse names = co_await EditQualificationData().getEditedFieldNames(
            logBookID, q.typeID, q.editedFieldsByQualification ? route.qualificationID : 0);
        if (names.data)
            loaded.editedFields = *names.data;
    } else {
        loaded.data = co_await q.loadOnline(std::move(request));
        if (loaded.data.is_object()) {
            const auto edited = loaded.data.find("editedFields");
            if (edited != loaded.data.end() && edited->is_array())
                loaded.editedFields = stepFlowEditedFields(*edited);
            else if (requireEdited && q.requiresEditedFields)
                throw std::runtime_error("the qualification record has no list of edited fields");
        }
    }
    co_return loaded;
}

// The empty record, filled from its other source where the step has one.
QCoro::Task<Json> stepFlowEmptyRecord(const StepSpec &step, QString logBookID, StepRouteValues route)
{
    Json record = step.emptyStepRecord();
    if (step.fillEmpty)
        record = co_await step.fillEmpty(std::move(record), std::move(logBookID), route);
    co_return record;
}

} // namespace

// The descriptions live for the whole program (function-local statics), so the
// coroutines may hold them by reference.
QCoro::Task<std::optional<StepLoad>> StepFlow::load(const StepSpec &step, QString logBookID,
                                                    StepRouteValues route, bool isReadOnly, QObject *context,
                                                    QString userID)
{
    const QualificationSpec &q = step.q();
    const QPointer<QObject> screen(context);
    LoaderHook::show(screen);
    const StepLoadStyle style = step.options.load;

    StepLoad result;
    if (style == StepLoadStyle::Prefill) {
        // Whatever stepNo and isSavedDraft say: read-only shows the saved
        // qualification, editable what the prefill reads.
        result.isReadOnly = isReadOnly;
        if (isReadOnly) {
            StepFlowLoaded loaded = co_await stepFlowLoadSaved(step, logBookID, route, false);
            LoaderHook::dismiss(screen);
            if (!loaded.data.is_object())
                co_return std::nullopt;
            result.stepRecord = loaded.data;
            result.qualificationRecord = std::move(loaded.data);
            co_return result;
        }
        result.stepRecord = co_await step.prefill(logBookID, userID);
        LoaderHook::dismiss(screen);
        co_return result;
    }

    bool loadsSaved = true;
    if (style == StepLoadStyle::BackupFirst) {
        result.isReadOnly = isReadOnly;
    } else {
        const StepLoadDecision decision =
            StepRules::decideLoad(isReadOnly, route, step.number, step.options.knowsDraft);
        result.isReadOnly = decision.isReadOnly;
        loadsSaved = decision.loadsSaved;
    }
    // A read-only step shows what was saved, never a backup of a later attempt.
    // An editable step offers its backup before a saved draft: every save the
    // server or the store took removes the logbook's backup, so a backup that
    // is there was written after the draft (a save that failed, Back, or the
    // program ending with the step open). Not the step that creates the
    // qualification: its saved record stands, a second create would make a
    // second qualification.
    const bool editsDraft = loadsSaved && !result.isReadOnly && !step.createsOnline();
    if ((style == StepLoadStyle::BackupFirst && !isReadOnly) || !loadsSaved || editsDraft) {
        const std::optional<TulvoResponse> backup =
            co_await BackupDataManager::getBackupData(screen, logBookID, route.stepNo, q.typeID);
        if (backup && backup->data.is_object()) {
            result.stepRecord = step.stepRecordFromBody(backup->data);
            result.isFromBackup = true;
            LoaderHook::dismiss(screen);
            co_return result;
        }
        if (!loadsSaved) {
            result.stepRecord = co_await stepFlowEmptyRecord(step, logBookID, route);
            LoaderHook::dismiss(screen);
            co_return result;
        }
    }

    StepFlowLoaded loaded = co_await stepFlowLoadSaved(step, logBookID, route);
    result.editedFields = std::move(loaded.editedFields);
    Json &data = loaded.data;
    const auto stepRecord = data.is_object() ? data.find(step.stepKey().toStdString()) : data.end();
    const bool foundStepRecord = data.is_object() && stepRecord != data.end() && stepRecord->is_object();
    if (!foundStepRecord) {
        if (!step.options.emptyWhenMissing && style != StepLoadStyle::BackupFirst) {
            LoaderHook::dismiss(screen);
            co_return std::nullopt;
        }
        result.stepRecord = co_await stepFlowEmptyRecord(step, logBookID, route);
    } else {
        result.stepRecord = *stepRecord;
    }
    if (q.statusInStepRecord && foundStepRecord) {
        // The report keeps its status and edited fields in its step record.
        const auto status = result.stepRecord.find(q.statusKey.toStdString());
        if (status == result.stepRecord.end() || !status->is_number_integer())
            throw std::runtime_error("the step record has no status");
        result.status = status->get<qint64>();
        const auto edited = result.stepRecord.find("editedFields");
        if (result.editedFields.empty() && edited != result.stepRecord.end() && edited->is_array())
            result.editedFields = stepFlowEditedFields(*edited);
    } else {
        result.status = integerOr(data, q.statusKey, 0);
    }
    if (data.is_object())
        result.qualificationRecord = std::move(data);
    LoaderHook::dismiss(screen);
    co_return result;
}

namespace {

// What the server holds before a create: the chain's status entry, or the
// logbook's list of the recurring kind (MQ, RQ).
QCoro::Task<Json> createSnapshot(qint64 typeID, qint64 logBook)
{
    const qualificationtype::Entry *kind = qualificationtype::find(typeID);
    if (kind && kind->inChain())
        co_return co_await syncsupport::chainStatusSnapshot(logBook, typeID);
    if (kind && kind->isRecurring())
        co_return co_await syncsupport::recurringListSnapshot(kind->type, logBook);
    co_return Json();
}

// After a create's answer was lost: the server's answer as it would have
// been when the server holds the new qualification, else nothing.
QCoro::Task<std::optional<TulvoResponse>> createdMeanwhile(qint64 typeID, QString idKey, QString logBookID,
                                                           Json before)
{
    const qint64 logBook = syncsupport::logBookNumber(logBookID);
    const qualificationtype::Entry *kind = qualificationtype::find(typeID);
    qint64 id = 0;
    if (kind && kind->inChain()) {
        const bool held = co_await syncsupport::chainStatusHolds(logBook, typeID, before);
        std::optional<TulvoResponse> status;
        if (held)
            status = co_await LogBookRepo().getQualificationStatus(logBookID, QString::number(typeID));
        if (status && status->data.is_object())
            id = status->data.value("id", qint64(0));
    } else if (kind && kind->isRecurring()) {
        // The one new entry of the list since the first try; several
        // new ones tell nothing.
        id = co_await syncsupport::recurringListNewEntry(kind->type, logBook, before);
    }
    std::optional<TulvoResponse> answer;
    if (id > 0) {
        answer.emplace();
        answer->data = Json{{idKey.toStdString(), id}};
    }
    co_return answer;
}

// One online save of the step as a write applied once. A create keeps its
// key whatever the form holds on a retry (a second key could create a second
// qualification) and can be looked up on the server; any other save is told
// by its body: the same body sends the same key again, a changed one is a
// save of its own.
OnceOnlyWrite stepWrite(const StepSpec &step, const StepSaveRequest &request, Json body, qint64 qualificationID,
                        bool creates)
{
    const qint64 typeID = step.q().typeID;
    const qint64 logBook = syncsupport::logBookNumber(request.logBookID);
    OnceOnlyWrite write;
    write.action = RequestKeyStore::saveAction(typeID, request.logBookID, qualificationID, step.number);
    write.owner = {logBook, typeID};
    write.body = body;
    if (!creates)
        write.identity = body;
    write.send = [&step, body](RequestKey key) { return step.saveOnline(body, std::move(key)); };
    if (creates && qualificationtype::find(typeID)) {
        write.snapshot = [typeID, logBook] { return createSnapshot(typeID, logBook); };
        write.found = [typeID, idKey = step.q().idKey, logBookID = request.logBookID](Json before) {
            return createdMeanwhile(typeID, idKey, logBookID, std::move(before));
        };
    }
    return write;
}

// The identifier of the qualification a create's answer names; 0 for none.
qint64 createdIdentifier(const StepSpec &step, const Json &data)
{
    const std::string key = step.q().idKey.toStdString();
    if (data.is_object() && data.contains(key) && data[key].is_number_integer())
        return data[key].get<qint64>();
    return data.is_number_integer() ? data.get<qint64>() : 0;
}

// A create the server holds with an earlier try's body: this try's body goes
// as the ordinary save of the created qualification, so that the server holds
// what the user saved. Its answer, or nothing when the server did not take it.
QCoro::Task<std::optional<TulvoResponse>> sendCorrection(const StepSpec &step, StepSaveRequest request,
                                                         TulvoResponse created)
{
    const qint64 id = createdIdentifier(step, created.data);
    if (id <= 0)
        throw std::runtime_error("the created qualification found on the server has no identifier");
    Json body = request.body;
    body[step.q().idKey.toStdString()] = id;
    OnceOnlyWrite correction = stepWrite(step, request, body, id, false);
    const WriteOutcome outcome = co_await OnceOnlyWrite::run(std::move(correction));
    std::optional<TulvoResponse> answer;
    if (outcome.taken())
        answer = created;
    co_return answer;
}

} // namespace

QCoro::Task<std::optional<TulvoResponse>> StepFlow::save(const StepSpec &step, StepSaveRequest request, QObject *context)
{
    const QPointer<QObject> screen(context);
    const bool offline = co_await isOffline();
    std::optional<TulvoResponse> answer;
    std::exception_ptr failure;
    try {
        if (offline) {
            answer = co_await saveOffline(step, request);
        } else {
            OnceOnlyWrite write =
                stepWrite(step, request, request.body, request.route.qualificationID, step.createsOnline());
            const WriteOutcome outcome = co_await OnceOnlyWrite::run(std::move(write));
            answer = outcome.answer;
            if (outcome.found && outcome.holdsOtherBody && step.createsOnline())
                answer = co_await sendCorrection(step, request, outcome.answer);
            if (answer && step.readOnlineAnswer)
                answer->data = step.readOnlineAnswer(answer->data, request.route);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure && answer && !answer->data.is_null()) {
        co_await BackupDataManager::deleteBackupData(screen, request.logBookID);
        co_return answer;
    }
    co_await BackupDataManager::addBackupData(screen, request.logBookID, request.route.stepNo, step.q().typeID,
                                              request.body);
    if (failure)
        std::rethrow_exception(failure);
    co_return std::nullopt;
}

QCoro::Task<std::optional<TulvoResponse>> StepFlow::saveOffline(const StepSpec &step,
                                                                StepSaveRequest request)
{
    const QualificationSpec &q = step.q();
    if (step.createOffline) {
        // Named locals handed on, nothing braced inside the await (CoroutineRules.h).
        StepCreateContext context;
        context.route = request.route;
        context.logBookNumber = request.logBookNumber;
        context.commonValues = request.commonValues;
        Json body = request.body;
        co_return co_await step.createOffline(std::move(body), request.logBookID, request.userID, std::move(context));
    }
    Json record = co_await q.loadOffline(request.logBookID, request.route.qualificationID);
    if (!record.is_object())
        co_return std::nullopt;
    record[step.stepKey().toStdString()] = step.stepRecordFromBody(request.body);
    if (step.options.stampsModification) {
        record["modifiedDate"] = DateTimeHelper::toLongDateTimeForServer(QString()).toStdString();
        record["modifiedBy"] = request.userID.toStdString();
    }
    if (step.storeOffline)
        co_return co_await step.storeOffline(std::move(record), request.body, request.logBookID,
                                             request.isSavedForLater);
    co_return co_await q.storeOffline(std::move(record), request.isSavedForLater, step.number);
}

QCoro::Task<CommonValues> StepFlow::commonValues(QString logBookID)
{
    Json data;
    const bool offline = co_await isOffline();
    if (offline) {
        data = (co_await LogBookData().getCommonValues(logBookID)).data;
    } else {
        const std::optional<TulvoResponse> answer = co_await LogBookRepo().getCommonValues(logBookID);
        if (answer)
            data = answer->data;
    }
    co_return data.is_object() ? CommonValues::fromJson(data) : CommonValues();
}

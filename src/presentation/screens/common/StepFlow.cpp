#include "presentation/screens/common/StepFlow.h"

#include "domain/model/common/DateTimeHelper.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/CommonHelper.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/data/EditQualificationData.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/networking/RequestKey.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/sync/SyncSupport.h"

#include <QCryptographicHash>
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

Json StepFlow::composeBody(const StepDescription &step, const StepBodyValues &values, const Json &fields)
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
QCoro::Task<StepFlowLoaded> stepFlowLoadSaved(const StepDescription &step, QString logBookID, StepRouteValues route,
                                              bool requireEdited = true)
{
    const QualificationSteps &q = step.q();
    const QString language = co_await CommonHelper::getCurrentLanguage();
    Json request = Json::object();
    request["language"] = language.toStdString();
    request["logBookID"] = step.options.logBookIDAsText ? Json(logBookID.toStdString())
                                                        : StepRules::logBookIDValue(logBookID);
    request[q.idKey.toStdString()] = route.qualificationID;
    request["stepNo"] = step.number;

    StepFlowLoaded loaded;
    if (co_await StepFlow::isOffline()) {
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
QCoro::Task<Json> stepFlowEmptyRecord(const StepDescription &step, QString logBookID, StepRouteValues route)
{
    Json record = step.emptyStepRecord();
    if (step.fillEmpty)
        record = co_await step.fillEmpty(std::move(record), std::move(logBookID), route);
    co_return record;
}

} // namespace

// The descriptions live for the whole program (function-local statics), so the
// coroutines may hold them by reference.
QCoro::Task<std::optional<StepLoad>> StepFlow::load(const StepDescription &step, QString logBookID,
                                                    StepRouteValues route, bool isReadOnly, QObject *context,
                                                    QString userID)
{
    const QualificationSteps &q = step.q();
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
    if ((style == StepLoadStyle::BackupFirst && !isReadOnly) || !loadsSaved) {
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

// The qualifications of the chain, whose state the logbook's status names.
bool isChainType(qint64 typeID)
{
    return typeID == 1000 || (typeID >= 1001 && typeID <= 1005);
}

// The qualifications started anew any number of times: their logbook's list
// names them.
bool isRecurringType(qint64 typeID)
{
    return typeID == 1006 || typeID == 1007;
}

QString recurringArea(qint64 typeID)
{
    return typeID == 1007 ? QStringLiteral("RQ") : QStringLiteral("MQ");
}

QString bodyDigest(const Json &body)
{
    return QString::fromLatin1(QCryptographicHash::hash(json::dumpBytes(body), QCryptographicHash::Sha256).toHex());
}

QString stepSaveAction(const StepDescription &step, const StepSaveRequest &request)
{
    return RequestKeyStore::saveAction(step.q().typeID, request.logBookID, request.route.qualificationID,
                                       step.number);
}

// The request key of an online save, kept until the save is known to be
// done. A create keeps its key whatever the form holds on a retry: a second
// key could create a second qualification. Any other save sends the same
// key again only for the same body; a changed form is a save of its own. A
// create also keeps what the server held before (the chain's status entry,
// the MQ or RQ list), to tell afterwards whether a create whose answer was
// lost went through.
struct StepSaveKey {
    PendingRequest pending;
    bool fromEarlierTry = false;  // kept from a try that may have reached the server
};

QCoro::Task<StepSaveKey> stepSaveKey(const StepDescription &step, StepSaveRequest request)
{
    const QString action = stepSaveAction(step, request);
    const bool creates = bool(step.createOffline);
    const QString digest = bodyDigest(request.body);
    std::optional<PendingRequest> kept;
    try {
        kept = co_await RequestKeyStore::find(action);
    } catch (...) {
    }
    if (kept && (creates || syncsupport::recordText(kept->detail, "body") == digest)) {
        StepSaveKey earlier{*kept, true};
        co_return earlier;
    }
    Json detail = Json{{"body", digest.toStdString()}};
    const qint64 typeID = step.q().typeID;
    const qint64 logBook = syncsupport::logBookNumber(request.logBookID);
    if (creates && isChainType(typeID))
        detail["before"] = co_await syncsupport::chainStatusSnapshot(logBook, typeID);
    else if (creates && isRecurringType(typeID))
        detail["before"] = co_await syncsupport::recurringListSnapshot(recurringArea(typeID), logBook);
    // Not kept when the store fails: this save still goes out under a key,
    // a restart cannot reuse it. Coroutine rule 5 (CoroutineRules.h).
    StepSaveKey fresh{PendingRequest{RequestKey::generate(), false, detail}, false};
    try {
        fresh.pending = co_await RequestKeyStore::start(action, std::move(detail));
    } catch (...) {
    }
    co_return fresh;
}

// After a create's answer was lost: the server's answer as it would have
// been when the server holds the new qualification, else nothing.
QCoro::Task<std::optional<TulvoResponse>> createdMeanwhile(const StepDescription &step, StepSaveRequest request,
                                                           Json detail)
{
    const qint64 typeID = step.q().typeID;
    if (!step.createOffline || !detail.is_object() || !detail.contains("before"))
        co_return std::nullopt;
    const qint64 logBook = syncsupport::logBookNumber(request.logBookID);
    qint64 id = 0;
    try {
        if (isChainType(typeID)) {
            const bool held = co_await syncsupport::chainStatusHolds(logBook, typeID, detail["before"]);
            std::optional<TulvoResponse> status;
            if (held)
                status = co_await LogBookRepo().getQualificationStatus(request.logBookID, QString::number(typeID));
            if (status && status->data.is_object())
                id = status->data.value("id", qint64(0));
        } else if (isRecurringType(typeID)) {
            // The one new entry of the list since the first try; several
            // new ones tell nothing.
            id = co_await syncsupport::recurringListNewEntry(recurringArea(typeID), logBook, detail["before"]);
        }
    } catch (...) {
        id = 0;  // the server cannot tell: the failure stands
    }
    if (id <= 0)
        co_return std::nullopt;
    TulvoResponse answer;
    answer.data = Json{{step.q().idKey.toStdString(), id}};
    co_return answer;
}

} // namespace

QCoro::Task<std::optional<TulvoResponse>> StepFlow::save(const StepDescription &step, StepSaveRequest request, QObject *context)
{
    // Coroutine rules 2 and 5 (CoroutineRules.h).
    const QPointer<QObject> screen(context);
    const bool offline = co_await isOffline();
    std::optional<TulvoResponse> answer;
    std::exception_ptr failure;
    try {
        if (offline) {
            answer = co_await saveOffline(step, request);
        } else {
            const StepSaveKey key = co_await stepSaveKey(step, request);
            Json body = request.body;
            const auto start = [&step, &body] { return step.saveOnline(std::move(body)); };
            // A create kept from an earlier try may have reached the server:
            // sent again only when the server does not hold it.
            if (key.fromEarlierTry)
                answer = co_await createdMeanwhile(step, request, key.pending.detail);
            std::exception_ptr lost;
            if (!answer) {
                try {
                    answer = co_await RequestKey::sending(key.pending.key, start);
                } catch (...) {
                    if (!syncsupport::isLostAnswer(std::current_exception()))
                        throw;
                    lost = std::current_exception();
                }
            }
            // A lost answer: the server may have applied the save all the same.
            if (lost) {
                answer = co_await createdMeanwhile(step, request, key.pending.detail);
                if (!answer)
                    std::rethrow_exception(lost);
            }
            if (answer && step.readOnlineAnswer)
                answer->data = step.readOnlineAnswer(answer->data, request.route);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Answered, taken or not: the next save is a request of its own. Only a
    // save whose answer never came keeps its key for the retry.
    if (!offline && !failure)
        co_await RequestKeyStore::forgetQuietly(stepSaveAction(step, request));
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

QCoro::Task<std::optional<TulvoResponse>> StepFlow::saveOffline(const StepDescription &step,
                                                                StepSaveRequest request)
{
    const QualificationSteps &q = step.q();
    if (step.createOffline) {
        // Named locals handed on: coroutine rule 2 (CoroutineRules.h).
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
    if (co_await isOffline()) {
        data = (co_await LogBookData().getCommonValues(logBookID)).data;
    } else {
        const std::optional<TulvoResponse> answer = co_await LogBookRepo().getCommonValues(logBookID);
        if (answer)
            data = answer->data;
    }
    co_return data.is_object() ? CommonValues::fromJson(data) : CommonValues();
}

/*
 * Builds one description for each qualification kind and keeps them in a static table that
 * qualificationSpec and findQualificationSpec read. A builder starts from keysOf, which copies the
 * registry entry's keys, and adds coroutines that call the kind's repository, local store and
 * synchroniser. Records cross this border as Json, so StepFlow needs no record types. The chain
 * kinds find a record by its logbook and upload through uploadChainRecord; the recurring kinds MQ
 * and RQ also need the qualification's identifier and upload through uploadRecurring. The table is
 * built on first use and stays constant.
 */
#include "servicelayer/steps/QualificationSpecs.h"

#include "domain/model/dq/DQDetails.h"
#include "domain/model/iq/IQDetails.h"
#include "domain/model/mq/MQDetails.h"
#include "domain/model/oq/OQDetails.h"
#include "domain/model/pq/PQDetails.h"
#include "domain/model/qr/QualificationReportDetails.h"
#include "domain/model/rc/RCDetails.h"
#include "domain/model/rq/RQDetails.h"
#include "repository/DQRepo.h"
#include "repository/IQRepo.h"
#include "repository/MQRepo.h"
#include "repository/OQRepo.h"
#include "repository/PQRepo.h"
#include "repository/QRRepo.h"
#include "repository/RCRepo.h"
#include "repository/RQRepo.h"
#include "servicelayer/data/DQData.h"
#include "servicelayer/data/IQData.h"
#include "servicelayer/data/MQData.h"
#include "servicelayer/data/OQData.h"
#include "servicelayer/data/PQData.h"
#include "servicelayer/data/QRData.h"
#include "servicelayer/data/RCData.h"
#include "servicelayer/data/RQData.h"
#include "servicelayer/sync/DQSync.h"
#include "servicelayer/sync/IQSync.h"
#include "servicelayer/sync/MQSync.h"
#include "servicelayer/sync/OQSync.h"
#include "servicelayer/sync/PQSync.h"
#include "servicelayer/sync/QRSync.h"
#include "servicelayer/sync/RCSync.h"
#include "servicelayer/sync/RQSync.h"

#include <array>
#include <string>

// A named namespace: the core is built in unity batches.
namespace qualificationspecs {

// The keys of the kind's registry entry, without services.
QualificationSpec keysOf(QualificationType type)
{
    const qualificationtype::Entry &entry = qualificationtype::entry(type);
    QualificationSpec q;
    q.code = QString::fromLatin1(entry.code);
    q.typeID = entry.id();
    q.idKey = QString::fromLatin1(entry.idKey);
    q.statusKey = QString::fromLatin1(entry.statusKey);
    q.stepKeyPrefix = QString::fromLatin1(entry.stepKeyPrefix);
    q.lastStep = entry.lastStep;
    // For a recurring kind the names of the edited fields are looked up under the qualification's
    // identifier; for the others stepFlowLoadSaved passes 0 in its place.
    q.editedFieldsByQualification = entry.isRecurring();
    return q;
}

// A record answer's record as JSON; null when it holds none.
template <class View>
Json recordOf(const View &view)
{
    // The null Json matters to the callers: StepFlow tests is_object() and treats anything else as
    // no record found, so an absent record must not turn into an empty object.
    return view.data ? view.data->toJson() : Json();
}

// ---- the chain --------------------------------------------------------------------

QualificationSpec dq()
{
    QualificationSpec q = keysOf(QualificationType::DQ);
    // An online DQ record without an array "editedFields" makes stepFlowLoadSaved throw, except
    // when a prefill step shows it read-only. Offline the names come from their own store and this
    // flag is not read.
    q.requiresEditedFields = true;
    // These coroutines capture nothing and take their arguments by value, because a coroutine
    // keeps its own copies of its parameters but not of a lambda's captures. The temporary
    // repository lives until the awaited expression is finished.
    q.loadOnline = [](Json request) -> QCoro::Task<Json> {
        co_return recordOf(co_await DQRepo().getDQDetails(std::move(request)));
    };
    // The unnamed second argument is the qualification's identifier, which the signature shared
    // with the recurring kinds brings along; the logbook alone selects a chain record.
    q.loadOffline = [](QString logBookID, qint64) -> QCoro::Task<Json> {
        co_return recordOf(co_await DQData().getDQDetails(std::move(logBookID)));
    };
    // StepFlow::saveOffline passes the whole record with the saved step already replaced, not the
    // step alone. The record goes through DQDetails::fromJson, so the store receives the typed
    // form.
    q.storeOffline = [](Json record, bool isSavedForLater,
                        qint64 stepNo) -> QCoro::Task<std::optional<TulvoResponse>> {
        co_return co_await DQData().updateDQ(DQDetails::fromJson(record), isSavedForLater, stepNo);
    };
    // The record for edit mode is the answer's data as the store gives it; it does not pass
    // through recordOf.
    q.loadStored = [](QString logBookID, qint64) -> QCoro::Task<Json> {
        co_return (co_await DQData().getDQDetailsForEdit(std::move(logBookID))).data;
    };
    q.declaredFieldKind = &declaredFieldKind<DQDetails>;
    q.uploadChainRecord = [](QString logBookID, RequestKey key) -> QCoro::Task<bool> {
        // The synchroniser is a named local, so it lives in the coroutine's frame until the upload
        // has ended.
        DQSync sync;
        co_return co_await sync.callDQAPI(std::move(logBookID), std::move(key));
    };
    return q;
}

// Built like dq(), with the IQ services; the one rule that differs is the list of edited fields.
QualificationSpec iq()
{
    QualificationSpec q = keysOf(QualificationType::IQ);
    // An IQ record without its list of edited fields loads with none.
    q.requiresEditedFields = false;
    q.loadOnline = [](Json request) -> QCoro::Task<Json> {
        co_return recordOf(co_await IQRepo().getIQ(std::move(request)));
    };
    q.loadOffline = [](QString logBookID, qint64) -> QCoro::Task<Json> {
        co_return recordOf(co_await IQData().getIQDetails(std::move(logBookID)));
    };
    q.storeOffline = [](Json record, bool isSavedForLater,
                        qint64 stepNo) -> QCoro::Task<std::optional<TulvoResponse>> {
        co_return co_await IQData().updateIQ(IQDetails::fromJson(record), isSavedForLater, stepNo);
    };
    q.loadStored = [](QString logBookID, qint64) -> QCoro::Task<Json> {
        co_return (co_await IQData().getIQDetailsForEdit(std::move(logBookID))).data;
    };
    q.declaredFieldKind = &declaredFieldKind<IQDetails>;
    q.uploadChainRecord = [](QString logBookID, RequestKey key) -> QCoro::Task<bool> {
        IQSync sync;
        co_return co_await sync.callIQAPI(std::move(logBookID), std::move(key));
    };
    return q;
}

QualificationSpec oq()
{
    QualificationSpec q = keysOf(QualificationType::OQ);
    // An OQ record without its list of edited fields loads with none.
    q.requiresEditedFields = false;
    q.loadOnline = [](Json request) -> QCoro::Task<Json> {
        co_return recordOf(co_await OQRepo().getOQ(std::move(request)));
    };
    q.loadOffline = [](QString logBookID, qint64) -> QCoro::Task<Json> {
        co_return recordOf(co_await OQData().getOQDetails(std::move(logBookID)));
    };
    // The draft flag and the step number go to the store beside the record; for the chain kinds
    // nothing here writes progress into the Json, as withOfflineProgress does for MQ and RQ.
    q.storeOffline = [](Json record, bool isSavedForLater,
                        qint64 stepNo) -> QCoro::Task<std::optional<TulvoResponse>> {
        co_return co_await OQData().updateOQ(OQDetails::fromJson(record), isSavedForLater, stepNo);
    };
    q.loadStored = [](QString logBookID, qint64) -> QCoro::Task<Json> {
        co_return (co_await OQData().getOQDetailsForEdit(std::move(logBookID))).data;
    };
    q.declaredFieldKind = &declaredFieldKind<OQDetails>;
    q.uploadChainRecord = [](QString logBookID, RequestKey key) -> QCoro::Task<bool> {
        OQSync sync;
        co_return co_await sync.callOQAPI(std::move(logBookID), std::move(key));
    };
    return q;
}

QualificationSpec pq()
{
    QualificationSpec q = keysOf(QualificationType::PQ);
    // A PQ record without its list of edited fields loads with none.
    q.requiresEditedFields = false;
    q.loadOnline = [](Json request) -> QCoro::Task<Json> {
        co_return recordOf(co_await PQRepo().getPQ(std::move(request)));
    };
    q.loadOffline = [](QString logBookID, qint64) -> QCoro::Task<Json> {
        co_return recordOf(co_await PQData().getPQDetails(std::move(logBookID)));
    };
    q.storeOffline = [](Json record, bool isSavedForLater,
                        qint64 stepNo) -> QCoro::Task<std::optional<TulvoResponse>> {
        co_return co_await PQData().updatePQ(PQDetails::fromJson(record), isSavedForLater, stepNo);
    };
    q.loadStored = [](QString logBookID, qint64) -> QCoro::Task<Json> {
        co_return (co_await PQData().getPQDetailsForEdit(std::move(logBookID))).data;
    };
    q.declaredFieldKind = &declaredFieldKind<PQDetails>;
    // The request key is handed through to the synchroniser unchanged, so the caller decides
    // whether a repeated upload counts as the same write.
    q.uploadChainRecord = [](QString logBookID, RequestKey key) -> QCoro::Task<bool> {
        PQSync sync;
        co_return co_await sync.callPQAPI(std::move(logBookID), std::move(key));
    };
    return q;
}

// The routine checks are never edited once complete: no stored record for
// edit mode, no place of their fields.
QualificationSpec rc()
{
    QualificationSpec q = keysOf(QualificationType::RC);
    q.requiresEditedFields = false;
    q.loadOnline = [](Json request) -> QCoro::Task<Json> {
        co_return recordOf(co_await RCRepo().getRC(std::move(request)));
    };
    q.loadOffline = [](QString logBookID, qint64) -> QCoro::Task<Json> {
        co_return recordOf(co_await RCData().getRCDetails(std::move(logBookID)));
    };
    // The draft flag is dropped, since updateRC takes only the record and the step number.
    q.storeOffline = [](Json record, bool, qint64 stepNo) -> QCoro::Task<std::optional<TulvoResponse>> {
        co_return co_await RCData().updateRC(RCDetails::fromJson(record), stepNo);
    };
    q.uploadChainRecord = [](QString logBookID, RequestKey key) -> QCoro::Task<bool> {
        RCSync sync;
        co_return co_await sync.callRCAPI(std::move(logBookID), std::move(key));
    };
    return q;
}

// The report keeps its status and its fields in its first step record,
// whichever step changes them.
QualificationSpec qr()
{
    QualificationSpec q = keysOf(QualificationType::QR);
    // With this set, StepFlow::load reads the status from the step record it found and throws when
    // no whole number is there. It also takes the edited fields from that record when none were
    // loaded beside it.
    q.statusInStepRecord = true;
    q.loadOnline = [](Json request) -> QCoro::Task<Json> {
        // The online answer's data is returned as it is, while the offline record below is typed
        // and needs recordOf.
        co_return (co_await QRRepo().getQR(std::move(request))).data;
    };
    q.loadOffline = [](QString logBookID, qint64) -> QCoro::Task<Json> {
        co_return recordOf(co_await QRData().getQRDetails(std::move(logBookID)));
    };
    q.storeOffline = [](Json record, bool, qint64 stepNo) -> QCoro::Task<std::optional<TulvoResponse>> {
        co_return co_await QRData().updateQR(QualificationReportDetails::fromJson(record), stepNo);
    };
    q.loadStored = [](QString logBookID, qint64) -> QCoro::Task<Json> {
        co_return (co_await QRData().getQRDetailsForEdit(std::move(logBookID))).data;
    };
    // The step number is ignored on purpose of the rule above: a field changed in step 4 is still
    // looked for under "qualificationReportStep1".
    q.fieldPath = [](qint64) { return std::vector<std::string>{"qualificationReportStep1"}; };
    q.declaredFieldKind = &declaredFieldKind<QualificationReportDetails>;
    q.uploadChainRecord = [](QString logBookID, RequestKey key) -> QCoro::Task<bool> {
        QRSync sync;
        co_return co_await sync.callQRAPI(std::move(logBookID), std::move(key));
    };
    return q;
}

// ---- the recurring kinds ------------------------------------------------------------

// The record as an offline save of step stepNo stores it: its status and
// "stepStatus" 1 while in progress, 3 once the last step is submitted;
// "stepNo" and "isSavedForLater" (the record read back writes its step
// status as "status", so every write sets "stepStatus" again).
Json withOfflineProgress(Json record, QualificationType type, qint64 stepNo, bool isSavedForLater)
{
    const qualificationtype::Entry &entry = qualificationtype::entry(type);
    // With a lastStep of 5, submitting step 5 gives 3, while a draft of step 5 and any save of
    // step 4 give 1.
    const qint64 status = stepNo >= entry.lastStep && !isSavedForLater ? 3 : 1;
    record[entry.statusKey] = status;
    record["stepStatus"] = status;
    record["stepNo"] = stepNo;
    record["isSavedForLater"] = isSavedForLater;
    return record;
}

// The answer of an offline store: nothing unless it changed a row.
std::optional<TulvoResponse> storedAnswer(const TulvoResponse &stored)
{
    // The store's data is read as a count of changed rows, so 0 or anything but a whole number
    // means that nothing was saved. StepFlow::save then keeps the user's input as a backup instead
    // of deleting it.
    if (!stored.data.is_number_integer() || stored.data.get<qint64>() == 0)
        return std::nullopt;
    return stored;
}

// The fields of step stepNo: in its step record, or in the object under
// nested in it at step nestedStep.
std::vector<std::string> fieldsIn(QualificationType type, qint64 stepNo, qint64 nestedStep, const char *nested)
{
    // The path runs from the outside in: for MQ, step 3 gives the step record's key followed by
    // "maintenanceLog", step 2 only its step record's key.
    std::vector<std::string> path{qualificationtype::entry(type).stepKeyPrefix + std::to_string(stepNo)};
    if (stepNo == nestedStep)
        path.push_back(nested);
    return path;
}

// Offline a later step stores the record with its progress; its creation
// date stays.
QualificationSpec mq()
{
    QualificationSpec q = keysOf(QualificationType::MQ);
    q.loadOnline = [](Json request) -> QCoro::Task<Json> {
        co_return recordOf(co_await MQRepo().getMQ(std::move(request)));
    };
    // A logbook can hold several qualifications of a recurring kind, so the identifier is passed
    // on here as well.
    q.loadOffline = [](QString logBookID, qint64 id) -> QCoro::Task<Json> {
        co_return recordOf(co_await MQData().details(std::move(logBookID), id));
    };
    q.storeOffline = [](Json record, bool isSavedForLater,
                        qint64 stepNo) -> QCoro::Task<std::optional<TulvoResponse>> {
        // The progress has to be written before fromJson, because update receives nothing but the
        // record: neither step number nor draft flag is passed beside it.
        const Json stored = withOfflineProgress(std::move(record), QualificationType::MQ, stepNo, isSavedForLater);
        co_return storedAnswer(co_await MQData().update(MQDetails::fromJson(stored)));
    };
    q.loadStored = [](QString logBookID, qint64 id) -> QCoro::Task<Json> {
        co_return (co_await MQData().detailsForEdit(std::move(logBookID), id)).data;
    };
    // The maintenance protocol's fields sit in its log.
    q.fieldPath = [](qint64 stepNo) { return fieldsIn(QualificationType::MQ, stepNo, 3, "maintenanceLog"); };
    q.declaredFieldKind = &declaredFieldKind<MQDetails>;
    // Unlike the chain uploads, this one takes the logbook as a number together with the
    // identifier, and no request key.
    q.uploadRecurring = [](qint64 logBookID, qint64 id) -> QCoro::Task<bool> {
        MQSync sync;
        co_return co_await sync.upload(logBookID, id);
    };
    return q;
}

// Follows mq() in storing progress and in uploading; the services and the place of the nested
// fields differ.
QualificationSpec rq()
{
    QualificationSpec q = keysOf(QualificationType::RQ);
    q.loadOnline = [](Json request) -> QCoro::Task<Json> {
        co_return recordOf(co_await RQRepo().getRQ(std::move(request)));
    };
    q.loadOffline = [](QString logBookID, qint64 id) -> QCoro::Task<Json> {
        co_return recordOf(co_await RQData().details(std::move(logBookID), id));
    };
    q.storeOffline = [](Json record, bool isSavedForLater,
                        qint64 stepNo) -> QCoro::Task<std::optional<TulvoResponse>> {
        const Json stored = withOfflineProgress(std::move(record), QualificationType::RQ, stepNo, isSavedForLater);
        // An update that changed no row becomes an empty answer here, which StepFlow::save treats
        // as a failed save.
        co_return storedAnswer(co_await RQData().update(RQDetails::fromJson(stored)));
    };
    q.loadStored = [](QString logBookID, qint64 id) -> QCoro::Task<Json> {
        co_return (co_await RQData().detailsForEdit(std::move(logBookID), id)).data;
    };
    // The fault detection's fields sit in its own object.
    q.fieldPath = [](qint64 stepNo) { return fieldsIn(QualificationType::RQ, stepNo, 1, "faultDetection"); };
    q.declaredFieldKind = &declaredFieldKind<RQDetails>;
    q.uploadRecurring = [](qint64 logBookID, qint64 id) -> QCoro::Task<bool> {
        RQSync sync;
        co_return co_await sync.upload(logBookID, id);
    };
    return q;
}

// Every kind's description, in the registry's order.
const std::array<QualificationSpec, qualificationtype::all.size()> &specs()
{
    // A function-local static is initialised once, even with several threads, and lives until the
    // program ends. References and pointers into it therefore stay valid, which StepFlow's
    // coroutines rely on when they hold descriptions across an await.
    static const std::array<QualificationSpec, qualificationtype::all.size()> all = [] {
        std::array<QualificationSpec, qualificationtype::all.size()> made;
        // Each description is placed by its own type, so the order of this list does not matter. A
        // new kind in the registry needs its builder added here.
        for (QualificationSpec spec : {dq(), iq(), oq(), pq(), rc(), qr(), mq(), rq()})
            made[qualificationtype::indexOf(spec.type())] = std::move(spec);
        // A kind left out above would remain a default description without loadOnline. The
        // exception reports it on the first use of any kind; as the static is then not
        // initialised, the next call builds the table again.
        for (const QualificationSpec &spec : made)
            if (!spec.loadOnline)
                throw std::logic_error("a qualification kind of the registry has no services");
        return made;
    }();
    return all;
}

} // namespace qualificationspecs

const QualificationSpec &qualificationSpec(QualificationType type)
{
    return qualificationspecs::specs()[qualificationtype::indexOf(type)];
}

const QualificationSpec *findQualificationSpec(qint64 typeID)
{
    // The identifier is looked up before the table is touched, so an unknown one gives nullptr
    // rather than a wrong index. The pointer refers into the static table and must not be deleted.
    const qualificationtype::Entry *entry = qualificationtype::find(typeID);
    return entry ? &qualificationSpec(entry->type) : nullptr;
}

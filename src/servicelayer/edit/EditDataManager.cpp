/*
 * Records a user's change to a field of a saved qualification, shows a field's history and
 * prepares offline changes for the upload. A change goes one of two ways, chosen by the stored
 * "isOffline" text: to the server as a write that is sent once, or into the local store as a
 * change row plus the rewritten record in one transaction. Both the offline recording and the
 * replay methods find the field's place through stepPath and stepFields and convert its value
 * through storedFieldValue, so a value is stored alike either way. Dialogs are reached only
 * through the installed EditPrompts, which must be set before a change is recorded.
 */
#include "servicelayer/edit/EditDataManager.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/common/QualificationType.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/InterfaceLanguage.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/data/EditQualificationData.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/steps/QualificationSpecs.h"
#include "servicelayer/writes/OnceOnlyWrite.h"

#include <QPointer>

namespace {

// Holds the shared ownership of the installed dialogs for the whole program; empty until
// setPrompts is called.
std::shared_ptr<EditPrompts> &installedPrompts()
{
    static std::shared_ptr<EditPrompts> prompts;
    return prompts;
}

// A setting that was never stored reads as empty text, which isOfflineText takes as online.
QCoro::Task<QString> readIsOffline()
{
    const std::optional<QString> value = co_await TulvoLocalStorage::readFromStore(QStringLiteral("isOffline"));
    co_return value.value_or(QString());
}

// Only the exact text "true" means offline; "True", "1" and empty text all count as online.
bool isOfflineText(const QString &isOffline)
{
    return isOffline == QLatin1String("true");
}

// The text a change holds: lists joined by ";", nothing as empty text.
QString valueText(const Json &value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // Nested lists are flattened by the recursion: ["a", ["b", "c"]] becomes "a;b;c". An empty
    // list gives empty text, the same as null.
    if (value.is_array()) {
        QStringList items;
        for (const Json &item : value)
            items << valueText(item);
        return items.join(QLatin1Char(';'));
    }
    // Numbers and flags come out in their JSON spelling, 5 as "5" and true as "true", which is the
    // spelling storedFieldValue reads back.
    return QString::fromStdString(value.dump());
}

// The stored record as its decoded JSON object; nothing when the store has none
// (an MQ/RQ row without a record) or the kind's fields are never edited.
QCoro::Task<std::optional<Json>> loadRawRecord(QString logBookID, qint64 qualificationTypeID, qint64 qualificationID)
{
    const QualificationSpec *spec = findQualificationSpec(qualificationTypeID);
    if (!spec || !spec->loadStored)
        co_return std::nullopt;
    Json stored = co_await spec->loadStored(std::move(logBookID), qualificationID);
    // Whatever is not an object counts as no record, so callers may look up keys in the result
    // without checking its type again.
    if (!stored.is_object())
        co_return std::nullopt;
    co_return stored;
}

// The statement that rewrites the stored record: a chain kind's column of the
// logbook's row, a recurring kind's row of its table.
std::optional<SqlCommand> recordWriteCommand(const QString &logBookID, qint64 qualificationTypeID,
                                             qint64 qualificationID, const Json &record)
{
    // An unknown kind gives no command. Both callers test for that, and then no record is written.
    const qualificationtype::Entry *kind = qualificationtype::find(qualificationTypeID);
    if (!kind)
        return std::nullopt;
    if (kind->inChain())
        return EditQualificationData::recordWriteCommand(logBookID, kind->type, record);
    return EditQualificationData::recordWriteCommandRQMQ(logBookID, qualificationID, record, qualificationTypeID);
}

// Replaces the whole stored record, not one field, so the record passed in must be complete:
// loaded by loadRawRecord and then altered.
QCoro::Task<> storeRawRecord(QString logBookID, qint64 qualificationTypeID, qint64 qualificationID, Json record)
{
    if (const std::optional<SqlCommand> command =
            recordWriteCommand(logBookID, qualificationTypeID, qualificationID, record))
        co_await DBHelper::updateRawQuery(command->sql, command->params);
}

// ---- the server road (online work) ----

QCoro::Task<EditedFieldDetails> readFieldHistory(QString fieldKey, qint64 logBookID, qint64 qualificationID,
                                                 qint64 qualificationTypeID, qint64 stepNo, QString isOffline);

// Sends one change and settles a lost answer without recording it twice. OnceOnlyWrite gets four
// parts: an identity that recognises a retry, the sending itself, a snapshot of the field's
// history and a check that compares the later history with that snapshot. Only the online way
// clears the user's name and visa; the offline way stores the change as it was given.
QCoro::Task<qint64> updateEditedFieldOnline(QString fieldKey, EditedFieldTransaction change, qint64 logBookID,
                                            qint64 qualificationID, qint64 qualificationTypeID, qint64 stepNo,
                                            qint64 userID, QString language)
{
    // The server stamps who made the change.
    change.userName.reset();
    change.visa.reset();
    Json request = Json::object();
    request["logbookID"] = logBookID;
    request["qualificationID"] = qualificationID;
    request["qualificationTypeID"] = qualificationTypeID;
    request["fieldName"] = fieldKey.toStdString();
    // The field is addressed by its name; the numeric identifier is 0 in the history request and
    // in the offline entries as well.
    request["fieldID"] = 0;
    request["stepNo"] = stepNo;
    request["userID"] = userID;
    request["language"] = language.toStdString();
    Json transactions = Json::array();
    transactions.push_back(change.toJson());
    request["transactions"] = std::move(transactions);
    // One change is one action: a retry of it (the same field, the same old
    // and new value) goes under the same key, whatever comment the user gives
    // it again, and a lost answer is looked up in the field's history on the
    // server, so that the server records it once.
    Json changeIdentity = change.toJson();
    changeIdentity.erase("comments");
    changeIdentity.erase("modifiedDate");
    OnceOnlyWrite write;
    write.action = RequestKeyStore::fieldEditAction(qualificationTypeID, logBookID, qualificationID, stepNo, fieldKey);
    write.owner = {logBookID, qualificationTypeID};
    write.identity = changeIdentity;
    write.send = [request](RequestKey key) { return LogBookRepo().editQualification(request, std::move(key)); };
    // After a lost answer the field's history tells: it holds one change
    // more than before the first try, and that change is this one (at either
    // end: the history's order is the server's).
    write.snapshot = [fieldKey, logBookID, qualificationID, qualificationTypeID, stepNo]() -> QCoro::Task<Json> {
        // The empty last argument makes readFieldHistory ask the server, whatever the local
        // setting says, since only the server knows whether the change arrived.
        const EditedFieldDetails history =
            co_await readFieldHistory(fieldKey, logBookID, qualificationID, qualificationTypeID, stepNo, QString());
        co_return Json{{"count", history.transactions ? history.transactions->size() : 0}};
    };
    write.found = [fieldKey, logBookID, qualificationID, qualificationTypeID, stepNo,
                   change](Json before) -> QCoro::Task<std::optional<TulvoResponse>> {
        const EditedFieldDetails history =
            co_await readFieldHistory(fieldKey, logBookID, qualificationID, qualificationTypeID, stepNo, QString());
        std::optional<TulvoResponse> recordedAnswer;
        const std::vector<EditedFieldTransaction> none;
        const std::vector<EditedFieldTransaction> &changes = history.transactions ? *history.transactions : none;
        const auto isThisChange = [&change](const EditedFieldTransaction &t) {
            return t.oldValue == change.oldValue && t.newValue == change.newValue;
        };
        // With 2 changes before, only 3 now can mean that this change landed; at 2 nothing
        // arrived, and at 4 it cannot be told which ones did. The sum is at least 1, so a match
        // also proves the list is not empty, and front() and back() may be read. A snapshot that
        // is not an object never matches.
        const bool oneMore = before.is_object() && before.value("count", std::size_t(0)) + 1 == changes.size();
        if (oneMore && (isThisChange(changes.front()) || isThisChange(changes.back()))) {
            recordedAnswer.emplace();
            // Builds the same answer the server gives for a recorded change, so the comparison
            // with 1 after the run covers both cases.
            recordedAnswer->data = 1;
        }
        co_return recordedAnswer;
    };
    const WriteOutcome outcome = co_await OnceOnlyWrite::run(std::move(write));
    const TulvoResponse &answer = outcome.answer;
    // Only the number 1 counts as recorded; null, the text "1" or another number gives
    // notRecorded.
    co_return answer.data == Json(1) ? EditDataManager::recorded : EditDataManager::notRecorded;
}

QCoro::Task<std::optional<TulvoResponse>> getQualificationOnline(QString logBookID, qint64 qualificationID,
                                                                 qint64 qualificationTypeID, qint64 stepNo)
{
    // Nothing for a kind whose fields are never edited (the routine checks).
    const QualificationSpec *spec = findQualificationSpec(qualificationTypeID);
    if (!spec || !spec->loadStored)
        co_return std::nullopt;
    Json request = Json::object();
    request["language"] = (co_await InterfaceLanguage::getCurrentLanguage()).toStdString();
    request["logBookID"] = logBookID.toStdString();
    request["stepNo"] = stepNo;
    // The key under which the qualification's identifier is sent differs by kind and comes from
    // its spec, so a new kind needs no branch here.
    request[spec->idKey.toStdString()] = qualificationID;
    // The loaded JSON is wrapped in a response, so getQualificationDetails returns the same shape
    // online and offline.
    TulvoResponse answer;
    answer.data = co_await spec->loadOnline(std::move(request));
    co_return answer;
}

// A field's changes, newest first: offline from the local edit store, online from the server.
QCoro::Task<EditedFieldDetails> readFieldHistory(QString fieldKey, qint64 logBookID, qint64 qualificationID,
                                                 qint64 qualificationTypeID, qint64 stepNo, QString isOffline)
{
    if (isOfflineText(isOffline)) {
        const EditedTransactionResponse stored = co_await EditQualificationData().getEditedTransaction(
            QString::number(logBookID), qualificationTypeID, stepNo, fieldKey, qualificationID);
        co_return *stored.data;
    }
    Json request = Json::object();
    request["logbookID"] = logBookID;
    request["qualificationID"] = qualificationID;
    request["fieldID"] = 0;
    request["fieldName"] = fieldKey.toStdString();
    request["language"] = (co_await InterfaceLanguage::getCurrentLanguage()).toStdString();
    const TulvoResponse answer = co_await LogBookRepo().getTransaction(std::move(request));
    // A missing answer is an error and not an empty history: counted as 0 changes, it would make
    // the snapshot of a once-only write wrong and let an old change pass for the new one.
    if (answer.data.is_null())
        throw std::runtime_error("the server sent no history for the field");
    EditedFieldDetails history = EditedFieldDetails::fromJson(answer.data);
    // Callers dereference the transactions without a check, so a field that was never changed gets
    // an empty list here.
    if (!history.transactions)
        history.transactions = std::vector<EditedFieldTransaction>{};
    co_return history;
}

// Writes the value into the record in place. False means only that the type and step have no place
// rule; a record that lacks the step's objects, or a value that does not fit the declared kind,
// throws LocalStoreError instead.
bool setField(Json &record, qint64 qualificationTypeID, qint64 stepNo, const QString &fieldKey, const Json &value)
{
    Json *fields = EditDataManager::stepFields(record, qualificationTypeID, stepNo);
    if (!fields)
        return false;
    const std::string key = fieldKey.toStdString();
    // A key the record does not hold yet is added, with null standing in as its current value.
    const auto current = fields->find(key);
    // The kind comes from the record's declaration: a field stored empty (null)
    // says nothing of whether it holds a number, a flag or a text.
    (*fields)[key] = EditDataManager::storedFieldValue(
        EditDataManager::declaredKind(qualificationTypeID, stepNo, fieldKey),
        current == fields->end() ? Json() : *current, value, fieldKey);
    return true;
}

// The stored record with the value written at the field's place; nothing when
// there is no record or the type has no place rule. Writes nothing.
QCoro::Task<std::optional<Json>> recordWithValue(QString fieldKey, QString logBookID, qint64 qualificationID,
                                                 qint64 qualificationTypeID, qint64 stepNo, Json value)
{
    // The record is a fresh copy from the store, so when setField throws, the stored one is
    // unchanged.
    std::optional<Json> record = co_await loadRawRecord(logBookID, qualificationTypeID, qualificationID);
    if (!record || !setField(*record, qualificationTypeID, stepNo, fieldKey, value))
        co_return std::nullopt;
    co_return record;
}

} // namespace

void EditDataManager::setPrompts(std::shared_ptr<EditPrompts> prompts)
{
    installedPrompts() = std::move(prompts);
}

// The caller borrows the pointer and must not delete it; it is null as long as nothing is
// installed.
EditPrompts *EditDataManager::prompts()
{
    return installedPrompts().get();
}

// Prepares a change for showEditedComments, which fills in the comment and, for dependent fields,
// the flag. Both values are held as text even when the field is a number or a flag;
// storedFieldValue converts them when they reach the record.
EditedFieldTransaction EditDataManager::fieldChange(const QString &fieldKey, const QString &newValue,
                                                    const QString &oldValue)
{
    EditedFieldTransaction change;
    change.fieldKey = fieldKey;
    change.newValue = newValue.toStdString();
    change.oldValue = oldValue.toStdString();
    change.comments = QString();
    change.modifiedDate = DateTimeHelper::toLongDateTimeForServer(QString());
    change.hasDependentFields = false;
    return change;
}

// ---- recording a change ---------------------------------------------------------

QCoro::Task<qint64> EditDataManager::showEditedComments(QObject *context, QString fieldKey,
                                                        EditedFieldTransaction transaction, qint64 logBookID,
                                                        qint64 qualificationID, qint64 qualificationTypeID,
                                                        qint64 stepNo, std::function<void()> onDone,
                                                        std::vector<EditedFieldTransaction> dependentFieldTransactionlist)
{
    // The recording runs to its end even when the screen goes away meanwhile.
    const QPointer<QObject> screen(context);
    // This value stays only when the user leaves the comment dialog without an answer; then
    // nothing is written, onDone is not called and no message appears.
    qint64 outcome = notYetRecorded;
    try {
        // Read once before the dialog opens and passed on to each write, so dependent fields all
        // go the same way even if the setting changes while the user is typing.
        const QString isOffline = co_await readIsOffline();
        EditPrompts *ui = prompts();
        if (!ui)
            throw std::logic_error("no comment dialog is installed");
        const std::optional<QString> comment = co_await ui->askForComment(screen.data());
        if (!comment)
            co_return notYetRecorded;

        LoaderScope loader(screen.data());
        // A filled list replaces the single transaction, which is then not used: the main field
        // must therefore be the list's first entry.
        if (!dependentFieldTransactionlist.empty()) {
            QStringList failedFields;
            for (std::size_t i = 0; i < dependentFieldTransactionlist.size(); ++i) {
                EditedFieldTransaction change = dependentFieldTransactionlist[i];
                // With three entries, the first carries the user's comment and a false flag, while
                // the second and third carry the fixed translated comment and a true flag.
                change.comments = i == 0 ? *comment : qtTrId("LogBook.LBLDependentChangesComment");
                change.hasDependentFields = i != 0;
                // An entry without its own key is recorded under the key of the field that was
                // edited.
                const QString key = change.fieldKey.value_or(fieldKey);
                std::vector<EditedFieldTransaction> one{change};
                const qint64 result = co_await updateEditedField(key, std::move(one), logBookID, qualificationID,
                                                                 qualificationTypeID, stepNo, isOffline);
                // A refused field does not end the loop, so the log entry names each field refused
                // this way. An exception does end it and goes to the handler below.
                if (result != recorded)
                    failedFields << key;
            }
            // The fields depend on each other: the change stands only when all of them were recorded.
            outcome = failedFields.isEmpty() ? recorded : notRecorded;
            if (!failedFields.isEmpty()) {
                Errorlog::capture(QStringLiteral("EditDataManager"), QStringLiteral("onClickDone"),
                                  QStringLiteral("editmanager"),
                                  QStringLiteral("dependent fields not recorded (logbook %1, type %2, step %3): %4")
                                      .arg(logBookID)
                                      .arg(qualificationTypeID)
                                      .arg(stepNo)
                                      .arg(failedFields.join(QStringLiteral(", "))),
                                  QString());
            }
        } else {
            transaction.comments = *comment;
            std::vector<EditedFieldTransaction> one{transaction};
            outcome = co_await updateEditedField(fieldKey, std::move(one), logBookID, qualificationID,
                                                 qualificationTypeID, stepNo, isOffline);
        }

        // Called after a refused change as well as after a recorded one, and while the loader is
        // still showing. A callback that must tell the two apart cannot do so from its arguments,
        // as it gets none.
        if (onDone)
            onDone();
        loader.dismiss();
        // The screen is asked for again after each wait, since QPointer turns null once the object
        // is destroyed; the dialogs may therefore be given a null parent.
        if (outcome == recorded)
            ui->showMessage(screen.data(), qtTrId("LBLDataHasBeenChangedSuccessfully"), false);
        else if (outcome == notRecorded)
            ui->showMessage(screen.data(), qtTrId("LBLErrorwhileChangingTheData"), true);
    } catch (...) {
        // Exceptions end here and the caller sees notRecorded, so it needs no handler of its own
        // for a failed write. The installed dialogs are not used on this way; the screen goes to
        // the error log instead.
        Errorlog::capture(QStringLiteral("EditDataManager"), QStringLiteral("onClickDone"),
                          QStringLiteral("editmanager"), Errorlog::currentErrorText(), QString(), screen.data());
        co_return notRecorded;
    }
    co_return outcome;
}

// Records exactly one change without any dialog. Offline it builds the change row and the new
// record first and then commits them as one batch; online it hands the change over to
// updateEditedFieldOnline. Failures to store or send pass to the caller as exceptions.
QCoro::Task<qint64> EditDataManager::updateEditedField(QString fieldKey,
                                                       std::vector<EditedFieldTransaction> transactions,
                                                       qint64 logBookID, qint64 qualificationID,
                                                       qint64 qualificationTypeID, qint64 stepNo, QString isOffline)
{
    // Both ways take the value from the first transaction only, so a second one would be listed in
    // the offline change row without ever reaching the record.
    if (transactions.size() != 1)
        throw std::invalid_argument("a recorded change holds exactly one transaction");
    const qint64 userID = co_await localstore::appUserIdNumber();
    const QString language = co_await InterfaceLanguage::getCurrentLanguage();

    if (isOfflineText(isOffline)) {
        EditedFieldInfo field;
        field.fieldName = fieldKey;
        field.fieldID = 0;
        field.stepNo = stepNo;
        EditedFieldDetails details;
        details.logbookID = logBookID;
        details.qualificationID = qualificationID;
        details.qualificationTypeID = qualificationTypeID;
        details.fieldInfo = field;
        details.userID = userID;
        details.language = language;
        details.transactions = transactions;
        // The new record is made before anything is written: a field that has no
        // place in it fails the recording without leaving a change row behind.
        const QString logBookText = QString::number(logBookID);
        std::optional<Json> record = co_await recordWithValue(fieldKey, logBookText, qualificationID,
                                                              qualificationTypeID, stepNo, transactions.front().newValue);
        // The change row and the record it describes land together: a change
        // row without its record would be uploaded although the user was told
        // the change failed.
        QList<SqlCommand> batch;
        batch.append(co_await EditQualificationData().addEditedValuesCommand(details));
        // Without a stored record, or for a type without a place rule, the change row is stored
        // alone. A record that exists but lacks the step's objects has already thrown above.
        if (record) {
            std::optional<SqlCommand> recordWrite =
                recordWriteCommand(logBookText, qualificationTypeID, qualificationID, *record);
            if (recordWrite) {
                // Asks for one changed row, because in SQL an update that matches no row is not an
                // error and would otherwise go unnoticed.
                recordWrite->requiredChanges = 1;
                batch.append(*recordWrite);
            }
        }
        const QList<SqlCommandResult> results = co_await DBHelper::executeInTransaction(batch);
        // The change row's command was appended first, so the first result is the one that holds
        // its new row identifier. Changing the batch order would test the record's update instead.
        if (results.first().lastInsertId <= 0)
            co_return notRecorded;
        co_return recorded;
    }
    co_return co_await updateEditedFieldOnline(fieldKey, transactions.front(), logBookID, qualificationID,
                                               qualificationTypeID, stepNo, userID, language);
}

// ---- reload and history -----------------------------------------------------------

QCoro::Task<std::optional<TulvoResponse>> EditDataManager::getQualificationDetails(QString logBookID,
                                                                                   qint64 qualificationID,
                                                                                   qint64 qualificationTypeID,
                                                                                   qint64 stepNo)
{
    // Loads the record for display. Online the server's answer is returned as it is; offline the
    // names of the edited fields are read from the local edit store and added to the record as
    // "editedFields".
    const QString isOffline = co_await readIsOffline();
    if (!isOfflineText(isOffline))
        co_return co_await getQualificationOnline(logBookID, qualificationID, qualificationTypeID, stepNo);

    const QualificationSpec *spec = findQualificationSpec(qualificationTypeID);
    if (!spec || !spec->loadStored)
        co_return std::nullopt;
    TulvoResponse response;
    response.data = co_await spec->loadOffline(logBookID, qualificationID);

    // Depending on the kind, the edited fields are looked up for this qualification or, with 0 as
    // the identifier, without naming one.
    const EditedFieldNamesResponse names = co_await EditQualificationData().getEditedFieldNames(
        logBookID, qualificationTypeID, spec->editedFieldsByQualification ? qualificationID : 0);
    if (response.data.is_object() && names.data) {
        Json list = Json::array();
        for (const EditedFieldInfo &field : *names.data)
            list.push_back(field.toJson());
        // The report keeps its edited fields in its step record.
        Json *target = &response.data;
        // The list goes into the record of step 1 for such a kind. The contains() test comes first
        // because operator[] would add the missing step as null; without the step the list is
        // dropped.
        if (spec->statusInStepRecord) {
            const std::string step = spec->stepKey(1).toStdString();
            target = response.data.contains(step) ? &response.data[step] : nullptr;
        }
        // Tested again because the step's entry may be present and still be null, and a key can
        // only be set on an object.
        if (target && target->is_object())
            (*target)["editedFields"] = std::move(list);
    }
    co_return response;
}

QCoro::Task<> EditDataManager::getEditedFieldDetails(QObject *context, QString fieldKey, qint64 logBookID,
                                                     qint64 qualificationID, qint64 qualificationTypeID,
                                                     qint64 stepNo, FieldHistoryOptions options)
{
    const QPointer<QObject> screen(context);
    LoaderScope loader(screen.data());
    // Nothing is caught here: when the history cannot be read, the exception goes to the awaiting
    // caller and no dialog opens.
    const EditedFieldDetails history =
        co_await fieldHistory(fieldKey, logBookID, qualificationID, qualificationTypeID, stepNo, options);
    // Dismissed before the dialog is shown, so that the loader does not lie over the history.
    loader.dismiss();
    if (EditPrompts *ui = prompts())
        ui->showHistory(screen.data(), history);
}

namespace {

// An empty value stays empty, so a field that was blank before the change is not handed to the
// date conversion.
QString displayDate(const Json &value)
{
    const QString text = valueText(value);
    return text.isEmpty() ? text : DateTimeHelper::toShortDateForUI(text);
}

} // namespace

// Reads the field's changes and turns them into display text; the stored history is not altered.
// The result is for showing only, since its dates are shortened and its values may be joined
// pairs.
QCoro::Task<EditedFieldDetails> EditDataManager::fieldHistory(QString fieldKey, qint64 logBookID,
                                                              qint64 qualificationID, qint64 qualificationTypeID,
                                                              qint64 stepNo, FieldHistoryOptions options)
{
    const QString isOffline = co_await readIsOffline();
    EditedFieldDetails history =
        co_await readFieldHistory(fieldKey, logBookID, qualificationID, qualificationTypeID, stepNo, isOffline);
    std::vector<EditedFieldTransaction> &changes = *history.transactions;
    for (EditedFieldTransaction &change : changes) {
        if (change.modifiedDate)
            change.modifiedDate = DateTimeHelper::toShortDateForUI(*change.modifiedDate);
        // Must run before the pairs are joined below: a text such as "a - b" is no longer a single
        // date that could be converted.
        if (options.isDatePickerField) {
            change.newValue = displayDate(change.newValue).toStdString();
            change.oldValue = displayDate(change.oldValue).toStdString();
        }
    }
    if (options.isMultipleAPICallRequired) {
        const EditedFieldDetails second = co_await readFieldHistory(options.secondFieldName, logBookID, qualificationID,
                                                                    qualificationTypeID, stepNo, isOffline);
        // The two histories are matched by position alone, the first change with the first and so
        // on, so both must come in the same order.
        const std::vector<EditedFieldTransaction> &pairs = *second.transactions;
        // Both fields of a pair are recorded together; a change without its partner keeps its own value.
        for (std::size_t i = 0; i < changes.size() && i < pairs.size(); ++i) {
            // With "8" and "9" in the first field and only "10" in the second, the result is "8 -
            // 10" and "9".
            changes[i].newValue =
                (valueText(changes[i].newValue) + QStringLiteral(" - ") + valueText(pairs[i].newValue)).toStdString();
            changes[i].oldValue =
                (valueText(changes[i].oldValue) + QStringLiteral(" - ") + valueText(pairs[i].oldValue)).toStdString();
        }
    }
    co_return history;
}

// ---- replay for the upload ------------------------------------------------------------

std::vector<std::string> EditDataManager::stepPath(qint64 qualificationTypeID, qint64 stepNo)
{
    // The keys lead from the record's root down to the object that holds the step's fields. An
    // empty path means the type is unknown or has no place rule, and the methods below rely on
    // that meaning.
    const QualificationSpec *spec = findQualificationSpec(qualificationTypeID);
    return spec ? spec->fieldsAt(stepNo) : std::vector<std::string>{};
}

// Walks the step's path and returns a pointer into the given record, so writing through it changes
// that record; the pointer must not outlive it. Null means there is no place rule, which callers
// treat as nothing to do, while a rule the record does not satisfy throws.
Json *EditDataManager::stepFields(Json &record, qint64 qualificationTypeID, qint64 stepNo)
{
    const std::vector<std::string> path = stepPath(qualificationTypeID, stepNo);
    if (path.empty())
        return nullptr;
    Json *at = &record;
    QString where;
    for (const std::string &key : path) {
        const auto next = at->find(key);
        // Missing objects are not created. For a path "a", "b", a missing "a" gives the first
        // message and a missing "b" the second, which names "a" as the place reached so far.
        if (next == at->end() || !next->is_object()) {
            if (where.isEmpty())
                throw LocalStoreError(QStringLiteral("the stored record has no step record %1")
                                          .arg(QString::fromStdString(key)));
            throw LocalStoreError(QStringLiteral("the stored step record %1 has no %2")
                                      .arg(where, QString::fromStdString(key)));
        }
        where = QString::fromStdString(key);
        at = &*next;
    }
    return at;
}

// Looks the kind up by the step's path with the field's key added at the end. Absent is also the
// answer when there is no path or no declaration to ask, and storedFieldValue then goes by the
// value stored now.
record::FieldKind EditDataManager::declaredKind(qint64 qualificationTypeID, qint64 stepNo, const QString &fieldKey)
{
    std::vector<std::string> path = stepPath(qualificationTypeID, stepNo);
    if (path.empty())
        return record::FieldKind::Absent;
    path.push_back(fieldKey.toStdString());
    const QualificationSpec *spec = findQualificationSpec(qualificationTypeID);
    if (!spec || !spec->declaredFieldKind)
        return record::FieldKind::Absent;
    return spec->declaredFieldKind(std::move(path));
}

// Turns the text of a change into the JSON type the record needs. The declared kind decides;
// without one, the type of the current value does. Empty text clears a number or a flag to null
// but stays empty text in a text field. Text that does not fit throws for a declared kind and is
// kept as text for a kind that was only inferred.
Json EditDataManager::storedFieldValue(record::FieldKind declared, const Json &current, const Json &value,
                                       const QString &fieldKey)
{
    using record::FieldKind;
    FieldKind kind = declared;
    // Inference needs a value: where the field holds null and no kind is declared, the result is
    // text, even for "5".
    if (kind == FieldKind::Untyped || kind == FieldKind::Absent) {
        // No declared kind: a number or flag stored now stays one.
        if (current.is_number_integer())
            kind = FieldKind::Integer;
        else if (current.is_boolean())
            kind = FieldKind::Flag;
    }
    const QString text = valueText(value);
    bool ok = false;
    switch (kind) {
    case FieldKind::Integer:
        if (text.isEmpty())
            return nullptr;
        // Surrounding spaces are allowed, so " 42 " is stored as 42. "4x", "12.5" and a number too
        // large for 64 bits all fail the conversion and go on to the check after the switch.
        if (const qint64 number = text.trimmed().toLongLong(&ok); ok)
            return number;
        break;
    case FieldKind::Flag:
        if (text.isEmpty())
            return nullptr;
        // The comparison is exact, without trimming or a change of case: "True" or "1" is not
        // taken as a flag.
        if (text == QLatin1String("true") || text == QLatin1String("false"))
            return text == QLatin1String("true");
        break;
    default:
        // A stored decimal number stays a number unless the field is declared as text: with 1.5
        // stored, "2.50" becomes 2.5. Text that is no number falls through and is stored as text.
        if (current.is_number_float() && kind != FieldKind::Text) {
            if (text.isEmpty())
                return nullptr;
            if (const double number = text.trimmed().toDouble(&ok); ok)
                return number;
        }
        return text.toStdString();
    }
    // A declared integer or flag given other text would leave a record that no
    // longer reads; a number or flag only found stored keeps the text, as before.
    if (declared == kind)
        throw LocalStoreError(QStringLiteral("the field %1 takes %2, not \"%3\"")
                                  .arg(fieldKey,
                                       kind == FieldKind::Integer ? QStringLiteral("a whole number")
                                                                  : QStringLiteral("true or false"),
                                       text));
    // Reached only with an inferred kind: where 5 is stored without a declaration, "n/a" replaces
    // it as text.
    return text.toStdString();
}

// Writes the value into the stored record without adding a change row, unlike updateEditedField;
// the field's history does not show it. Without a record or a place rule nothing is written.
QCoro::Task<> EditDataManager::updateEditedValue(QString fieldKey, QString logBookID, qint64 qualificationID,
                                                 qint64 qualificationTypeID, qint64 stepNo, Json value)
{
    std::optional<Json> record =
        co_await recordWithValue(fieldKey, logBookID, qualificationID, qualificationTypeID, stepNo, value);
    if (record)
        co_await storeRawRecord(logBookID, qualificationTypeID, qualificationID, std::move(*record));
}

// Puts the stored record back to the values from before the first change and saves it. The change
// rows stay, so syncEditedValue can still list the changes afterwards.
QCoro::Task<> EditDataManager::updateInitialFieldValue(QString logBookID, qint64 qualificationTypeID,
                                                       qint64 qualificationID)
{
    const EditedFieldNamesResponse names =
        co_await EditQualificationData().getEditedFieldNames(logBookID, qualificationTypeID, qualificationID);
    // Without edited fields the record is neither loaded nor rewritten.
    if (!names.data || names.data->empty())
        co_return;
    std::optional<Json> record = co_await loadRawRecord(logBookID, qualificationTypeID, qualificationID);
    if (!record)
        co_return;
    Json restored = co_await restoreInitialFieldValues(std::move(*record), logBookID, qualificationTypeID,
                                                       qualificationID);
    co_await storeRawRecord(logBookID, qualificationTypeID, qualificationID, std::move(restored));
}

// Works on the record passed in and returns it, leaving the stored one alone; saving is up to the
// caller. Each edited field is set to the old value of its earliest change, and fields without
// changes keep what they hold.
QCoro::Task<Json> EditDataManager::restoreInitialFieldValues(Json record, QString logBookID,
                                                             qint64 qualificationTypeID, qint64 qualificationID)
{
    EditQualificationData store;
    const EditedFieldNamesResponse names =
        co_await store.getEditedFieldNames(logBookID, qualificationTypeID, qualificationID);
    for (const EditedFieldInfo &field : names.data.value_or(std::vector<EditedFieldInfo>{})) {
        const QString key = field.fieldName.value_or(QString());
        const qint64 stepNo = field.stepNo.value_or(0);
        const EditedTransactionResponse changes =
            co_await store.getEditedTransaction(logBookID, qualificationTypeID, stepNo, key, qualificationID);
        const auto &list = *changes.data->transactions;
        if (list.empty())
            continue;
        // Newest first: the last one is the field's first change.
        if (!setField(record, qualificationTypeID, stepNo, key, list.back().oldValue))
            break;  // the type has no place rule for any of its fields
    }
    co_return record;
}

// Collects the local changes as a list of upload entries and sends nothing itself. Each change
// becomes its own entry, grouped by field, and a logbook without changes gives an empty list.
QCoro::Task<Json> EditDataManager::syncEditedValue(QString logBookID, qint64 qualificationTypeID, QString language,
                                                   qint64 qualificationID)
{
    const qint64 userID = co_await localstore::appUserIdNumber();
    // The entries carry the logbook as a number while the store is queried with its text, so it is
    // converted once, before any entry is built.
    const qint64 logBook = localstore::wholeNumber(logBookID, QStringLiteral("the logbook identifier"));
    EditQualificationData store;
    const EditedFieldNamesResponse names =
        co_await store.getEditedFieldNames(logBookID, qualificationTypeID, qualificationID);
    Json entries = Json::array();
    for (const EditedFieldInfo &field : names.data.value_or(std::vector<EditedFieldInfo>{})) {
        const QString key = field.fieldName.value_or(QString());
        const qint64 stepNo = field.stepNo.value_or(0);
        const EditedTransactionResponse changes =
            co_await store.getEditedTransaction(logBookID, qualificationTypeID, stepNo, key, qualificationID, true);
        for (const EditedFieldTransaction &change : *changes.data->transactions) {
            // An empty language is looked up at the first change and then reused, so one upload
            // does not mix languages, and nothing is looked up when there are no changes.
            if (language.isEmpty())
                language = co_await InterfaceLanguage::getCurrentLanguage();
            Json entry = Json::object();
            entry["logbookID"] = logBook;
            entry["qualificationID"] = 0;
            entry["qualificationTypeID"] = qualificationTypeID;
            entry["fieldName"] = key.toStdString();
            entry["fieldID"] = 0;
            entry["stepNo"] = stepNo;
            entry["userID"] = userID;
            entry["language"] = language.toStdString();
            // An entry has the same keys as the request in updateEditedFieldOnline, including a
            // list that holds a single transaction; a key changed in one place has to be
            // considered in the other.
            entry["transactions"] = Json::array({change.toJson()});
            entries.push_back(std::move(entry));
        }
    }
    co_return entries;
}

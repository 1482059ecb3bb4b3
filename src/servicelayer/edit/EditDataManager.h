#pragma once

// Changes to single fields of completed qualifications, and their replay for
// the upload of offline work.
//
// A change is confirmed with a comment and recorded: online at once on the
// server, offline as one row of the local edit store together with a rewrite of
// the stored qualification record, which so always holds the newest values. The
// upload expects the opposite form: the values from before the first offline
// change plus every change, oldest first; restoreInitialFieldValues and
// syncEditedValue produce it.
//
// A field is named by its JSON key inside its step record, plus the
// qualification type and the step number. The dialogs belong to the user
// interface, which installs them as EditPrompts.

#include "domain/model/common/TulvoResponse.h"
#include "domain/model/edit/EditedFieldDetails.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the edit flow asks of the user interface.
class EditPrompts {
public:
    virtual ~EditPrompts() = default;
    // The comment dialog (closed only by its buttons); nothing when cancelled.
    virtual QCoro::Task<std::optional<QString>> askForComment(QObject *context) = 0;
    // The history dialog of one field, its changes in list order.
    virtual void showHistory(QObject *context, const EditedFieldDetails &history) = 0;
    // The outcome of a recording as a snack bar (error or success).
    virtual void showMessage(QObject *context, const QString &message, bool isError) = 0;
};

// How a field's history is shown.
struct FieldHistoryOptions {
    bool isDatePickerField = false;          // values shown as "dd-MM-yyyy"
    bool isMultipleAPICallRequired = false;  // a range pair: join with secondFieldName's history
    QString secondFieldName;
};

class EditDataManager {
public:
    // Outcome codes of a recording.
    static constexpr qint64 notYetRecorded = 0;
    static constexpr qint64 notRecorded = 1;
    static constexpr qint64 recorded = 3;

    static void setPrompts(std::shared_ptr<EditPrompts> prompts);
    static EditPrompts *prompts();

    // One field's change as a screen hands it over: stamped now, without a
    // comment (the comment dialog adds it) and not yet a dependent change.
    static EditedFieldTransaction fieldChange(const QString &fieldKey, const QString &newValue,
                                              const QString &oldValue);

    // Asks for the comment and records the change of fieldKey (or, when
    // dependentFieldTransactionlist is not empty, the changed field followed by
    // every field that changes with it, each under its transaction's fieldKey).
    // Then starts onDone (the screen's reload), hides the loader and tells the
    // outcome. Several fields count as recorded only when every one was; a
    // partial failure is also logged. Screens need not await the task; it ends
    // with the outcome code (0 when cancelled). Failures are logged with the
    // context, which hides the loader and tells the user.
    static QCoro::Task<qint64> showEditedComments(QObject *context, QString fieldKey,
                                                  EditedFieldTransaction transaction, qint64 logBookID,
                                                  qint64 qualificationID, qint64 qualificationTypeID, qint64 stepNo,
                                                  std::function<void()> onDone,
                                                  std::vector<EditedFieldTransaction> dependentFieldTransactionlist = {});

    // Records one field's change (transactions holds exactly one): offline
    // (isOffline "true") in the local edit store plus the stored record, online
    // on the server. recorded or notRecorded; failures are thrown.
    static QCoro::Task<qint64> updateEditedField(QString fieldKey, std::vector<EditedFieldTransaction> transactions,
                                                 qint64 logBookID, qint64 qualificationID,
                                                 qint64 qualificationTypeID, qint64 stepNo, QString isOffline);

    // The qualification reloaded after a change: offline from its local store
    // with the offline-changed fields under "editedFields", online from the
    // server. data: the record's JSON. Nothing for routine checks and unknown types.
    static QCoro::Task<std::optional<TulvoResponse>> getQualificationDetails(QString logBookID, qint64 qualificationID,
                                                                             qint64 qualificationTypeID, qint64 stepNo);

    // Shows a field's history dialog (through the prompts). Failures are thrown.
    static QCoro::Task<> getEditedFieldDetails(QObject *context, QString fieldKey, qint64 logBookID,
                                               qint64 qualificationID, qint64 qualificationTypeID, qint64 stepNo,
                                               FieldHistoryOptions options = {});
    // The history as that dialog shows it: newest first, dates in screen form.
    static QCoro::Task<EditedFieldDetails> fieldHistory(QString fieldKey, qint64 logBookID, qint64 qualificationID,
                                                        qint64 qualificationTypeID, qint64 stepNo,
                                                        FieldHistoryOptions options = {});

    // ---- replay for the upload ----

    // Writes one value into the stored record at the field's place. A stored
    // MQ/RQ without a record, and routine checks (whose fields have no place
    // rule), are left unchanged.
    static QCoro::Task<> updateEditedValue(QString fieldKey, QString logBookID, qint64 qualificationID,
                                           qint64 qualificationTypeID, qint64 stepNo, Json value);

    // Puts back, in the stored record, every changed field's value from before
    // its first offline change (narrowed to one MQ/RQ when qualificationID is set).
    static QCoro::Task<> updateInitialFieldValue(QString logBookID, qint64 qualificationTypeID,
                                                 qint64 qualificationID = 0);

    // The same on a record in memory: the record as it was before the first
    // offline change of each field. The stored record stays as it is.
    static QCoro::Task<Json> restoreInitialFieldValues(Json record, QString logBookID, qint64 qualificationTypeID,
                                                       qint64 qualificationID = 0);

    // The edited-field list of an upload: one entry per change, field by field,
    // each field's changes oldest first. An empty language means the current
    // interface language.
    static QCoro::Task<Json> syncEditedValue(QString logBookID, qint64 qualificationTypeID, QString language,
                                             qint64 qualificationID = 0);

    // The keys from the qualification record down to the object holding a
    // step's fields; empty for a type without a place rule (routine checks).
    static std::vector<std::string> stepPath(qint64 qualificationTypeID, qint64 stepNo);
    // The object holding the fields of a step of a stored record; nullptr for a
    // type without a place rule (routine checks). Throws when the record lacks it.
    static Json *stepFields(Json &record, qint64 qualificationTypeID, qint64 stepNo);
    // What the qualification's record declares the field to hold.
    static record::FieldKind declaredKind(qint64 qualificationTypeID, qint64 stepNo, const QString &fieldKey);
    // The value written for a change: the change's text (lists joined by ";"),
    // as a whole number or flag where the record declares one (empty text is
    // null there; other text throws LocalStoreError, before anything is
    // written). A field the record does not declare, or declares untyped,
    // keeps the kind of the value it holds now.
    static Json storedFieldValue(record::FieldKind declared, const Json &current, const Json &value,
                                 const QString &fieldKey = {});
};

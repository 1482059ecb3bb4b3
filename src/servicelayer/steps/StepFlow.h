#pragma once

// The load and the save of a step, online or offline, with the step backup
// of a save that did not go through. The step frame's screens collect the
// form, call these and show the outcome; every online save is a write of
// OnceOnlyWrite.

#include "domain/model/common/CommonValues.h"
#include "domain/model/edit/EditedFieldInfo.h"
#include "servicelayer/steps/StepSpec.h"

#include <QObject>
#include <vector>

// What a step opens with.
struct StepLoad {
    Json stepRecord;              // the step record's JSON object
    bool isReadOnly = false;      // the screen's read-only flag as the load rule left it
    bool isFromBackup = false;    // the form was restored from the step backup
    Json qualificationRecord;     // the whole record when saved data were loaded, else null
    std::vector<EditedFieldInfo> editedFields;
    qint64 status = 0;            // the qualification's status in the loaded record
};

// The values every step body carries, read by the frame before it asks the
// step for its fields.
struct StepBodyValues {
    bool isSavedForLater = false;
    QString language;         // the current interface language
    Json logBookID;           // the logbook identifier as a whole number (null when it is none)
    qint64 qualificationID = 0;
    QString idKey;            // the qualification's identifier key ("designQualificationID")
    QString userID;           // the logged-in user ("appUserId")
    QString now;              // the current date and time in server form: the stamp of a save
    QString notApplicable;    // the translation of "LBLNA"

    // A remark as a save sends it: an empty remark of a save and next becomes
    // the translation of "LBLNA"; a save for later sends it as it is.
    QString remark(const QString &text) const
    {
        return text.isEmpty() && !isSavedForLater ? notApplicable : text;
    }
};

// What a save sends and where its backup goes.
struct StepSaveRequest {
    QString logBookID;
    StepRouteValues route;  // the backup is kept under the route's stepNo
    bool isSavedForLater = false;
    Json body;
    QString userID;         // modifiedBy of the offline record
    // What an offline create reads besides the body (StepCreateContext).
    QString logBookNumber;
    std::optional<CommonValues> commonValues;
};

class StepFlow {
public:
    // The load rule with its load: the saved step record (online or offline,
    // with the edited fields and the qualification's status), or the step
    // backup, or the empty record. Nothing when saved data were expected but
    // the answer holds no step record. Shows and hides the loader; failures
    // are passed on (the loader is then still shown: the error log hides it).
    // The step's load style decides the order (StepLoadStyle); userID is the
    // logged-in user a prefill reads.
    static QCoro::Task<std::optional<StepLoad>> load(const StepSpec &step, QString logBookID,
                                                     StepRouteValues route, bool isReadOnly, QObject *context,
                                                     QString userID = QString());

    // Sends the body online, or writes it into the local record offline. The
    // answer when the server or the local store took it (it carries data): the
    // logbook's step backup is then removed. Otherwise nothing, and the body
    // becomes the step backup (also when the save fails, whose failure is then
    // passed on).
    //
    // Online, the save is applied once whatever becomes of its answers. A
    // create (step 1 of a qualification) keeps its key whatever the form holds
    // on a retry; any other save sends the same key again only for the same
    // body. A create whose answer was lost is looked up on the server; found
    // there with another body than this try's (the user corrected the form
    // meanwhile), this body is sent as the step's ordinary save of the found
    // qualification before the save counts as done.
    static QCoro::Task<std::optional<TulvoResponse>> save(const StepSpec &step, StepSaveRequest request, QObject *context);

    // The offline write: the stored record with the step's record replaced by
    // the one the body stands for. Fails when the logbook has no stored record.
    static QCoro::Task<std::optional<TulvoResponse>> saveOffline(const StepSpec &step,
                                                                 StepSaveRequest request);

    // A save's body: the step's leading keys, then the form's fields, then the
    // values every body carries that are not yet placed ("logBookID", the
    // identifier key, "language", "isSavedForLater"). A form's field never
    // replaces one of those values.
    static Json composeBody(const StepSpec &step, const StepBodyValues &values, const Json &fields);

    // True when "isOffline" reads "true".
    static QCoro::Task<bool> isOffline();

    // The logbook's common values, online or offline; empty when it has none.
    static QCoro::Task<CommonValues> commonValues(QString logBookID);
};

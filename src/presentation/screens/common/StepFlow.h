#pragma once

// The load and the save of a step, online or offline, with the step backup
// of a save that did not go through. No widgets: the frame's screens call
// these and show the outcome.

#include "domain/model/edit/EditedFieldInfo.h"
#include "presentation/screens/common/StepDescription.h"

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

// What a save sends and where its backup goes.
struct StepSaveRequest {
    QString logBookID;
    StepRouteValues route;  // the backup is kept under the route's stepNo
    bool isSavedForLater = false;
    Json body;
    QString userID;         // modifiedBy of the offline record
};

class StepFlow {
public:
    // The load rule with its load: the saved step record (online or offline,
    // with the edited fields and the qualification's status), or the step
    // backup, or the empty record. Nothing when saved data were expected but
    // the answer holds no step record. Shows and hides the loader; failures
    // are passed on (the loader is then still shown: the error log hides it).
    static QCoro::Task<std::optional<StepLoad>> load(const StepDescription &step, QString logBookID,
                                                     StepRouteValues route, bool isReadOnly, QObject *context);

    // Sends the body online, or writes it into the local record offline. The
    // answer when the server or the local store took it (it carries data): the
    // logbook's step backup is then removed. Otherwise nothing, and the body
    // becomes the step backup (also when the save fails, whose failure is then
    // passed on).
    static QCoro::Task<std::optional<TulvoResponse>> save(const StepDescription &step, StepSaveRequest request, QObject *context);

    // The offline write: the stored record with the step's record replaced by
    // the one the body stands for. Fails when the logbook has no stored record.
    static QCoro::Task<std::optional<TulvoResponse>> saveOffline(const StepDescription &step,
                                                                 StepSaveRequest request);

    // True when "isOffline" reads "true".
    static QCoro::Task<bool> isOffline();
};

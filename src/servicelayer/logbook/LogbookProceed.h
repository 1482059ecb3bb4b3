#pragma once

// What happens once the server has created a logbook and the user goes on
// with it: online, or offline with the logbook kept in the local database for
// the qualification chain and its later upload. And the read of a logbook's
// start data for the read-only view, online or offline.

#include "LogbookRequest.h"
#include "domain/model/dashboard/LogBookStatusDetails.h"

#include <QCoro/QCoroTask>
#include <optional>

class LogbookProceed {
public:
    // One road, step by step; a failing step throws and stops it, and the
    // steps done before stay done:
    //   1. the status bar shows the chosen mode;
    //   2. offline only: the logbook with its common values and first progress
    //      record is stored locally (replacing what an earlier attempt stored),
    //      and the local copy of its service contract is linked to it;
    //   3. "isOffline" is stored;
    //   4. the server is told the mode; an answer without data fails the road.
    // Repeating a failed road is safe: no local row is stored twice.
    static QCoro::Task<> proceed(NewLogbook logbook, bool isOffline);

    // The progress record the offline road starts the logbook with.
    static LogBookStatusDetails offlineStatusRecord(const NewLogbook &logbook, const QString &language);

    // The start data of a logbook: from the local database while the stored
    // mode is offline, otherwise from the server. Nothing when the server
    // answers without a logbook; failures reach the caller.
    static QCoro::Task<std::optional<LogBookDetails>> loadStartData(QString logBookID);
};

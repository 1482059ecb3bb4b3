#pragma once

// The online writes of the screens besides a step's save (StepFlow): the
// start or skip of a DQ, a review, the creation of a logbook and the
// maintenance schedule. Each is a write of OnceOnlyWrite: applied once by the
// server whatever becomes of its answers, its failures thrown to the screen.

#include "domain/model/common/TulvoResponse.h"

#include <QCoro/QCoroTask>
#include <QString>

class QualificationWrites {
public:
    // The start (status 1) or skip (0) of a logbook's DQ: two actions with
    // two keys. data: the DQ's identifier; null when the server did not take it.
    struct DQCreation {
        TulvoResponse answer;
        // A skip found the DQ started by an earlier start whose answer was
        // lost: nothing was skipped, the answer names the started DQ.
        bool startedInstead = false;
    };
    static QCoro::Task<DQCreation> createDQ(QString logBookID, qint64 status, QString language);

    // The review of a chain qualification (its type; the report's review
    // too) with the request the screen built. Found after a lost answer: the
    // logbook's status entry of that type, which did not read completed
    // before the first try, reads completed (3 or 4) and names the reviewed
    // qualification (when qualificationID is set). data: 1 when taken.
    static QCoro::Task<TulvoResponse> review(qint64 qualificationTypeID, QString logBookID, qint64 qualificationID,
                                             Json request);

    // The creation of a logbook from the create request. The server names
    // the new logbook itself, so it is told by what the user typed: found is
    // exactly one logbook of the request's company newer than the largest of
    // the company before the first try, whose record carries the request's
    // serial number. data: its "id" and "logBookNumber". A kept key of
    // another company or serial number belonged to another logbook.
    static QCoro::Task<TulvoResponse> createLogBook(Json request);

    // The report's maintenance schedule of the logbook. Found after a lost
    // answer: the schedule the server holds is the one sent. data: present
    // when taken.
    static QCoro::Task<TulvoResponse> saveSchedule(QString logBookID, Json schedule);
};

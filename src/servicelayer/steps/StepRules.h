#pragma once

// The rules every step screen of a qualification follows, without widgets:
// which record a step opens with, the draft that a save for later leaves for
// the stepper and Back, and the route values of Next, Back and a successful
// save and next. The step-screen frame (presentation/screens/common) applies
// them; the qualifications differ only in their routes and services.

#include "domain/model/common/Json.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The values of every step route (dqID / iqID ..., isDQCompleted ...); a
// route's record carries those its qualification names (only MQ and RQ carry
// the number, only the QR routes isRCSkipped).
struct StepRouteValues {
    qint64 qualificationID = 0;  // 0 while the qualification has none
    bool isReadOnly = false;
    bool isCompleted = false;
    bool isSavedDraft = false;
    qint64 stepNo = 0;  // the step the qualification stands at (its draft's step when isSavedDraft)
    QString qualificationNo;   // mqNo, rqNo: the running number of a maintenance or repair qualification
    bool isRCSkipped = false;  // the routine checks ended in their first step (QR)

    friend bool operator==(const StepRouteValues &, const StepRouteValues &) = default;
};

// What a step shows: its saved record (read-only or as an editable draft), or
// an editable form filled from the step backup or empty.
struct StepLoadDecision {
    bool loadsSaved = false;
    bool isReadOnly = false;

    friend bool operator==(const StepLoadDecision &, const StepLoadDecision &) = default;
};

// The draft a save for later on this screen leaves behind: while it is set,
// the stepper and Back use it in place of the route's isSavedDraft and stepNo.
class SavedLaterMemory {
public:
    // Save for later of step n went through.
    void rememberDraft(qint64 stepNumber)
    {
        m_isSet = true;
        m_isSavedDraft = true;
        m_stepNo = stepNumber;
    }
    // Save and next went through (its draft flag keeps its value, unused while unset).
    void forget()
    {
        m_isSet = false;
        m_stepNo = 0;
    }

    bool isSet() const { return m_isSet; }
    bool isSavedDraft(const StepRouteValues &route) const { return m_isSet ? m_isSavedDraft : route.isSavedDraft; }
    qint64 stepNo(const StepRouteValues &route) const { return m_isSet ? m_stepNo : route.stepNo; }

private:
    bool m_isSet = false;
    bool m_isSavedDraft = false;
    qint64 m_stepNo = 0;
};

// The state of one step in a qualification's stepper.
enum class StepperState { Disabled, Editing, Complete };

class StepRules {
public:
    // The load rule of step n, tested in this order: a read-only screen loads;
    // a qualification past the step (stepNo > n) loads read-only; a draft of
    // this step (isSavedDraft, stepNo == n) loads editable; anything else opens
    // editable from the step backup or empty. isReadOnly is the screen's own
    // flag, which earlier loads may have changed.
    // knowsDraft false: a step without a draft, whose draft case never loads.
    static StepLoadDecision decideLoad(bool isReadOnly, const StepRouteValues &route, int stepNumber,
                                       bool knowsDraft = true);

    // Next (a read-only step): the next step, read-only exactly when the
    // qualification is completed, with the route's draft flag and stepNo; a
    // first step of a completed qualification passes stepNo 2.
    static StepRouteValues next(const StepRouteValues &route, int stepNumber);

    // Back: the previous step, read-only, with the draft of this screen's save
    // for later when there was one, else the route's.
    static StepRouteValues back(const StepRouteValues &route, const SavedLaterMemory &memory);

    // After a save and next that went through: the next step, editable, no
    // draft, standing at that step. Like Next and Back it keeps the route's
    // identifier, completed flag, number and isRCSkipped.
    static StepRouteValues afterSave(const StepRouteValues &route, int nextStepNumber);

    // The states of a qualification's steps in its stepper: every step
    // complete once the qualification is; otherwise the steps before stepNo
    // complete and step stepNo editing, the rest disabled. A stepNo outside
    // 1 to stepCount leaves every step disabled. A draft changes nothing.
    static QList<StepperState> stepperStates(int stepCount, qint64 stepNo, bool isCompleted);

    // A logbook identifier text as the request maps carry it: the whole number,
    // or null when it is none.
    static Json logBookIDValue(const QString &logBookID);

    // The data of a create answer as the steps read it: {idKey: n} when the
    // data holds a positive identifier, as that map or as a bare whole number;
    // null (no data) otherwise.
    static Json createdIdentifier(const Json &data, const QString &idKey);

    // A field's value in a step record as the edit history compares it: texts
    // as they are, lists joined by ";", numbers and flags as JSON, absent or
    // null as the empty text.
    static QString fieldText(const Json &stepRecord, const QString &key);
};

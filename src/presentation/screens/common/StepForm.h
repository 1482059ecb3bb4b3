#pragma once

// What a step adds to the step-screen frame: its form. A step's form is made
// when the step has loaded; it fills its working values from the step record
// (view()->record()), lays out its controls, hands the frame the fields that
// a completed qualification can change (StepView::bindEditField) and answers
// the frame's hooks below. The frame owns everything else: loading, header,
// stepper, footer, saving online and offline, backups and edit mode.

#include "domain/model/common/TulvoResponse.h"
#include "presentation/screens/common/StepDescription.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/startup/TulvoWidget.h"

#include <QCoro/QCoroTask>

class StepView;

class StepForm : public TulvoWidget {
    Q_OBJECT
public:
    explicit StepForm(StepView *view);

    StepView *view() const { return _view; }

    // The step's own fields of a save's body, in the order the server expects
    // them; the frame adds the values every body carries (StepFlow::composeBody).
    virtual Json body(const StepBodyValues &values) = 0;

    // The checks of save and next; false stops it (the step shows why). By
    // default the form's own required answers (missingAnswer) and its
    // validators, shown in the step's check style.
    virtual bool checkBeforeSave();

    // The checks of every save, for later or next, before anything is sent:
    // false stops the save (the step shows why); no backup is kept, no
    // success shown. By default none.
    virtual bool checkBeforeAnySave() { return true; }

    // The form's own required answers that the validators do not cover: marks
    // each missing one and returns the first (in the form's order), or nothing.
    virtual QWidget *missingAnswer() { return nullptr; }

    // The footer's Next and Back; by default the frame's. A step that moves
    // on in its own way (a save in place of Next) replaces them.
    virtual void next();
    virtual void back();

    // Copies the fields into the working values (the form's save handlers).
    virtual void saveForm();

    // The footer's save button; by default the frame's save and next. A step
    // that completes its qualification in its own way replaces it.
    virtual QCoro::Task<> submit();

    // The submit went through and its answer is still being handled (a
    // completion popup on the way to the next qualification): the footer's
    // save stays disabled. By default the step moves on at once: false.
    virtual bool hasSubmitted() const { return false; }

    // Save and next went through: by default the next step opens, editable
    // and standing at that step. A step that creates its qualification (the
    // identifier is in the answer) or ends elsewhere replaces it.
    virtual void afterSaveAndNext(const TulvoResponse &answer);

    // Edit mode: the value a field's change is recorded against, read from
    // the step record as last loaded ("" when missing). By default the step
    // record's own key; a form that keeps its fields in a part of the record
    // reads them there.
    virtual QString recordedValue(const QString &key) const;

private:
    StepView *_view;
};

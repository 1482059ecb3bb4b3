#pragma once

// The edit view of every step screen: the header (title, the edit switch of a
// completed qualification, help and full-screen icons), the qualification's
// stepper, the step's form in a scroll area and the footer bar. It carries the
// flow the steps share: save and next, save for later with its draft memory,
// Next, Back, and the field-by-field edit mode of a completed qualification
// with its comment and history. The step itself is only its StepForm.

#include "domain/model/edit/EditedFieldInfo.h"
#include "domain/model/edit/EditedFieldTransaction.h"
#include "presentation/form-controls/EditModeParams.h"
#include "presentation/screens/common/StepDescription.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/startup/TulvoWidget.h"
#include "servicelayer/edit/EditDataManager.h"

#include <QPointer>
#include <functional>
#include <vector>

class BottomNavigationBarWidget;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class StepForm;
class TrLabel;

// A field that a completed qualification can change (edit mode).
struct EditField {
    QString key;                          // its JSON key in the step record
    std::function<QString()> newValue;    // the value now in the form
    // The value recorded as old; by default the loaded step record's value.
    std::function<QString()> oldValue;
    // Runs before the comment is asked for; false keeps the field open. By
    // default the form's validators.
    std::function<bool()> check;
    // Further fields that change with it, recorded under the same comment.
    std::function<std::vector<EditedFieldTransaction>()> dependentChanges;
    // The field's own edit icon was used (true) or its edit ended.
    std::function<void(bool isEditing)> onEditing;
    // How its history is shown (dates, a range of two fields).
    FieldHistoryOptions historyOptions;
    // Its save icon runs this in place of the one-field recording (a field
    // that records several fields in its own way).
    std::function<void()> save;
};

// What the loading screen hands over.
struct StepViewInput {
    QString logBookID;
    StepRouteValues route;
    QString userID;
    StepLoad load;
    // The logbook's number where the screen reads it (the status record) and
    // the common values its route brought, for an offline create.
    QString logBookNumber;
    std::optional<CommonValues> routeCommonValues;
};

class DalmiDataGrid;

class StepView : public TulvoWidget {
    Q_OBJECT
public:
    using FormFactory = std::function<StepForm *(StepView *view)>;

    StepView(const StepDescription &step, StepViewInput input, FormFactory createForm, QWidget *parent = nullptr);
    ~StepView() override;

    // ---- what a step's form reads ----
    const StepDescription &step() const { return _step; }
    const StepRouteValues &route() const { return _input.route; }
    const QString &logBookID() const { return _input.logBookID; }
    const QString &userID() const { return _input.userID; }
    const QString &logBookNumber() const { return _input.logBookNumber; }
    // The common values the route brought (MQ step 1), else nothing.
    const std::optional<CommonValues> &routeCommonValues() const { return _input.routeCommonValues; }
    bool isReadOnly() const { return _isReadOnly; }
    // The step record: as loaded, restored or empty; after a recorded edit as reloaded.
    const Json &record() const { return _record; }
    template <class Record>
    Record recordAs() const
    {
        return Record::fromJson(_record);
    }
    // The whole qualification record when saved data were loaded (else null).
    const Json &qualificationRecord() const { return _input.load.qualificationRecord; }
    bool isFromBackup() const { return _input.load.isFromBackup; }
    qint64 status() const { return _status; }
    const std::vector<EditedFieldInfo> &editedFields() const { return _editedFields; }
    bool hasHistory(const QString &key) const;
    bool isEditMode() const { return _isEditMode; }
    bool isFieldEditing() const { return _isFieldEditing; }
    const SavedLaterMemory &savedLater() const { return _savedLater; }

    // Hands the control the edit-mode parameters of the field, now and on
    // every change of the edit state. Control: anything with setEditModeParams.
    template <class Control>
    void bindEditField(Control *control, EditField field)
    {
        QPointer<Control> guard(control);
        addEditBinding(std::move(field), [guard](const EditModeParams &params) {
            if (guard)
                guard->setEditModeParams(params);
        });
    }
    // The parameters a field's control gets (for controls made before binding).
    EditModeParams editParams(const EditField &field);

    // ---- the flow (the footer's buttons and the edit icons) ----
    QCoro::Task<> saveAndNext();
    QCoro::Task<> saveForLater();
    void next();
    void back();
    // Switched off, a field that was opened and not saved shows the stored
    // value again: the form is built anew from the step record, at the same
    // scroll position (form() is then another widget).
    void setEditMode(bool isEditMode);
    void onEditIconClick(bool isEditing);
    QCoro::Task<> showCommentsSection(EditField field);
    // Fields that form one value (the two ends of a range): one comment asked
    // for, every change recorded in turn under its own field name with that
    // comment, then the step reloads as after any recorded edit. The server
    // takes each recording on its own: when one is not taken, the fields after
    // it are not sent, those before it stay recorded, the error is shown and
    // the reload makes the form show what is stored.
    QCoro::Task<> recordFieldsTogether(std::vector<EditedFieldTransaction> changes);
    QCoro::Task<> getTransactions(QString key, FieldHistoryOptions options = {});
    // Replaces the route with a step of this qualification.
    void openStep(int stepNumber, const StepRouteValues &values);

    // A failed check of save and next: scrolls the field into view and shows
    // the error snack bar (its default text when errorText is empty).
    void pointAtError(QWidget *field, const QString &errorText = QString());

    // The width of a table in the form: 80 % of the window, but never wider
    // than the form's visible area (beside the menu and the progress column).
    double gridWidth() const;
    // The table follows gridWidth() when the form's visible area changes.
    void fitToForm(DalmiDataGrid *grid);

    // The save button drawn outlined instead of filled (a step whose
    // condition for submitting is not met yet).
    void setSaveButtonOutlined(bool outlined);

    // The footer shows Back and Next as on a read-only step while the form
    // stays editable (a step with nothing to fill in yet).
    void setFooterReadOnly(bool readOnly);
    bool isFooterReadOnly() const { return _footerReadOnly; }

    // The footer's save buttons are disabled from a press until the save's
    // answer has been handled, so a save (which may create, review or
    // complete the qualification) is never sent twice. After a submit the
    // form has taken (StepForm::hasSubmitted) they stay disabled.
    bool isSaving() const { return _saving; }

    // The footer's Next (read-only step) and its Exit-only form, as the
    // form's answers decide them while it runs (unset: the step's own).
    void setFooterNext(bool showNext, bool isExitOnly);
    // Shows or hides the qualification's stepper under the header.
    void setStepperShown(bool shown);
    bool isStepperShown() const;

    // The body a save would send now: the form's fields with the values every
    // body carries (StepFlow::composeBody); nothing when the view went away.
    QCoro::Task<std::optional<Json>> buildBody(bool isSavedForLater);

    // The user changed the form since it was shown (or since its last save
    // for later): told against the body as it stood at the user's first
    // key or click into the form, so that what the form filled in itself
    // while it opened does not count.
    bool isFormEdited();
    // Typed work that no save took is kept as the step backup (as a failed
    // save keeps it), offered when the step opens again: on Back, and when
    // the program ends with the step open. Nothing happens for a form the
    // user did not change.
    void keepTypedWork();

    // ---- parts ----
    StepForm *form() const { return _form; }
    // The parent a step's form is made in: the scroll area's viewport that
    // shows it. A form made beside the view and moved there afterwards would
    // be styled and measured twice (a style sheet above the viewport applies
    // from then on).
    QWidget *formParent() const;
    BottomNavigationBarWidget *footer() const { return _footer; }
    QWidget *stepper() const { return _stepper; }
    QWidget *editSwitch() const { return _editSwitch; }
    QWidget *helpIcon() const { return _helpIcon; }
    QScrollArea *scrollArea() const { return _scroll; }

signals:
    // The edit switch changed (a step with edit flags of its own clears them).
    void editModeChanged(bool isEditMode);
    // Edit mode ended with the reloaded record (for tests and the form).
    void editRecorded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private:
    QList<QPointer<DalmiDataGrid>> _fittedGrids;
    struct EditBinding {
        EditField field;
        std::function<void(const EditModeParams &)> apply;
    };

    void addEditBinding(EditField field, std::function<void(const EditModeParams &)> apply);
    void applyEditParams();
    void scheduleEditRefresh();
    void buildHeader(QVBoxLayout *column);
    void buildTestTexts(QVBoxLayout *column);
    void rebuildEditSwitch();
    void rebuildStepper();
    void rebuildFooter();
    void rebuildForm();
    // Runs a footer save (save and next, or for later) with both save buttons
    // disabled; a press while one runs does nothing.
    QCoro::Task<> runFooterSave(bool isSavedForLater);
    void applySaving();
    void rebuildFormInPlace();
    // Builds the body and saves it; the answer when the save went through.
    QCoro::Task<std::optional<TulvoResponse>> update(bool isSavedForLater);
    // update() with the loader shown: nothing when the save was not taken (the
    // communication error is then shown) or the view is gone.
    QCoro::Task<std::optional<TulvoResponse>> saveWithLoader(bool isSavedForLater);
    QCoro::Task<> reloadAfterEdit();
    qint64 recordLogBookID() const;
    qint64 recordQualificationID() const;
    void logFailure(const QString &method);

    // The form's body with fixed values, to compare two states of the form.
    Json comparableBody();
    void noteFormBaseline();

    const StepDescription &_step;
    StepViewInput _input;
    // The form's body as the user found it (see isFormEdited); unset until
    // the user's first key or click into the form.
    std::optional<Json> _formBaseline;
    FormFactory _createForm;
    bool _isReadOnly;
    Json _record;
    std::vector<EditedFieldInfo> _editedFields;
    qint64 _status;
    SavedLaterMemory _savedLater;
    bool _isEditMode = false;
    bool _isFieldEditing = false;
    // A field was opened for editing since edit mode was switched on.
    bool _fieldOpened = false;
    bool _outlineSaveButton = false;
    bool _footerReadOnly = false;
    std::optional<bool> _showNext;
    bool _isExitOnly = false;
    bool _saving = false;
    QWidget *_stepperStrip = nullptr;
    bool _editRefreshPending = false;
    std::vector<EditBinding> _bindings;

    QHBoxLayout *_headerRow = nullptr;
    TrLabel *_title = nullptr;
    QWidget *_editSwitch = nullptr;
    QWidget *_helpIcon = nullptr;
    QVBoxLayout *_stepperSlot = nullptr;
    QWidget *_stepper = nullptr;
    QScrollArea *_scroll = nullptr;
    // Holds the scroll place of a form built again until its layout allows it.
    QPointer<QObject> _keepPlace;
    StepForm *_form = nullptr;
    QVBoxLayout *_footerSlot = nullptr;
    BottomNavigationBarWidget *_footer = nullptr;
};

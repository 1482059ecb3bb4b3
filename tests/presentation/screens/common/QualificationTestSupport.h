#pragma once

// Shared by the tests of the qualifications' steps and lists, on the program
// of support/QualificationProgram.h: a logbook named in the status record, a
// step's form or a list opened and loaded, the stepper's states and taps, a
// qualification's local list row, and a field's edit recorded through its
// label's icons.

#include "../dq/DQScreenTestSupport.h"

#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/routes/StepRouteTable.h"
#include "presentation/screens/common/QualificationListScreen.h"
#include "presentation/screens/common/QualificationStepper.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/steps/QualificationListRules.h"
#include "servicelayer/steps/StepRules.h"
#include "support/MetaTypes.h"
#include "support/TryWait.h"

#include <QSignalSpy>
#include <functional>

Q_DECLARE_METATYPE(std::optional<ListOpening>)

namespace qualtest {

// The current year, as numbers and names of the year hold it.
inline QString year() { return QString::number(QDate::currentDate().year()); }

// Today as the date fields show it.
inline QString today() { return DateTimeHelper::now().date().toString("dd-MM-yyyy"); }

// A new logbook (QualificationProgram::newLogbook) whose number the status record names:
// the qualification numbers made offline start with it.
inline qint64 newNamedLogbook(qualtest::QualificationProgram &program, bool offline, const QString &number)
{
    const qint64 id = program.newLogbook(offline);
    program.progress()->logBookStatusDetails.logBookID = QString::number(id);
    program.progress()->logBookStatusDetails.logBookNumber = number;
    return id;
}

// Shows a step route and waits for its load; the step's form (null when
// none shows).
template <class Form, class Screen = StepScreenOf<Form>>
Form *openStepForm(qualtest::QualificationProgram &program, const PageRouteInfo &route)
{
    return formOf<Form>(program.openStep<Screen>(route));
}

inline StepScreen *topStep(const qualtest::QualificationProgram &program)
{
    return qobject_cast<StepScreen *>(program.router()->topPage());
}

// Shows a list route and waits until the list is shown or has failed.
template <class Screen>
Screen *openList(qualtest::QualificationProgram &program, const PageRouteInfo &route)
{
    auto *screen = qobject_cast<Screen *>(program.open(route));
    if (!screen)
        return nullptr;
    (void)TestWait::waitFor([screen] {
        return screen->state() == QualificationListScreen::State::Shown
               || screen->state() == QualificationListScreen::State::Failed;
    }, 15000);
    return screen;
}

// The columns of a table of list rows and where opening them leads (nothing:
// the row does not open).
inline void addOpeningColumns()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("stepStatus");
    QTest::addColumn<int>("stepNo");
    QTest::addColumn<bool>("savedForLater");
    QTest::addColumn<std::optional<ListOpening>>("opening");
}

// Where opening the table's row (qualification 8) leads.
inline std::optional<ListOpening> opensAt(int step, qint64 stepNo, bool readOnly, bool completed, bool draft,
                                          const char *number)
{
    return ListOpening{.step = step,
                       .values = {.qualificationID = 8,
                                  .isReadOnly = readOnly,
                                  .isCompleted = completed,
                                  .isSavedDraft = draft,
                                  .stepNo = stepNo,
                                  .qualificationNo = number}};
}

// The table's current row opened by the list's rule with the number's
// marker and the qualification's last step.
inline void checkOpening(const QString &marker, int lastStep)
{
    QFETCH(QString, number);
    QFETCH(int, stepStatus);
    QFETCH(int, stepNo);
    QFETCH(bool, savedForLater);
    QFETCH(std::optional<ListOpening>, opening);
    const ListedQualificationRow row{.qualificationID = 8,
                                     .logBookID = 4,
                                     .number = number,
                                     .stepNo = stepNo,
                                     .stepStatus = stepStatus,
                                     .isSavedForLater = savedForLater};
    QCOMPARE(QualificationListRules::open(row, marker, lastStep), opening);
}

// Starts the program with the comment and history dialogs of edit mode
// recorded; the recorder (null when the program did not start).
inline std::shared_ptr<qualtest::RecordingPrompts> startRecordingEdits(qualtest::QualificationProgram &program)
{
    if (!program.start())
        return nullptr;
    auto prompts = std::make_shared<qualtest::RecordingPrompts>();
    EditDataManager::setPrompts(prompts);
    return prompts;
}

inline void stopRecordingEdits(qualtest::QualificationProgram &program)
{
    EditDataManager::setPrompts({});
    program.stop();
}

// The stepper's states, a letter a step: c complete, e editing, - neither.
inline QString shownStates(const QualificationStepper &stepper)
{
    QString shown;
    for (StepperState s : stepper.states())
        shown += s == StepperState::Complete  ? QLatin1Char('c')
                 : s == StepperState::Editing ? QLatin1Char('e')
                                              : QLatin1Char('-');
    return shown;
}

// Each of the steps tapped: a route to that step of the qualification that
// carries the stepper's identifier, number and stepNo, read-only where the
// step is complete (`states` as shownStates() gives them).
inline void checkTaps(const QualificationStepper &stepper, const StepperValues &values, QualificationType qualification,
                      const QString &states)
{
    for (int i = 0; i < states.size(); ++i) {
        const std::optional<StepRouteTarget> target = stepRouteTarget(stepper.routeForTap(i));
        QVERIFY(target);
        QVERIFY(target->qualification == qualification);
        QCOMPARE(target->step, i + 1);
        QCOMPARE(target->values.qualificationNo, values.qualificationNo);
        QCOMPARE(target->values.qualificationID, values.qualificationID);
        QCOMPARE(target->values.stepNo, values.stepNo);
        QCOMPARE(target->values.isReadOnly, states[i] == QLatin1Char('c'));
    }
}

// The columns of a table of a stepper's progress and the states it shows.
inline void addStepperColumns()
{
    QTest::addColumn<int>("stepNo");
    QTest::addColumn<int>("currentStep");
    QTest::addColumn<bool>("isCompleted");
    QTest::addColumn<QString>("states");
}

// The table's current row: the qualification's stepper (qualification 9,
// number 4, a saved draft) at that progress shows the states, and its taps
// open the steps as checkTaps() expects.
inline void checkStepper(const QualificationSteps &steps)
{
    const QualificationType qualification = steps.type();
    QFETCH(int, stepNo);
    QFETCH(int, currentStep);
    QFETCH(bool, isCompleted);
    QFETCH(QString, states);
    const StepperValues values{.qualificationID = 9,
                               .currentStep = currentStep,
                               .isCompleted = isCompleted,
                               .isSavedDraft = true,
                               .stepNo = stepNo,
                               .qualificationNo = "4"};
    QualificationStepper stepper(steps, values);
    QCOMPARE(shownStates(stepper), states);
    checkTaps(stepper, values, qualification, states);
}

// A qualification's row in its local list table (empty when there is none):
// the table and the identifier's column name the qualification.
inline SqlRow localListRow(const QString &table, const QString &idColumn, qint64 logBook, qint64 id)
{
    const SqlRows rows = awaitTask(DBHelper::getRawQueryResult(
        QStringLiteral("SELECT * FROM %1 WHERE logBookID = ? AND %2 = ?").arg(table, idColumn),
        QVariantList{logBook, id}));
    return rows.isEmpty() ? SqlRow() : rows.first();
}

// The logbook's step backup of a qualification of that type (null when
// there is none).
inline Json stepBackup(qint64 logBook, int stepNo, int qualificationTypeID)
{
    const std::optional<TulvoResponse> backup =
        awaitTask(BackupDataManager::getBackupData(nullptr, QString::number(logBook), stepNo, qualificationTypeID));
    return backup && backup->data.is_object() ? backup->data : Json();
}

// Puts the view in edit mode, taps the field label's edit icon, lets
// change() alter the field and taps its save icon; whether the edit was
// recorded in time.
inline bool recordEdit(StepView *view, TulvoLabelText *label, const std::function<void()> &change)
{
    if (!view->isEditMode())
        view->setEditMode(true);
    if (!TestWait::waitFor([&] { return label->editIcon()->isVisibleTo(view); }, 5000))
        return false;
    QTest::mouseClick(label->editIcon(), Qt::LeftButton);
    change();
    QSignalSpy recorded(view, &StepView::editRecorded);
    QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
    return TestWait::waitFor([&] { return recorded.count() == 1; }, 10000);
}

} // namespace qualtest

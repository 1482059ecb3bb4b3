#pragma once

// Shared by the end-to-end runs of the screens: a completed logbook of the
// stand-in's demo opened, waiting for a step's form or a list, pressing,
// typing, tapping an option and signing in the signature dialog as a user
// does, on the program of DQScreenTestSupport.h.

#include "../dq/DQScreenTestSupport.h"

#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/dialogs/TulvoMQRQSyncingPopup.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/QualificationListScreen.h"
#include "repository/LogBookRepo.h"
#include "support/DeviationFixtures.h"
#include "support/UserInput.h"
#include "support/TryWait.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace e2etest {

// The form of the step screen on top of the home frame's outlet, once it is
// shown and loaded; nullptr when none comes in time.
template <class Form, class Screen = StepScreen>
Form *waitForForm(qualtest::QualificationProgram &program, int timeoutMs = waitMs)
{
    Form *form = nullptr;
    const bool shown = TestWait::waitFor([&] {
        // dynamic_cast: the step pages are class templates, unknown to the meta-object system.
        auto *screen = dynamic_cast<Screen *>(program.router()->topPage());
        form = nullptr;
        if (screen && screen->state() == StepScreen::State::Shown && !program.layout()->showLoader() && screen->view())
            form = qobject_cast<Form *>(screen->view()->form());
        return form != nullptr;
    }, timeoutMs);
    return shown ? form : nullptr;
}

// The list screen on top of the home frame's outlet, once it is shown and
// no loader runs; nullptr when none comes in time.
template <class List>
List *waitForList(qualtest::QualificationProgram &program)
{
    List *list = nullptr;
    const bool shown = TestWait::waitFor([&] {
        list = qobject_cast<List *>(program.router()->topPage());
        return list && list->state() == QualificationListScreen::State::Shown && !program.layout()->showLoader();
    }, waitMs);
    return shown ? list : nullptr;
}

// Switches the list online or offline (OnlineOfflineToggle's index) and
// waits for the list shown anew; nullptr when it does not come in time.
template <class List>
List *switchListMode(qualtest::QualificationProgram &program, List *list, int mode)
{
    // The switch reloads the list: wait for that load's end, not for the list
    // as it was shown before it.
    QSignalSpy reloaded(list, &QualificationListScreen::stateChanged);
    awaitTask(list->switchMode(mode));
    const auto shownAgain = [&reloaded] {
        for (const QList<QVariant> &change : reloaded)
            if (change.at(0).value<QualificationListScreen::State>() == QualificationListScreen::State::Shown)
                return true;
        return false;
    };
    if (!TestWait::waitFor(shownAgain, waitMs))
        return nullptr;
    return waitForList<List>(program);
}

// Uploads the list's first row from its row action: the syncing dialog
// uploads it, and the dialog's close button, once it may be pressed,
// reloads the list.
inline void uploadFirstRow(QualificationListScreen *list)
{
    awaitTask(list->uploadRow(0));
    auto *popup = qobject_cast<TulvoMQRQSyncingPopup *>(list->uploadDialog());
    QVERIFY(popup);
    QTRY_VERIFY_WITH_TIMEOUT(popup->isCloseEnabled(), waitMs);
    QCOMPARE(popup->rowState(0), SyncRow::State::Done);
    QSignalSpy reloaded(list, &QualificationListScreen::rowsReloaded);
    QTest::mouseClick(popup->closeButton()->textButton(), Qt::LeftButton);
    QVERIFY(reloaded.wait(waitMs));
}

// The first completed English logbook of the demo data from `firstID` on,
// made the opened logbook (its status in the progress provider); its
// identifier (0: none). The demo data must be on the stand-in already.
inline qint64 openCompletedDemoLogbook(qualtest::QualificationProgram &program, qint64 firstID)
{
    std::optional<LogBookStatusDetails> completed;
    for (qint64 id = firstID; id < 40 && !completed; ++id) {
        const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus(QString::number(id)));
        if (status && status->data && status->data->tulvoStatus == 3
            && status->data->language.value_or(QString()) == QLatin1String("en"))
            completed = *status->data;
    }
    if (!completed)
        return 0;
    const QString logBookID = completed->logBookID.value_or(QString());
    program.progress()->logBookStatusDetails = *completed;
    program.progress()->setLogBookDetails(QStringLiteral("logBookID"), logBookID);
    program.progress()->reLoadStepper(false);
    return logBookID.toLongLong();
}

// Presses the button of the step's footer.
inline void press(StepForm *form, BottomNavigationBarWidget::Button button)
{
    ::press(form->view()->footer()->button(button));
}

// Taps the option with the text in an option group.
inline void choose(TulvoRadioButton *group, const QString &text)
{
    for (LabeledRadio *option : group->findChildren<LabeledRadio *>())
        if (option->params().optionText == text) {
            QTest::mouseClick(option, Qt::LeftButton);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no option \"%1\"").arg(text)));
}

// Types into a text box, one line or several, as the keyboard does.
inline void type(TulvoFormTextBox *box, const QString &typed)
{
    QWidget *editor = box->lineEdit() ? static_cast<QWidget *>(box->lineEdit()) : box->textEdit();
    QVERIFY(editor);
    editor->setFocus();
    QTest::keyClicks(editor, typed);
}

// Fills the open signature dialog (the company only where it shows), draws
// on its pad, ticks the agreement and submits; waits until it has closed.
inline void signOpenDialog(qualtest::QualificationProgram &program, const QString &first, const QString &last,
                           const QString &designation)
{
    SignaturePadDialogBox *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = program.root()->window()->findChild<SignaturePadDialogBox *>()) && dialog->isVisible(),
                             waitMs);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const std::pair<TulvoFormTextBox *, QString> entries[] = {
        {dialog->firstNameField(), first}, {dialog->lastNameField(), last}, {dialog->designationField(), designation}};
    for (const auto &[field, value] : entries) {
        QVERIFY(field && field->lineEdit());
        field->lineEdit()->clear();
        type(field, value);
    }
    QTRY_VERIFY_WITH_TIMEOUT(dialog->pad()->width() > 100, waitMs);
    drawOn(dialog->pad());
    QTest::mouseClick(dialog->tickIcon(), Qt::LeftButton);
    press(dialog->submitButton());
    QTRY_VERIFY_WITH_TIMEOUT(!program.root()->window()->findChild<SignaturePadDialogBox *>() || !dialog->isVisible(), waitMs);
}

} // namespace e2etest

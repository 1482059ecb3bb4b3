#pragma once

// What the widget tests do as a user (press a button, pick an entry of a
// type-ahead box) and how long they wait for the program to answer.

#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoSelectionBox.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepEntryList.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QWindow>
#include <QtTest>

// How long a test waits for a page, a list or an answer of the stand-in.
inline constexpr int waitMs = 20000;

inline void press(TulvoButton *button)
{
    QVERIFY(button);
    QTest::mouseClick(button->textButton(), Qt::LeftButton);
}

// Presses a button (Done, Cancel, Clear) of the entry list's open dialog.
inline void press(StepEntryList *list, TulvoButton *(TulvoDialogbox::*button)() const)
{
    QVERIFY(list && list->dialog());
    press((list->dialog()->box()->*button)());
}

// Closes a window as its frame's close button does: the window system's
// close request, a spontaneous close event to the window. True when the
// window took it (it closes).
inline bool closeThroughTheWindowSystem(QWidget *window)
{
    if (!window || !window->windowHandle())
        return false;
    QCloseEvent request;
    QSpontaneKeyEvent::setSpontaneous(&request);
    QCoreApplication::sendEvent(window->windowHandle(), &request);
    return request.isAccepted();
}

// Picks an entry of a type-ahead box as a user does: types it, Down, Enter.
inline void pick(TulvoSelectionBox *box, const QString &entry)
{
    QLineEdit *field = box->textBox()->lineEdit();
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, entry);
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Enter);
}

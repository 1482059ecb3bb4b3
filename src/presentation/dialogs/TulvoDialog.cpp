#include "presentation/dialogs/TulvoDialog.h"

#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoIconButton.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

void TulvoDialog::setCancelButton(QAbstractButton *button)
{
    _cancel = button;
}

void TulvoDialog::setCancelButton(TulvoButton *button)
{
    QAbstractButton *pressed = nullptr;
    if (button)
        pressed = button->textButton() ? static_cast<QAbstractButton *>(button->textButton())
                                       : static_cast<QAbstractButton *>(button->iconButton());
    setCancelButton(pressed);
}

bool TulvoDialog::pressCancel()
{
    // isEnabled() also reads the button's parents: a busy frame that
    // disables its buttons disables the press.
    if (!_cancel || !_cancel->isVisible() || !_cancel->isEnabled())
        return false;
    _cancel->click();
    return true;
}

void TulvoDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        pressCancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog::done() hides the dialog without a close event, so a close event
// reaches a dialog still open only from outside: the window's ✕, the window
// system, a click beside a popup, or close() from code.
void TulvoDialog::closeEvent(QCloseEvent *event)
{
    if (!isVisible()) {
        QDialog::closeEvent(event);
        return;
    }
    const QPointer<TulvoDialog> self(this);
    pressCancel();
    if (self && self->isVisible())
        event->ignore();
    else
        event->accept();
}

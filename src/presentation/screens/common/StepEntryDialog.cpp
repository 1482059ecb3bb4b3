/*
 * Puts a step's fields into a TulvoDialogbox and turns its buttons into dialog results: Cancel
 * rejects, Done accepts once the step agrees, Clear only calls the step. Accepting and rejecting
 * both arrive in done, which reports to the step through onClosed. The dialog deletes itself after
 * closing, so a pointer kept to it must be guarded or dropped.
 */
#include "presentation/screens/common/StepEntryDialog.h"

#include "presentation/dialogs/TulvoDialogbox.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QVBoxLayout>

StepEntryDialog::StepEntryDialog(QWidget *parent, Params params) : TulvoDialog(parent), _params(std::move(params))
{
    setObjectName(QStringLiteral("stepEntryDialog"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A popup window: a press outside it closes it (a non-spontaneous close,
    // which rejects it as Cancel does).
    if (_params.closesOnOutsideClick)
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Popup);
    setStyleSheet(QStringLiteral("QDialog { background: #FEFEFE; }"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    _box = new TulvoDialogbox({.title = _params.title,
                               .content = _params.content,
                               .contentWidth = _params.width,
                               .contentHeight = _params.height,
                               .showDone = _params.isEditable,
                               .isClearEnabled = _params.isEditable,
                               .hasClear = _params.isEditable,
                               .onCancel = [this] { reject(); },
                               .onDone = [this] { pressDone(); },
                               .onClear =
                                   [this] {
                                       if (_params.onClear)
                                           _params.onClear();
                                   }},
                              this);
    column->addWidget(_box);
    setCancelButton(_box->cancelButton());
}

void StepEntryDialog::done(int result)
{
    // The flag is tested after the base call: if closing leads back into done, the first call to
    // get past the test reports and the other returns, so onClosed runs once.
    TulvoDialog::done(result);
    if (_closing)
        return;
    _closing = true;
    if (_params.onClosed)
        _params.onClosed();
}

void StepEntryDialog::pressDone()
{
    // Without an onDone the entry is accepted as it is; a false from it leaves the dialog open.
    if (!_params.onDone || _params.onDone())
        accept();
}

void StepEntryDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter in a field means Done with its checks, not the first button (Cancel), which would drop the entry.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !qobject_cast<QAbstractButton *>(focusWidget())) {
        // While only viewing, Enter is swallowed: it neither stores nor closes.
        if (_params.isEditable)
            pressDone();
        return;
    }
    // Escape, and Enter on a focused button, keep the base dialog's handling.
    TulvoDialog::keyPressEvent(event);
}

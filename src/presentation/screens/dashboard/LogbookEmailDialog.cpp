/*
 * Shows a modal form for one e-mail address and hands the address to its caller through callbacks.
 * The constructor fills the field from the params and puts it in a frame whose Cancel, Done and
 * Clear buttons run lambdas on this dialog. Cancel rejects the dialog, while Done only reports the
 * current text, so closing after Done is left to other code. The busy state is switched from
 * outside through setBusy.
 */
#include "presentation/screens/dashboard/LogbookEmailDialog.h"

#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/startup/TrLabel.h"

#include <QVBoxLayout>

// The argument is moved into _params, so the body must read _params and not the emptied params.
LogbookEmailDialog::LogbookEmailDialog(Params params, QWidget *parent)
    : TulvoDialog(parent), _params(std::move(params))
{
    setObjectName(QStringLiteral("logbookEmailDialog"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleSheet(QStringLiteral("QDialog { background: #FEFEFE; }"));
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("emailContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    _field = new TulvoFormTextBox({.isMandatory = true,
                                   .labelText = "dashboard.LBLEmailid",
                                   .hintText = "dashboard.LBLEnteremailid",
                                   .initialValue = _params.address,
                                   .onChanged = _params.onChanged,
                                   .maxLines = 1,
                                   .autofocus = true,
                                   .width = 480,
                                   .minHeight = 60},
                                  content);
    _field->setObjectName(QStringLiteral("emailAddressField"));
    column->addWidget(_field);
    auto *note = new TrLabel("dashboard.LBLKindlyuse", subtitleStyle, content);
    note->setObjectName(QStringLiteral("emailNote"));
    note->setWordWrap(true);
    column->addWidget(note);
    // The stretch takes the spare height, which keeps the field and the note together at the top.
    column->addStretch(1);

    _frame = new TulvoDialogbox({.title = "dashboard.LBLSendlogbook",
                                 .content = content,
                                 .contentWidth = 510,
                                 .contentHeight = 150,
                                 .isClearEnabled = true,
                                 .hasClear = true,
                                 .onCancel = [this] { reject(); },
                                 .onDone = [this] {
                                     // The callback may be unset, and calling an empty
                                     // std::function would throw. The address is read at the
                                     // click, so it includes the latest edits.
                                     if (_params.onDone)
                                         _params.onDone(address());
                                 },
                                 .onClear = [this] {
                                     // Clear leaves the dialog open and itself reports the empty
                                     // text to onChanged.
                                     _field->setText(QString());
                                     if (_params.onChanged)
                                         _params.onChanged(QString());
                                 }},
                                this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_frame);
    // Needs _frame, so it comes after the frame is made.
    setCancelButton(_frame->cancelButton());
}

QString LogbookEmailDialog::address() const
{
    return _field->text();
}

// Passing false undoes every step, including the read-only state of the field.
void LogbookEmailDialog::setBusy(bool isBusy)
{
    _busy = isBusy;
    _frame->setBusy(isBusy);
    _field->setBusy(isBusy);
    _field->setReadOnly(isBusy);
}

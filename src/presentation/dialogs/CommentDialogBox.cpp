/*
 * Builds a modal form with one mandatory comment field and reports the outcome through one of two
 * callbacks. Submit, Cancel and every other way of closing end in done(), and the flag _answered
 * tells done() whether a callback has already been chosen. That way one closing never reports
 * twice.
 */
#include "presentation/dialogs/CommentDialogBox.h"

#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/startup/TrLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

CommentDialogBox::CommentDialogBox(std::function<void()> onCancel, std::function<void(const QString &)> onSubmit,
                                   QWidget *parent)
    : TulvoDialog(parent), _onCancel(std::move(onCancel)), _onSubmit(std::move(onSubmit))
{
    setObjectName(QStringLiteral("CommentDialogBox"));
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog { background: #FEFEFE; }"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->addWidget(new TrLabel("LBLAddcomments", headerlabel1, this));
    _form = new QWidget(this);
    _form->setFixedSize(500, 200);
    auto *formLayout = new QVBoxLayout(_form);
    formLayout->setContentsMargins(0, 0, 0, 0);
    _field = new TulvoFormTextBox({.isMandatory = true,
                                   .labelText = "LBLComments",
                                   .hintText = "Entercomments",
                                   .validator = [](const QString &text) -> std::optional<TrText> {
                                       if (text.isEmpty())
                                           return "ERREntercomments";
                                       return std::nullopt;
                                   },
                                   .maxLines = 7,
                                   .autofocus = true},
                                  _form);
    formLayout->addWidget(_field);
    column->addWidget(_form);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    _cancel = new TulvoButton(TulvoButton::secondary("LBLCancel", [this] { cancel(); }), this);
    _submit = new TulvoButton(TulvoButton::primary("LBLSubmit", [this] { submit(); }), this);
    buttons->addWidget(_cancel);
    buttons->addWidget(_submit);
    column->addLayout(buttons);
    setCancelButton(_cancel);
}

void CommentDialogBox::submit()
{
    // A true result means the field was refused: the dialog stays open and _answered stays false,
    // so a later close still counts as a cancel.
    if (TulvoForm::validate(_form))
        return;
    TulvoForm::save(_form);
    // Set before accept(), which runs done(); otherwise done() would report a cancel on top of the
    // submitted text.
    _answered = true;
    if (_onSubmit)
        _onSubmit(_field->text());
    accept();
}

void CommentDialogBox::cancel()
{
    _answered = true;
    if (_onCancel)
        _onCancel();
    reject();
}

void CommentDialogBox::done(int result)
{
    // Read before it is overwritten. After submit() or cancel() it is false and nothing more is
    // called; a close that came straight here calls _onCancel once, after the base class has
    // closed the dialog.
    const bool unanswered = !_answered;
    _answered = true;
    TulvoDialog::done(result);
    if (unanswered && _onCancel)
        _onCancel();
}

#pragma once

#include "presentation/dialogs/TulvoDialog.h"

#include <functional>

class TulvoButton;
class TulvoFormTextBox;

// Asks for the comment every change of a completed qualification needs. An
// empty comment keeps the dialog open with its message; any other text (even
// blanks only) is handed over exactly as typed. However it closes but by
// Submit (Cancel, Escape, the window's close button, Alt+F4), it counts as
// Cancel, so that its caller always hears back.
class CommentDialogBox : public TulvoDialog {
    Q_OBJECT
public:
    CommentDialogBox(std::function<void()> onCancel, std::function<void(const QString &)> onSubmit,
                     QWidget *parent = nullptr);

    TulvoFormTextBox *commentField() const { return _field; }
    TulvoButton *cancelButton() const { return _cancel; }
    TulvoButton *submitButton() const { return _submit; }

    void submit();
    void cancel();

    void done(int result) override;

private:
    std::function<void()> _onCancel;
    std::function<void(const QString &)> _onSubmit;
    TulvoFormTextBox *_field;
    TulvoButton *_cancel;
    TulvoButton *_submit;
    QWidget *_form;
    bool _answered = false;
};

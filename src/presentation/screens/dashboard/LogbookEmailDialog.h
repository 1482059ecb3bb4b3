#pragma once

#include "presentation/dialogs/TulvoDialog.h"

#include <functional>

class TrLabel;
class TulvoDialogbox;
class TulvoFormTextBox;

// The dialog that sends a completed logbook's report by e-mail: one address
// field (several addresses separated by ";") and the buttons Cancel, Clear
// and Done. It only reports; its owner sends and closes it. A click beside it
// does not close it, and while busy none of its buttons reacts (nor Escape
// or the window's close, which are Cancel).
class LogbookEmailDialog : public TulvoDialog {
    Q_OBJECT
public:
    struct Params {
        QString address;                                 // the field's text
        std::function<void(const QString &)> onChanged;  // every change of the text
        std::function<void(const QString &)> onDone;     // Done, with the field's text
    };

    explicit LogbookEmailDialog(Params params, QWidget *parent = nullptr);

    void setBusy(bool isBusy);
    bool isBusy() const { return _busy; }
    QString address() const;

    TulvoDialogbox *frame() const { return _frame; }
    TulvoFormTextBox *addressField() const { return _field; }

private:
    Params _params;
    bool _busy = false;
    TulvoDialogbox *_frame = nullptr;
    TulvoFormTextBox *_field = nullptr;
};

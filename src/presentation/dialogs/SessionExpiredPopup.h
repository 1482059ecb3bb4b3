#pragma once

#include "presentation/dialogs/TulvoDialog.h"

#include <QPointer>

class TulvoButton;

// Tells the user that the server ended the session. "LBLOkay" closes it and
// returns to the login screen; a click beside it does nothing, and Escape or
// closing it through the window system (Alt+F4) ends the session just the
// same. A popup of the main window (no window-manager frame). A closed dialog
// is released.
class SessionExpiredDialog : public TulvoDialog {
    Q_OBJECT
public:
    SessionExpiredDialog(QWidget *parent, QWidget *context);

    TulvoButton *okayButton() const { return _okay; }
    // The dialog that is open, if any.
    static SessionExpiredDialog *current();

    // Every way of closing ends here: the session ends once the dialog is gone.
    void done(int result) override;

private:
    QPointer<QWidget> _context;
    TulvoButton *_okay;
    bool _closed = false;
};

// Opens the session-expired dialog and returns at once. While one is open a
// second request opens no other: a burst of failing requests asks once.
void sessionExpiredPopup(QWidget *context);

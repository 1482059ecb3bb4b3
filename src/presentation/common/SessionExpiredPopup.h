#pragma once

#include <QDialog>
#include <QPointer>

class TulvoButton;

// Tells the user that the server ended the session; its only way out is
// "LBLOkay", which closes it and returns to the login screen.
class SessionExpiredDialog : public QDialog {
    Q_OBJECT
public:
    SessionExpiredDialog(QWidget *parent, QWidget *context);

    TulvoButton *okayButton() const { return _okay; }
    // The dialog that is open, if any.
    static SessionExpiredDialog *current();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void okay();

    QPointer<QWidget> _context;
    TulvoButton *_okay;
};

// Opens the session-expired dialog and returns at once. While one is open a
// second request opens no other: a burst of failing requests asks once.
void sessionExpiredPopup(QWidget *context);

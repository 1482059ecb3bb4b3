#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>

class TulvoButton;

// The base of the program's dialogs: Escape and the window's close (the
// frame's ✕, Alt+F4, a close from the window system or code) both press the
// dialog's cancel button, the button that leaves it without taking anything:
// its Cancel, or the only button of a message. They press it only while it
// is visible and enabled, so a dialog that is busy (its Cancel disabled) or
// has no way out (no cancel button) stays open and nothing happens. Whatever
// the button does decides whether the dialog closes.
class TulvoDialog : public QDialog {
    Q_OBJECT
public:
    explicit TulvoDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {}) : QDialog(parent, flags) {}

    void setCancelButton(QAbstractButton *button);
    void setCancelButton(TulvoButton *button);
    QAbstractButton *cancelControl() const { return _cancel; }

    // Presses the cancel button when it can be pressed; true when it was.
    bool pressCancel();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QAbstractButton> _cancel;
};

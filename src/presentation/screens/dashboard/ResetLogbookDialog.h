#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <functional>

class TulvoButton;

// Asks before an offline logbook is reset to the start of its chain:
// "LBLConfirmation" above the question, Okay and Cancel. A click beside it
// does not close it. Okay runs the action and then closes the dialog.
class ResetLogbookDialog : public QDialog {
    Q_OBJECT
public:
    ResetLogbookDialog(std::function<QCoro::Task<>()> onOkay, QWidget *parent = nullptr);

    TulvoButton *okayButton() const { return _okay; }
    TulvoButton *cancelButton() const { return _cancel; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QCoro::Task<> okay();

    std::function<QCoro::Task<>()> _onOkay;
    bool _running = false;
    TulvoButton *_okay;
    TulvoButton *_cancel;
};

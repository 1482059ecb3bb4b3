#pragma once

#include "presentation/dialogs/TulvoDialog.h"

#include <QCoro/QCoroTask>
#include <functional>

class TulvoButton;

// Asks before an offline logbook is reset to the start of its chain:
// "LBLConfirmation" above the question, Okay and Cancel. A click beside it
// does not close it; Escape and the window's close are Cancel. Okay runs the
// action and then closes the dialog; meanwhile Cancel is disabled.
class ResetLogbookDialog : public TulvoDialog {
    Q_OBJECT
public:
    ResetLogbookDialog(std::function<QCoro::Task<>()> onOkay, QWidget *parent = nullptr);

    TulvoButton *okayButton() const { return _okay; }
    TulvoButton *cancelButton() const { return _cancel; }

    void reject() override;

private:
    QCoro::Task<> okay();

    std::function<QCoro::Task<>()> _onOkay;
    bool _running = false;
    TulvoButton *_okay;
    TulvoButton *_cancel;
};

#pragma once

#include "presentation/startup/TrLabel.h"

#include <functional>

class QScrollArea;
class TulvoButton;

// The frame of the product's form dialogs: title, the caller's scrollable
// content and the buttons Cancel, Clear and Done. The buttons only call the
// callbacks; the caller closes its dialog. Enter in a one-line field calls
// onDone, as the button would; Escape is the dialog's (TulvoDialog), which
// presses Cancel.
class TulvoDialogbox : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        TrText title;
        QWidget *content = nullptr;  // taken over
        int contentWidth = 500;
        int contentHeight = 300;
        bool showDone = true;
        bool isClearEnabled = false;
        bool hasClear = false;
        std::function<void()> onCancel;
        std::function<void()> onDone;
        std::function<void()> onClear;
        bool isBusy = false;
    };

    explicit TulvoDialogbox(Params params, QWidget *parent = nullptr);

    // While busy no button reacts; Cancel and Clear are disabled and vanish
    // into the background.
    void setBusy(bool isBusy);
    void setClearEnabled(bool enabled);

    TulvoButton *cancelButton() const { return _cancel; }
    TulvoButton *clearButton() const { return _clear; }
    TulvoButton *doneButton() const { return _done; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void update();

    Params _params;
    TulvoButton *_cancel = nullptr;
    TulvoButton *_clear = nullptr;
    TulvoButton *_done = nullptr;
};

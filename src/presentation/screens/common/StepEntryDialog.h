#pragma once

// The dialog in which a step adds, edits or views one row of its lists (a
// further document, service or accessory ...): the dialog frame with the
// step's fields, Cancel always, Clear and Done while the step is editable.
// Done closes it only when the step's onDone accepts the fields. Escape and
// the window's close are Cancel.

#include "presentation/dialogs/TulvoDialog.h"
#include "presentation/startup/TrText.h"

#include <functional>

class TulvoDialogbox;

class StepEntryDialog : public TulvoDialog {
    Q_OBJECT
public:
    struct Params {
        TrText title;
        QWidget *content = nullptr;  // the fields; taken over
        int width = 500;
        int height = 150;
        bool isEditable = true;
        // A click outside the dialog closes it as Cancel does.
        bool closesOnOutsideClick = false;
        std::function<bool()> onDone;    // validates and takes the fields; true closes
        std::function<void()> onClear;
        std::function<void()> onClosed;  // after every way of closing
    };

    StepEntryDialog(QWidget *parent, Params params);

    TulvoDialogbox *box() const { return _box; }
    void done(int result) override;
    // Done: closes when the step's onDone takes the fields (also on Enter).
    void pressDone();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Params _params;
    TulvoDialogbox *_box;
    bool _closing = false;
};

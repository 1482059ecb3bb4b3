#pragma once

#include "presentation/dialogs/TulvoDialog.h"
#include "presentation/startup/TrText.h"

#include <QList>
#include <functional>

class TulvoButton;

// A question under the title "Confirmation" with Okay and Cancel, a popup of
// the parent's window. Okay closes the dialog and then runs onOkay; Cancel,
// Escape and a close through the window system only close it. A tap beside it
// does not close it. A closed dialog is released.
class OkayCancelDialog : public TulvoDialog {
    Q_OBJECT
public:
    struct Question {
        QString name;         // the dialog's object name
        QList<TrText> lines;  // the question, one label each
        // The content's fixed height, the question at its top and the buttons
        // at its foot; 0: as high as the question needs.
        int height = 0;
    };

    OkayCancelDialog(QWidget *parent, const Question &question, std::function<void()> onOkay);

    TulvoButton *okayButton() const { return _okay; }
    TulvoButton *cancelButton() const { return _cancel; }

private:
    TulvoButton *_okay;
    TulvoButton *_cancel;
};

#pragma once

#include "presentation/dialogs/OkayCancelDialog.h"
#include "presentation/routes/PageRouteInfo.h"
#include "presentation/startup/TulvoWidget.h"

#include <functional>
#include <optional>

class TulvoButton;

// The row of buttons at the foot of every step screen. The step decides which
// buttons exist and what they do; the bar orders them, picks their texts and
// looks, and owns the exit: a confirmation that leaves the qualification
// without saving for the dashboard (or the maintenance or repair list).
class BottomNavigationBarWidget : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        std::function<void()> onSaveAndNext;
        std::function<void()> onSaveForLater;
        std::function<void()> onBack;
        std::function<void()> onNext;
        bool showBack = false;
        bool isReadOnly = false;
        bool showSaveForLater = false;
        bool showNext = false;
        bool outlineSaveButton = false;
        bool isExitOnly = false;
        bool isSubmit = false;
        // Where Exit leads once confirmed; the dashboard when unset.
        std::optional<PageRouteInfo> exitRoute;
    };

    enum class Button { Exit, Back, SaveForLater, SaveAndNext, Next };

    explicit BottomNavigationBarWidget(Params params, QWidget *parent = nullptr);

    // The buttons in their order from left to right.
    const QList<TulvoButton *> &buttons() const { return _buttons; }
    QList<Button> buttonKinds() const { return _kinds; }
    TulvoButton *button(Button kind) const;

    // Opens the exit confirmation.
    void openExitConfirmation();

private:
    void add(Button kind, TulvoButton *button);

    Params _params;
    QList<TulvoButton *> _buttons;
    QList<Button> _kinds;
};

// "Do you want to leave?": Okay leaves without saving, Cancel stays on the step.
class ExitConfirmationDialog : public OkayCancelDialog {
    Q_OBJECT
public:
    ExitConfirmationDialog(QWidget *parent, std::function<void()> onOkay);
};

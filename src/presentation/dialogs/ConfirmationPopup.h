#pragma once

#include "presentation/dialogs/TulvoDialog.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QLabel;
class TulvoButton;

struct ConfirmationOptions {
    bool isAlertPopup = false;     // alert style; otherwise success style
    bool isReloaderPopup = false;  // an online completion waits for the internet
    std::optional<QString> textcontent2; // a second, centred line
};

// Asks whether the internet is reachable now (replaceable, so tests and the
// service layer can provide the check).
using InternetChecker = std::function<QCoro::Task<bool>()>;
void setInternetChecker(InternetChecker checker);
QCoro::Task<bool> checkInternet();

// The one-button message dialog: alert ("LBLAlert", "LBLOkay") or success
// ("LBLSuccess", "LBLProceed"), a popup of the main window (no window-manager
// frame). It cannot be dismissed beside its button; Escape, or closing it
// through the window system (Alt+F4), does what its button does, so a
// success never leaves the screen it completed behind. onConfirm runs once.
// A closed dialog is released.
class ConfirmationDialog : public TulvoDialog {
    Q_OBJECT
public:
    ConfirmationDialog(QWidget *parent, std::function<void()> onConfirm, const QString &text,
                       ConfirmationOptions options, bool hasInternet, std::optional<QString> isOffline);

    bool showsCommunicationError() const;
    TulvoButton *button() const { return _button; }

    // The button: an online reloader popup without internet stays open and
    // shows the communication error; otherwise the dialog closes and then
    // onConfirm runs.
    QCoro::Task<> press();

    // Closing through the window: the button's action.
    void reject() override;

private:
    void showError(bool show);
    void confirm();

    bool _pressing = false;
    bool _confirmed = false;
    std::function<void()> _onConfirm;
    ConfirmationOptions _options;
    QLabel *_error;
    TulvoButton *_button;
};

// Opens the dialog after checking the internet and reading "isOffline", and
// returns without waiting for the button. A failed check is logged and the
// dialog does not open.
QCoro::Task<> confirmationPopup(QWidget *context, std::function<void()> onConfirm, QString text,
                                ConfirmationOptions options = {});

// The alert of a sync asked for while the server cannot be reached.
QCoro::Task<> noInternetToSyncPopup(QWidget *context);

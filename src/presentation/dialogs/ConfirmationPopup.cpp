/*
 * Shows a success or alert popup whose single button runs the caller's action. confirmationPopup()
 * first checks the internet and the stored offline flag, then opens the dialog with both results.
 * In a reloader popup each press repeats these checks and closes the dialog only when they allow
 * it; other popups close at the first press. Escape takes the same path as the button, because
 * reject() forwards to press().
 */
#include "presentation/dialogs/ConfirmationPopup.h"

#include "presentation/dialogs/PopupWindow.h"
#include "presentation/form-controls/TintedSvg.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/InternetCheck.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// One replaceable checker shared by the whole process, made on first use. It is returned by
// reference so that setInternetChecker() can assign to it.
InternetChecker &checker()
{
    static InternetChecker c = [] { return InternetCheck::internetChecker(); };
    return c;
}

// The result is compared as text with "false"; a missing value or any other text does not count as
// being online.
QCoro::Task<std::optional<QString>> readIsOffline()
{
    co_return co_await TulvoLocalStorage::readFromStore(QStringLiteral("isOffline"));
}

} // namespace

// Takes effect from the next check on, for dialogs already open as well.
void setInternetChecker(InternetChecker c) { checker() = std::move(c); }

QCoro::Task<bool> checkInternet()
{
    co_return co_await checker()();
}

ConfirmationDialog::ConfirmationDialog(QWidget *parent, std::function<void()> onConfirm, const QString &text,
                                       ConfirmationOptions options, bool hasInternet,
                                       std::optional<QString> isOffline)
    : TulvoDialog(parent), _onConfirm(std::move(onConfirm)), _options(std::move(options))
{
    setObjectName(QStringLiteral("confirmationPopup"));
    setModal(true);
    // However it closes, the dialog is released.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleSheet(QStringLiteral("QDialog { background: #FEFEFE; }"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(30, 24, 30, 24);
    column->setSpacing(10);
    const bool alert = _options.isAlertPopup;
    auto *picture = new TulvoLabel(this);
    picture->setObjectName(QStringLiteral("popupPicture"));
    picture->setPixmap(tintedSvg(alert ? QStringLiteral(":/assets/images/factory/noInternet.svg")
                                       : QStringLiteral(":/assets/images/factory/qualificationSuccess.svg"),
                                 QSize(64, 64), QColor::fromRgb(alert ? TulvoColors::red : TulvoColors::green)));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto *heading = new TulvoLabel(qtTrId(alert ? "LBLAlert" : "LBLSuccess"), this);
    heading->setObjectName(QStringLiteral("popupHeading"));
    applyTextStyle(heading, {tulvoFont(18, QFont::DemiBold),
                             QColor::fromRgb(alert ? TulvoColors::darkGrey : TulvoColors::green)});
    column->addWidget(heading, 0, Qt::AlignHCenter);
    auto *message = new TulvoLabel(text, this);
    message->setObjectName(QStringLiteral("popupText"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    applyTextStyle(message, subtitleStyle(parent));
    column->addWidget(message);
    if (_options.textcontent2) {
        auto *second = new TulvoLabel(*_options.textcontent2, this);
        second->setObjectName(QStringLiteral("popupText2"));
        second->setAlignment(Qt::AlignCenter);
        second->setWordWrap(true);
        applyTextStyle(second, subtitleStyle(parent));
        column->addWidget(second);
    }
    // The task that press() returns is dropped here; the coroutine starts at once and carries on
    // by itself, which is why it guards its own access to the dialog.
    _button = new TulvoButton(TulvoButton::primary(alert ? "LBLOkay" : "LBLProceed", [this] { press(); }), this);
    column->addWidget(_button, 0, Qt::AlignHCenter);
    // Always built and then only shown or hidden, so a later press can reveal it without
    // rebuilding the layout.
    _error = new TulvoLabel(qtTrId("LBLErrorduringcommunication"), this);
    _error->setObjectName(QStringLiteral("communicationError"));
    _error->setAlignment(Qt::AlignCenter);
    applyTextStyle(_error, errorLabelTextStyle(parent));
    column->addWidget(_error);
    // The checks made before opening decide the first drawing.
    showError(_options.isReloaderPopup && isOffline == QStringLiteral("false") && !hasInternet);
    setMinimumWidth(380);
    // Escape, or a close through the window system, is its button.
    setCancelButton(_button);
    makePopupWindow(this);
}

// Asks isHidden() rather than isVisible(), so the answer is already right before the dialog itself
// is on screen.
bool ConfirmationDialog::showsCommunicationError() const { return !_error->isHidden(); }

void ConfirmationDialog::showError(bool show) { _error->setVisible(show); }

QCoro::Task<> ConfirmationDialog::press()
{
    // One answer: a press while the check of an earlier one runs, or after
    // the dialog has answered, does nothing.
    if (_pressing || _confirmed)
        co_return;
    // Only a reloader popup waits for the internet; the others answer at once.
    if (!_options.isReloaderPopup) {
        confirm();
        co_return;
    }
    // The dialog may be deleted while the checks are awaited; after them, no member may be touched
    // before this pointer has been tested.
    QPointer<ConfirmationDialog> self(this);
    _pressing = true;
    bool hasInternet = false;
    std::optional<QString> isOffline;
    bool checked = true;
    try {
        hasInternet = co_await checkInternet();
        isOffline = co_await readIsOffline();
    } catch (...) {
        Errorlog::capture(QStringLiteral("confirmationPopup"), QStringLiteral("confirmationPopup"),
                          QStringLiteral("confirmationpopup"), Errorlog::currentErrorText(), QString(), self);
        // A check that threw is logged and gives no answer: the dialog stays open, and the button
        // can be pressed again.
        checked = false;
    }
    if (!self)
        co_return;
    // Cleared before the returns below, or a failed attempt would block every later press.
    _pressing = false;
    if (!checked)
        co_return;
    // Only a stored "false" together with no internet holds the dialog back. With "true" or no
    // stored value it confirms even without a connection.
    if (isOffline == QStringLiteral("false") && !hasInternet) {
        showError(true);
        co_return;
    }
    confirm();
}

// Closes first; the action runs once the dialog is gone, so it may navigate
// or open another dialog.
void ConfirmationDialog::confirm()
{
    if (_confirmed)
        return;
    // Set before accept(), so that a press arriving while the dialog closes finds it answered.
    _confirmed = true;
    // A copy for the timer, whose callback must not reach into a dialog that deletes itself on
    // closing.
    auto onConfirm = _onConfirm;
    accept();
    QTimer::singleShot(0, [onConfirm] {
        if (onConfirm)
            onConfirm();
    });
}

void ConfirmationDialog::reject()
{
    // Does not close by itself: an offline reloader popup stays open and shows its error.
    // confirm() closes through accept(), so this is not entered again from there.
    press();
}

// The action, text and options are taken by value because the coroutine outlives the caller's
// statement while it waits for the checks.
QCoro::Task<> confirmationPopup(QWidget *context, std::function<void()> onConfirm, QString text,
                                ConfirmationOptions options)
{
    QPointer<QWidget> guard(context);
    bool hasInternet = false;
    std::optional<QString> isOffline;
    try {
        hasInternet = co_await checkInternet();
        isOffline = co_await readIsOffline();
    } catch (...) {
        Errorlog::capture(QStringLiteral("confirmationPopup"), QStringLiteral("confirmationPopup"),
                          QStringLiteral("confirmationpopup"), Errorlog::currentErrorText(), QString(), guard);
        // Without an answer from the checks no dialog opens, and onConfirm is not called.
        co_return;
    }
    // Covers a context deleted during the checks as well as one that was null from the start.
    if (!guard)
        co_return;
    auto *dialog = new ConfirmationDialog(context, std::move(onConfirm), text, std::move(options), hasInternet,
                                          isOffline);
    // Returns at once, so the task ends while the dialog is still open; WA_DeleteOnClose releases
    // it later.
    dialog->open();
}

QCoro::Task<> noInternetToSyncPopup(QWidget *context)
{
    // The empty action is allowed: confirm() tests it before calling, so the button merely closes
    // the popup.
    return confirmationPopup(context, {}, tulvoText(QStringLiteral("LBLNointernet")),
                             {.isAlertPopup = true,
                              .textcontent2 = tulvoText(QStringLiteral("LBLPleaseConnectToTheInternetToSync"))});
}
